#pragma once
// The text encodings of the workspace: CP932 (Shift-JIS, as on Windows) with
// numeric references for characters it cannot hold, and UTF-8 for files
// written on Linux.

#include <QByteArray>
#include <QString>

namespace corkle {

// CP932 bytes -> text. Never loses a byte: the single bytes 0x80, 0xA0 and
// 0xFD..0xFF map to U+0080, U+F8F0, U+F8F1..U+F8F3 (the Windows mapping);
// any other undecodable byte b maps to the lone surrogate U+DC00 + b (both
// bytes of a second code that CP932 writes otherwise, such as the NEC-selected
// IBM kanji, count as undecodable, so that writing gives the bytes back).
// References "&#xHHHH;" / "&#NNNN;" whose character CP932 cannot hold are
// turned back into that character (encodeCp932 writes them).
QString decodeCp932(const QByteArray &bytes);

// Text -> CP932 bytes. A character CP932 cannot hold is written as "&#xHHHH;"
// (upper-case hex, at least four digits); the mapped code points above go
// back to their original bytes.
QByteArray encodeCp932(const QString &text);

// True when CP932 holds every character of the text (no reference needed).
bool fitsCp932(const QString &text);

// True when the bytes are valid UTF-8 and contain at least one byte >= 0x80.
bool isNonAsciiUtf8(const QByteArray &bytes);

// Workspace, attribute, bookmark and launcher files: UTF-8 when they are
// valid non-ASCII UTF-8 (edited on Linux), else CP932.
QString decodeProfileText(const QByteArray &bytes);

enum class TextEncoding { Utf8, Cp932 };

// Clip data files (memo and label text, table CSV) remember how they were
// read so that the save writes them back the same way.
struct TextFileFormat {
  TextEncoding encoding = TextEncoding::Utf8;
  bool lfOnly = false;    // lines ended by LF alone (else CR LF)
  bool finalBreak = true; // the last line carries a line break
  bool bom = false;       // UTF-8 starting with a byte order mark
};

// Decodes a data file: UTF-8 when the bytes are valid UTF-8, else CP932
// (ASCII holding references that CP932 writes back unchanged counts as CP932).
// Returns the text with its line breaks normalised to "\n" and without the
// final break; the format tells how to write it back.
QString decodeDataFile(const QByteArray &bytes, TextFileFormat *format);

// Inverse of decodeDataFile.
QByteArray encodeDataFile(const QString &text, const TextFileFormat &format);

} // namespace corkle
