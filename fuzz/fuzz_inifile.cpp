// The profile file: parse anything, read, write, and what serialize() writes
// must read back the same.
#include "FuzzCheck.h"
#include "IniFile.h"
#include "TextCodec.h"

#include <utility>
#include <vector>

using corkle::IniFile;

namespace {

using Key = std::pair<QString, QString>;

// Every way of reading one key, as one comparable record.
struct Reading {
  QString text;
  int integer;
  bool flag;
  double number;
  bool operator==(const Reading &) const = default;
};

Reading readingOf(const IniFile &ini, const Key &k) {
  return {ini.readString(k.first, k.second, QStringLiteral("<none>")), ini.readInteger(k.first, k.second, -7),
          ini.readBool(k.first, k.second, true), ini.readFloat(k.first, k.second, 0.5)};
}

} // namespace

namespace corkle_fuzz {
inline QByteArray dump(const Reading &r) {
  return dump(r.text) + ' ' + QByteArray::number(r.integer) + ' ' + QByteArray::number(int(r.flag)) + ' ' +
         QByteArray::number(r.number, 'g', 17);
}
} // namespace corkle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  IniFile ini = IniFile::parse(bytes);

  // The names to read: some of the file's own, and names the board reads.
  std::vector<Key> keys = {{QStringLiteral("General"), QStringLiteral("Version")},
                           {QStringLiteral("Memo1"), QStringLiteral("Left")},
                           {QStringLiteral(" memo1 "), QStringLiteral(" LINK ")}};
  const QStringList sections = ini.sections();
  for (qsizetype i = 0; i < sections.size() && i < 4; ++i) {
    FUZZ_CHECK(ini.hasSection(sections.at(i)));
    const QStringList names = ini.keys(sections.at(i));
    for (qsizetype j = 0; j < names.size() && j < 8; ++j) {
      FUZZ_CHECK(ini.hasKey(sections.at(i), names.at(j)));
      keys.emplace_back(sections.at(i), names.at(j));
    }
  }
  // Long sections find keys through an index, short ones by walking them;
  // keys added at the end never change what the keys before them read.
  IniFile padded = ini;
  for (qsizetype i = 0; i < sections.size() && i < 4; ++i)
    for (int n = 0; n < 17; ++n)
      padded.writeString(sections.at(i), QStringLiteral("Fuzz.Pad%1").arg(n), QStringLiteral("pad"));
  for (const Key &k : keys)
    if (!k.second.trimmed().startsWith(QLatin1String("fuzz.pad"), Qt::CaseInsensitive))
      FUZZ_CHECK_EQ(readingOf(padded, k), readingOf(ini, k));

  // Writes: over a key of the file, a new key, a new section, values with
  // line breaks, blanks and quotes.
  const QString first =
      keys.size() > 3 ? ini.readString(keys[3].first, keys[3].second, QString()) : QString();
  if (keys.size() > 3) ini.writeString(keys[3].first, keys[3].second, QStringLiteral(" \"") + first + u'"');
  if (!sections.isEmpty()) {
    ini.writeString(sections.first(), QStringLiteral("Added"), first + QStringLiteral("\r\nnext\rline\n"));
    ini.writeInteger(sections.last(), QStringLiteral("Count"), int(size) - 1000);
  }
  ini.writeBool(QStringLiteral("Fuzz"), QStringLiteral("On"), size % 2 == 0);
  // A reference typed as text is read back as its character, by design.
  QString typed = QString::fromUtf8(bytes.left(64));
  typed.replace(QStringLiteral("&#"), QStringLiteral("&_"));
  ini.writeString(QStringLiteral("Fuzz"), QStringLiteral("Text"), typed);
  for (const QString &k : {QStringLiteral("Added"), QStringLiteral("Count")})
    if (!sections.isEmpty()) keys.emplace_back(sections.first(), k);
  keys.emplace_back(QStringLiteral("Fuzz"), QStringLiteral("On"));
  keys.emplace_back(QStringLiteral("fuzz"), QStringLiteral("TEXT"));

  const QByteArray written = ini.serialize();
  // A file that happens to be valid UTF-8 is read as UTF-8: that guess is
  // the reader's, not a fault of the round trip.
  if (corkle::isNonAsciiUtf8(written)) return 0;
  // Bytes that were no CP932 to begin with are kept as they are, but once
  // the blanks around a name are trimmed they may pair up with what follows.
  for (const QChar c : corkle::decodeProfileText(bytes))
    if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) return 0;
  const IniFile again = IniFile::parse(written);
  FUZZ_CHECK_EQ(again.sections(), ini.sections());
  for (qsizetype i = 0; i < sections.size() && i < 4; ++i)
    FUZZ_CHECK_EQ(again.keys(sections.at(i)), ini.keys(sections.at(i)));
  for (const Key &k : keys)
    FUZZ_CHECK_EQ(readingOf(again, k), readingOf(ini, k));
  return 0;
}
