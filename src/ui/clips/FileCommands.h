#pragma once
// The file items the clip kinds share, written once; each kind hands in
// how its data is read from a file and written to one.

#include "BoardParts.h"
#include "TextCodec.h"

#include <functional>

namespace corkle::clipcommands {

QString dataFilePath(const BoardParts &parts, const ClipRecord &clip);
// Reads a text file the user opens into a clip: refused over 32000 bytes or
// when unreadable, with the message shown.
bool readOpenedTextFile(BoardParts &parts, const QString &path, QString *text, TextFileFormat *format);
// A clip whose data file could not be read is not written from: says so and
// returns true.
bool refusesUnreadData(BoardParts &parts, const ClipRecord &clip);
// Writes a clip's data file; shows the error and returns false when it fails
// or is refused.
bool writeClipFile(BoardParts &parts, ClipRecord &clip, const QString &path, const QByteArray &bytes);
// Writes the clip's data as its kind makes a file of it (clipFileBytes).
bool writeClipData(BoardParts &parts, ClipRecord &clip, const QString &path);
// "名前を付けて保存" and "ローカルデータとして保存" of the text kinds.
void saveClipAs(BoardParts &parts, ClipRecord &clip, int filterIndex,
                const std::function<bool(const QString &)> &write);
void saveClipLocal(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &write);
// Opens the file in the program the kind's settings name, or in the
// desktop's handler for documents; a file that is itself a program is
// refused with a message, and so is a failed start.
void openElsewhere(BoardParts &parts, const QString &path, const QString &program);

// "再読み込み(&R)": reads the clip's data file again through `open`, the
// kind's own opening of a file, which shows why it cannot. The clip keeps its
// binding ("Local" or its link); a file that cannot be read leaves the clip
// as it was.
void reloadClip(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &open);

// "他のソフトで編集(&G)": writes the clip's data file through `write`, the
// kind's own writing of its data, and hands the file to `program`, or to the
// desktop's handler for documents when none is set. Without `write` the file
// is handed over as it stands, and so is a file the clip could not read.
// Nothing is handed over when the write fails.
void editClipElsewhere(BoardParts &parts, ClipRecord &clip, const std::function<bool(const QString &)> &write,
                       const QString &program);
// The same with the clip's data written as its kind makes a file of it.
void editClipDataElsewhere(BoardParts &parts, ClipRecord &clip, const QString &program);

} // namespace corkle::clipcommands
