#pragma once
// The text forms of the records' typed fields, as the workspace file and
// attribute text hold them. Only the readers and writers of those texts
// use them.

#include <QString>

namespace corkle {

enum class ColumnWidthMode { Automatic = 0, Free = 1, Fixed = 2 };

// "Lock" or "Free".
QString lockText(bool locked);
bool lockedFromText(const QString &text);
// A memo's "State": "Mini" or "Equal"; anything but "Equal" is reduced.
QString memoStateText(bool reduced);
bool reducedFromText(const QString &text);
// A picture's "Aspect": "Keep" or "Free".
QString aspectText(bool keepAspect);
bool keepAspectFromText(const QString &text);
// "1" or "0".
QString switchText(bool on);
bool switchFromText(const QString &text);
// A table's "ColMode": "0", "1" or "2"; anything else counts as free widths.
QString columnModeText(ColumnWidthMode mode);
ColumnWidthMode columnModeFromText(const QString &text);

} // namespace corkle
