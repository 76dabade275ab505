#pragma once
// Whole numbers typed into a dialog.

#include <QString>
#include <optional>

namespace corkle {

// The number a typed answer holds, spaces around it allowed; none when it
// is not a whole number.
std::optional<int> wholeNumberOf(const QString &answer);

// The message shown for a field that must hold a whole number.
QString notAnIntegerMessage(const QString &text);

} // namespace corkle
