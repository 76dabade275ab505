#include "IniFile.h"

#include "WholeFileWrite.h"

#include "FileLimits.h"
#include "TextCodec.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace corkle {
namespace {

bool isBlank(QChar c) {
  return c == u' ' || c == u'\t';
}

// Only spaces and tabs: an ideographic space at the end of a value is text.
QStringView trimBlanks(QStringView s) {
  qsizetype begin = 0;
  qsizetype end = s.size();
  while (begin < end && isBlank(s[begin]))
    ++begin;
  while (end > begin && isBlank(s[end - 1]))
    --end;
  return s.mid(begin, end - begin);
}

// A line break inside a value would end the line early in the file.
QString singleLine(const QString &s) {
  if (!s.contains(u'\r') && !s.contains(u'\n')) return s;
  QString out = s;
  out.replace(u"\r\n"_s, u" "_s);
  out.replace(u'\r', u' ');
  out.replace(u'\n', u' ');
  return out;
}

// Names as written and looked up: one line, without surrounding blanks.
QString cleanName(const QString &name) {
  const QString one = singleLine(name);
  const QStringView t = trimBlanks(one);
  return t.size() == one.size() ? one : t.toString();
}

CaselessName foldName(const QString &name) {
  return CaselessName{name};
}

QStringView unquote(QStringView v) {
  if (v.size() >= 2 && v.front() == v.back() && (v.front() == u'"' || v.front() == u'\''))
    return v.mid(1, v.size() - 2);
  return v;
}

int digitValue(char16_t c, int base) {
  int d;
  if (c >= u'0' && c <= u'9')
    d = c - u'0';
  else if (c >= u'a' && c <= u'f')
    d = c - u'a' + 10;
  else if (c >= u'A' && c <= u'F')
    d = c - u'A' + 10;
  else
    return -1;
  return d < base ? d : -1;
}

} // namespace

size_t qHash(const CaselessName &name, size_t seed) noexcept {
  // Folded as the case-insensitive comparison folds: by code point.
  size_t h = seed;
  const QStringView v(name.text);
  for (qsizetype i = 0; i < v.size(); ++i) {
    char32_t c = v[i].unicode();
    if (c < 0x80) {
      if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
    } else {
      if (QChar::isHighSurrogate(c) && i + 1 < v.size() && v[i + 1].isLowSurrogate())
        c = QChar::surrogateToUcs4(char16_t(c), v[++i].unicode());
      c = QChar::toCaseFolded(c);
    }
    h = (h ^ c) * 1099511628211ULL;
  }
  return h;
}

bool parseProfileInt(QStringView text, int *value) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  int base = 10;
  bool negative = false;
  if (n > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
    base = 16;
    i = 2;
  } else if (n > 0 && (text[0] == u'-' || text[0] == u'+')) {
    negative = text[0] == u'-';
    i = 1;
  }
  if (i >= n) return false;
  // Hexadecimal takes up to 32 bits, read as the signed int with the same
  // bits (the system colours, 0x80000005); decimal text must lie in the
  // int range, from INT_MIN to INT_MAX.
  const quint64 limit = base == 16 ? 0xFFFFFFFFULL : negative ? 0x80000000ULL : 0x7FFFFFFFULL;
  quint64 v = 0;
  for (; i < n; ++i) {
    const int d = digitValue(text[i].unicode(), base);
    if (d < 0) return false;
    v = v * quint64(base) + quint64(d);
    if (v > limit) return false;
  }
  quint32 bits = quint32(v);
  if (negative) bits = 0u - bits;
  if (value) *value = static_cast<int>(bits);
  return true;
}

IniFile IniFile::load(const QString &path, bool *tooLarge) {
  QByteArray bytes;
  const FileRead result = readFileUpTo(path, kWorkspaceFileLimit, &bytes);
  if (tooLarge) *tooLarge = result == FileRead::TooLarge;
  if (result != FileRead::Read) return {};
  return parse(bytes);
}

IniFile IniFile::parse(const QByteArray &bytes) {
  IniFile ini;
  ini.m_text = decodeProfileText(bytes);
  const QString &text = ini.m_text;
  const char16_t *const d = QStringView(text).utf16();
  const qsizetype n = text.size();
  // Every clip section repeats the same key names: one spelling and one id
  // each, found without folding case.
  QHash<QStringView, std::pair<int, int>> keyNames;
  // Entries gather here and move into their section in one allocation.
  std::vector<Entry> pending;
  bool inSection = false;
  auto closeSection = [&] {
    if (inSection) ini.m_sections.back().entries.assign(pending.begin(), pending.end());
    pending.clear();
  };
  qsizetype pos = 0;
  while (pos < n) {
    qsizetype end = pos;
    while (end < n && d[end] != u'\n' && d[end] != u'\r')
      ++end;
    const QStringView line = trimBlanks(QStringView(d + pos, end - pos));
    pos = end + 1; // the empty "line" inside CR LF is skipped below
    if (line.isEmpty()) continue;
    if (line.front() == u'[') {
      closeSection();
      // Without "]" the rest of the line is the name, so that the keys below a
      // damaged header do not fall into the section above it.
      const qsizetype close = line.lastIndexOf(u']');
      const QString name = trimBlanks(close > 0 ? line.mid(1, close - 1) : line.mid(1)).toString();
      // A repeated section stays in the file but the first one is read.
      const CaselessName folded = foldName(name);
      const bool first = !ini.m_index.contains(folded);
      if (first) ini.m_index.insert(folded, int(ini.m_sections.size()));
      ini.m_sections.push_back(Section{name, {}, first, {}, false});
      inSection = true;
      continue;
    }
    if (!inSection) continue;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) continue;
    const QStringView key = trimBlanks(line.left(eq));
    if (key.isEmpty()) continue;
    auto known = keyNames.find(key);
    if (known == keyNames.end()) {
      const QString name = key.toString();
      const int keyId = ini.addKeyId(name);
      known = keyNames.insert(key, {ini.addSpelling(name, keyId), keyId});
    }
    const QStringView value = trimBlanks(line.mid(eq + 1));
    pending.push_back(Entry{value.isEmpty() ? QString() : QString::fromRawData(value.data(), value.size()),
                            known->second, known->first});
  }
  closeSection();
  return ini;
}

QByteArray IniFile::serialize() const {
  QString text;
  qsizetype size = 0;
  for (const Section &s : m_sections) {
    size += s.name.size() + 4;
    for (const Entry &e : s.entries)
      size += m_spellings[size_t(e.spelling)].size() + e.value.size() + 3;
  }
  text.reserve(size);
  for (const Section &s : m_sections) {
    text += u'[';
    text += s.name;
    text += u"]\r\n";
    for (const Entry &e : s.entries) {
      text += m_spellings[size_t(e.spelling)];
      text += u'=';
      text += e.value;
      text += u"\r\n";
    }
  }
  return encodeCp932(text);
}

bool IniFile::save(const QString &path, QString *error) const {
  return writeFileWhole(path, serialize(), error);
}

bool IniFile::hasSection(const QString &section) const {
  return m_index.contains(foldName(cleanName(section)));
}

bool IniFile::hasKey(const QString &section, const QString &key) const {
  return find(section, key) != nullptr;
}

QStringList IniFile::sections() const {
  QStringList names;
  for (const Section &s : m_sections)
    if (s.first) names.append(s.name);
  return names;
}

QStringList IniFile::keys(const QString &section) const {
  QStringList names;
  const int i = m_index.value(foldName(cleanName(section)), -1);
  if (i < 0) return names;
  QSet<int> seen;
  for (const Entry &e : m_sections[size_t(i)].entries) {
    if (seen.contains(e.keyId)) continue;
    seen.insert(e.keyId);
    names.append(m_spellings[size_t(e.spelling)]);
  }
  return names;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const {
  const Entry *e = find(section, key);
  if (!e) return def;
  return unquote(trimBlanks(e->value)).toString();
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const {
  const Entry *e = find(section, key);
  int value = 0;
  if (!e || !parseProfileInt(unquote(trimBlanks(e->value)), &value)) return def;
  return value;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const {
  return readInteger(section, key, def ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString &section, const QString &key, double def) const {
  const Entry *e = find(section, key);
  if (!e) return def;
  return parseFileNumber(unquote(trimBlanks(e->value)).toString()).value_or(def);
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value) {
  // A name written or read before as it is spelt here is clean already, and
  // its id known without folding its case: a board writes the same few
  // dozen names for each of its clips.
  int id = -1, spelling = -1;
  QString name;
  const auto known = m_spellingIds.constFind(key);
  if (known != m_spellingIds.cend()) {
    spelling = known.value();
    id = m_spellingKeyIds[size_t(spelling)];
  } else {
    name = cleanName(key);
    if (name.isEmpty()) return; // "=value" is not read back
    id = addKeyId(name);
  }
  Section &s = sectionFor(section);
  const int at = s.indexOf(id);
  if (at >= 0) {
    s.entries[size_t(at)].value = singleLine(value);
    return;
  }
  s.append(Entry{singleLine(value), id, spelling >= 0 ? spelling : addSpelling(name, id)});
}

void IniFile::writeInteger(const QString &section, const QString &key, int value) {
  writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value) {
  writeString(section, key, value ? u"1"_s : u"0"_s);
}

void IniFile::eraseSection(const QString &section) {
  const CaselessName folded = foldName(cleanName(section));
  if (!m_index.contains(folded)) return;
  // Duplicates go too, or the next one would take the erased section's place.
  m_sections.erase(std::remove_if(m_sections.begin(), m_sections.end(),
                                  [&](const Section &s) { return foldName(s.name) == folded; }),
                   m_sections.end());
  m_lastWritten = -1;
  m_index.clear();
  for (int i = 0; i < int(m_sections.size()); ++i) {
    Section &s = m_sections[size_t(i)];
    const CaselessName f = foldName(s.name);
    s.first = !m_index.contains(f);
    if (s.first) m_index.insert(f, i);
  }
}

void IniFile::clear() {
  m_sections.clear();
  m_lastWritten = -1;
  m_index.clear();
  m_keyIds.clear();
  m_spellings.clear();
  m_spellingKeyIds.clear();
  m_spellingIds.clear();
  m_text.clear();
}

const IniFile::Entry *IniFile::find(const QString &section, const QString &key) const {
  int i = m_lastFound.index.load(std::memory_order_relaxed);
  // The same name as written, and the section that name reads: no folding.
  if (i < 0 || size_t(i) >= m_sections.size() || !m_sections[size_t(i)].first ||
      m_sections[size_t(i)].name != section) {
    i = m_index.value(foldName(cleanName(section)), -1);
    if (i < 0) return nullptr;
    m_lastFound.index.store(i, std::memory_order_relaxed);
  }
  const Section &s = m_sections[size_t(i)];
  // A name spelt as the file spells it is clean, and its id known.
  const auto known = m_spellingIds.constFind(key);
  const int id = known != m_spellingIds.cend() ? m_spellingKeyIds[size_t(known.value())] : keyIdOf(cleanName(key));
  const int at = s.indexOf(id);
  return at >= 0 ? &s.entries[size_t(at)] : nullptr;
}

int IniFile::keyIdOf(const QString &cleanKey) const {
  return m_keyIds.value(foldName(cleanKey), -1);
}

int IniFile::addKeyId(const QString &cleanKey) {
  const CaselessName folded = foldName(cleanKey);
  auto it = m_keyIds.constFind(folded);
  if (it != m_keyIds.cend()) return it.value();
  const int id = int(m_keyIds.size());
  m_keyIds.insert(folded, id);
  return id;
}

int IniFile::addSpelling(const QString &cleanKey, int keyId) {
  auto it = m_spellingIds.constFind(cleanKey);
  if (it != m_spellingIds.cend()) return it.value();
  const int id = int(m_spellings.size());
  m_spellings.push_back(cleanKey);
  m_spellingKeyIds.push_back(keyId);
  m_spellingIds.insert(cleanKey, id);
  return id;
}

int IniFile::Section::indexOf(int keyId) const {
  if (keyId < 0) return -1;
  if (!indexed && entries.size() > 64) {
    keyIndex.reserve(qsizetype(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i)
      if (!keyIndex.contains(entries[i].keyId)) keyIndex.insert(entries[i].keyId, int(i));
    indexed = true;
  }
  if (indexed) return keyIndex.value(keyId, -1);
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].keyId == keyId) return int(i);
  return -1;
}

void IniFile::Section::append(Entry entry) {
  if (indexed && !keyIndex.contains(entry.keyId)) keyIndex.insert(entry.keyId, int(entries.size()));
  entries.push_back(std::move(entry));
}

IniFile::Section &IniFile::sectionFor(const QString &section) {
  // The section written last, named as it is written: a clip's keys are
  // written one after the other.
  if (m_lastWritten >= 0 && size_t(m_lastWritten) < m_sections.size()) {
    Section &last = m_sections[size_t(m_lastWritten)];
    if (last.first && last.name == section) return last;
  }
  const QString name = cleanName(section);
  const CaselessName folded = foldName(name);
  int i = m_index.value(folded, -1);
  if (i < 0) {
    i = int(m_sections.size());
    m_index.insert(folded, i);
    m_sections.push_back(Section{name, {}, true, {}, false});
  }
  m_lastWritten = i;
  return m_sections[size_t(i)];
}

std::optional<double> parseFileNumber(const QString &text) {
  // QString::toDouble reads the C locale's form, never the user's.
  bool ok = false;
  double value = text.toDouble(&ok);
  if (!ok && text.count(QLatin1Char(',')) == 1 && !text.contains(QLatin1Char('.'))) {
    QString pointed = text;
    value = pointed.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  }
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

} // namespace corkle
