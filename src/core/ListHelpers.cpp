/*
 * Four small helpers that share no state: an integer power clamped to the int range, a trim of
 * characters up to U+0020, a quote-aware field splitter built on that trim, and a tally of clip
 * names by their kind prefix.
 */
#include "ListHelpers.h"

#include "ClipKind.h"

#include <climits>
#include <utility>

namespace corkle {

// Multiplies in a long long and stops at the first step past the int range. For example,
// intPower(2, 3) goes 2, 4, 8, while intPower(2, 40) overflows int on its 31st step and returns
// INT_MAX. A negative n skips the loop and gives 1.
int intPower(int a, int n) {
  // Held at the int range: a damaged page number asks for 2 to the 40th.
  long long r = 1;
  for (int i = 0; i < n; ++i) {
    r *= a;
    if (r > INT_MAX || r < INT_MIN) return r > 0 ? INT_MAX : INT_MIN;
  }
  return static_cast<int>(r);
}
QString trimControls(const QString &text) {
  qsizetype b = 0, e = text.size();
  while (b < e && text.at(b).unicode() <= 0x20)
    ++b;
  while (e > b && text.at(e - 1).unicode() <= 0x20)
    --e;
  return text.mid(b, e - b);
}

// With separator "," the text ' "a,b" , c ,d ' gives a,b then c then d. Text between a closing
// quote and the next separator is dropped, an unclosed quote takes the rest, and a trailing
// separator adds an empty field.
QStringList splitFields(const QString &separator, const QString &text) {
  QStringList fields;
  QString x = trimControls(text);
  const QChar quote = QLatin1Char('"');
  // Work on offsets into x so that long lines are split in linear time.
  qsizetype pos = 0;
  auto trimmedFrom = [&](qsizetype from) {
    while (from < x.size() && x.at(from).unicode() <= 0x20)
      ++from;
    return from;
  };
  for (;;) {
    if (pos < x.size() && x.at(pos) == quote) {
      const qsizetype close = x.indexOf(quote, pos + 1);
      if (close < 0) {
        fields << trimControls(x.mid(pos + 1));
        break;
      }
      fields << trimControls(x.mid(pos + 1, close - pos - 1));
      const qsizetype sep = separator.isEmpty() ? -1 : x.indexOf(separator, close + 1);
      if (sep < 0) break;
      pos = trimmedFrom(sep + separator.size());
      continue;
    }
    const qsizetype sep = separator.isEmpty() ? -1 : x.indexOf(separator, pos);
    if (sep >= 0) {
      fields << trimControls(x.mid(pos, sep - pos));
      pos = trimmedFrom(sep + separator.size());
      continue;
    }
    fields << x.mid(pos);
    break;
  }
  return fields;
}

// Prefixes match with case, and none begins another, so a name counts toward one kind at most.
// Names with no prefix are skipped.
ClipCounts countClips(const QStringList &names) {
  ClipCounts counts;
  const std::pair<const char *, int ClipCounts::*> prefixes[] = {
      {"Memo", &ClipCounts::memo}, {"Image", &ClipCounts::image}, {"OLE", &ClipCounts::embedded},
      {"HTML", &ClipCounts::web},  {"Label", &ClipCounts::label}, {"Table", &ClipCounts::table}};
  for (const QString &name : names) {
    for (const auto &[prefix, count] : prefixes) {
      if (name.startsWith(QLatin1String(prefix))) {
        ++counts.all;
        ++(counts.*count);
      }
    }
  }
  return counts;
}

} // namespace corkle
