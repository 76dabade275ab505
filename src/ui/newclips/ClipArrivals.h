#pragma once
// Clips that arrive from outside: the clipboard pasted as a new clip, files
// dropped on the board or handed over by a later start, and programs and
// other files kept as link labels or launcher entries.

#include "BoardParts.h"

#include <QPoint>
#include <QStringList>

namespace corkle {

class ClipArrivals {
public:
  explicit ClipArrivals(BoardParts &parts) : m_parts(parts) {}

  // "クリップボードデータ貼り付け(&P)": the clipboard becomes a clip of the
  // kind it offers, or of the kind the user picks when it offers several.
  void pasteClipboardAsNewClip();
  // Files dropped at a point of the screen: each a clip, 16 pixels further
  // right and down than the one before. Stops at a launcher file that
  // cannot be written. The last popup point is left as it was.
  void openFiles(const QStringList &paths, QPoint first);
  // One file or address as a new clip; the kind word ("Memo", "Image",
  // "HTML", "EXE" or empty). `ok` turns false when the launcher file could
  // not be written.
  QString openFileAsClip(const QString &path, bool *ok = nullptr);
  // Appends the program to the launcher file; shows the error and returns
  // false when the file cannot be written.
  bool addToLauncher(const QString &path);

private:
  void makeLinkLabel(const QString &path);

  BoardParts &m_parts;
};

} // namespace corkle
