/*
 * Reads a typed answer as a whole number, or none, and builds the message for a field that isn't
 * one.
 */
#include "WholeNumbers.h"

#include <QCoreApplication>

namespace corkle {

std::optional<int> wholeNumberOf(const QString &answer) {
  bool ok = false;
  const int value = answer.trimmed().toInt(&ok);
  // toInt fails on text that isn't digits or doesn't fit an int, so such an answer gives none.
  if (!ok) return std::nullopt;
  return value;
}

QString notAnIntegerMessage(const QString &text) {
  return QCoreApplication::translate("Numbers", "'%1' は整数ではありません").arg(text);
}

} // namespace corkle
