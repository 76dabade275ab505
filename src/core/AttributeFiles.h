#pragma once
// Attribute files (".CKA"): the attribute text stored as it goes on the
// clipboard, in CP932 with CR LF, and the names they are found under.

#include "Clip.h"

#include <QString>
#include <optional>

namespace corkle {

// The name a data file's attribute file has: the path up to and including
// the first "." of the file's own name, then "CKA"; a name without a dot
// gets ".CKA". C:\docs\a.txt gives C:\docs\a.CKA, /home/first.last/a.jpg
// gives /home/first.last/a.CKA.
QString attributeFileNameFor(const QString &dataFile);

// The file the copy dialog proposes for the clip's attributes: for data kept
// in LocalDoc, the clip's name with ".CKA" there; for a data file that
// exists (or a web page's address that is one), its attribute file name;
// otherwise the clip's file or address as it is (possibly empty).
QString proposedAttributeFile(const ClipRecord &clip, const QString &localDocDir);

// The attribute file that belongs to a data file just opened, when there is
// one; its name is matched without regard to case (a.cka for a.txt).
std::optional<QString> companionAttributeFile(const QString &dataFile);

// Writes the text whole, replacing any file of that name. False with
// *error set when it cannot.
bool writeAttributeFile(const QString &path, const QString &text, QString *error = nullptr);

// The text of an attribute file (CP932, or UTF-8 when written on Linux),
// or nothing with *error set when it cannot be read.
std::optional<QString> readAttributeFile(const QString &path, QString *error = nullptr);

} // namespace corkle
