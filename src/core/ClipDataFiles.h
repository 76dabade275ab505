#pragma once
// A clip's data file: reading its text, writing it whole, and the bytes a
// save puts into it.

#include "Clip.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace corkle {

// The bytes of a clip's data as a file of its kind: a memo's or label's
// text, a table as CSV, a picture as read, an embedded document; nothing for
// a web page.
std::optional<QByteArray> clipFileBytes(const ClipRecord &clip);
// The bytes a save writes into a clip's data file; nothing for a clip whose
// file the save leaves alone (a linked picture, a web page).
std::optional<QByteArray> clipDataBytes(const ClipRecord &clip);

// Reads a clip's text data file. Returns false (text empty) when it cannot
// be read.
bool readTextDataFile(const QString &path, QString *text, TextFileFormat *format);
// Writes a data file whole (never half); makes its folder when missing.
bool writeDataFile(const QString &path, const QByteArray &bytes, QString *error);

// What a label's data file holds: its text, with the line breaks, encoding
// and final line break of the file it was read from (a new label's file
// ends without a line break), so that writing it back changes no byte.
QByteArray labelFileBytes(const LabelRecord &label);

} // namespace corkle
