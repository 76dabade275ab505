#pragma once
#include <QString>
#include <QStringList>

namespace corkle {

// a to the power n by repeated multiplication; 1 when n <= 0. The page bit
// of page index p is intPower(2, p).
int intPower(int a, int n);

// Splits a line into fields at the separator, with double-quote grouping:
// a field that begins with a quote runs to the next quote and may hold the
// separator; blanks and control characters around fields are trimmed.
QStringList splitFields(const QString &separator, const QString &text);

// How many of the named clips there are of each kind, told by the name's
// prefix, and of all kinds together.
struct ClipCounts {
  int all = 0;
  int memo = 0;
  int image = 0;
  int embedded = 0;
  int web = 0;
  int label = 0;
  int table = 0;
  bool operator==(const ClipCounts &) const = default;
};
ClipCounts countClips(const QStringList &names);

// Trim as the field splitter does it: blanks and control characters.
QString trimControls(const QString &text);

} // namespace corkle
