/*
 * Converts the records' boolean and enum fields to and from the fixed words stored in the
 * workspace file. Each reader tests for one exact, case-sensitive word, so unknown text always
 * falls to one fixed side.
 */
#include "ClipText.h"

namespace corkle {

QString lockText(bool locked) {
  return locked ? QStringLiteral("Lock") : QStringLiteral("Free");
}

bool lockedFromText(const QString &text) {
  return text == QLatin1String("Lock");
}

QString memoStateText(bool reduced) {
  return reduced ? QStringLiteral("Mini") : QStringLiteral("Equal");
}

bool reducedFromText(const QString &text) {
  return text != QLatin1String("Equal");
}

QString aspectText(bool keepAspect) {
  return keepAspect ? QStringLiteral("Keep") : QStringLiteral("Free");
}

bool keepAspectFromText(const QString &text) {
  return text == QLatin1String("Keep");
}

QString switchText(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool switchFromText(const QString &text) {
  return text == QLatin1String("1");
}

QString columnModeText(ColumnWidthMode mode) {
  // The stored digit is the enum's value, 0 to 2, which columnModeFromText maps back one to one.
  return QString::number(static_cast<int>(mode));
}

ColumnWidthMode columnModeFromText(const QString &text) {
  if (text == QLatin1String("0")) return ColumnWidthMode::Automatic;
  if (text == QLatin1String("2")) return ColumnWidthMode::Fixed;
  return ColumnWidthMode::Free;
}

} // namespace corkle
