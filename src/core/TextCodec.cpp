#include "TextCodec.h"

#include <QStringDecoder>

#include <QtGlobal>

#include <array>
#include <cerrno>
#include <cstdint>
#include <iconv.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace corkle {
namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char kUtf16[] = "UTF-16LE";
#else
constexpr const char kUtf16[] = "UTF-16BE";
#endif
// Not "SHIFT_JIS": that one reads 0x5C as the yen sign and lacks the
// Windows extensions (circled digits, IBM kanji).
constexpr const char kCp932[] = "CP932";
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

class Converter {
public:
  Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
  ~Converter() {
    if (isValid()) iconv_close(m_cd);
  }
  Converter(const Converter &) = delete;
  Converter &operator=(const Converter &) = delete;

  bool isValid() const { return m_cd != reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1)); }

  // Converts until the input ends or iconv refuses it; `in` and `out` advance.
  bool convert(const char *&in, size_t &inLeft, char *&out, size_t &outLeft) {
    iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
    char *p = const_cast<char *>(in);
    const size_t r = iconv(m_cd, &p, &inLeft, &out, &outLeft);
    in = p;
    return r != static_cast<size_t>(-1);
  }

private:
  iconv_t m_cd;
};

// What glibc's CP932 reads and writes back unchanged. Sequences outside these
// tables never reach iconv, so no byte of a file is lost; a character with
// two codes (the NEC and IBM duplicates) comes back with its first code.
enum ByteKind : quint8 { Refused, Single, Lead };
enum PairKind : quint8 { NoPair, Exact, Duplicate }; // Duplicate: read, but written back otherwise

struct Cp932Tables {
  std::array<quint8, 256> byte{};   // ByteKind
  std::array<quint8, 65536> pair{}; // PairKind of lead << 8 | trail
  std::array<bool, 65536> fits{};   // BMP characters written without a reference
  // What a Single byte and an Exact or Duplicate pair read as.
  std::array<char16_t, 256> byteChar{};
  std::array<char16_t, 65536> pairChar{};
};

Cp932Tables buildTables() {
  Cp932Tables t;
  for (int b = 0; b < 0x80; ++b) {
    t.byte[b] = Single;
    t.byteChar[b] = char16_t(b);
    t.fits[b] = true;
  }
  Converter dec(kUtf16, kCp932);
  Converter enc(kCp932, kUtf16);
  if (!dec.isValid() || !enc.isValid()) return t;

  // The character `bytes` read as, when it writes back to the same bytes;
  // `read` is set to what they read as, if they read as one character.
  auto exact = [&](const char *bytes, size_t n, bool *incomplete, std::optional<char16_t> *read) -> int {
    char16_t unit[4];
    const char *in = bytes;
    size_t inLeft = n;
    char *out = reinterpret_cast<char *>(unit);
    size_t outLeft = sizeof unit;
    if (!dec.convert(in, inLeft, out, outLeft)) {
      if (incomplete) *incomplete = errno == EINVAL;
      return -1;
    }
    if (sizeof unit - outLeft != sizeof(char16_t)) return -1;
    if (read) *read = unit[0];
    char back[8];
    const char *uin = reinterpret_cast<const char *>(unit);
    size_t uinLeft = sizeof(char16_t);
    char *bout = back;
    size_t boutLeft = sizeof back;
    if (!enc.convert(uin, uinLeft, bout, boutLeft) || sizeof back - boutLeft != n) return -1;
    for (size_t i = 0; i < n; ++i)
      if (back[i] != bytes[i]) return -1;
    return unit[0];
  };

  for (int b = 0x80; b < 0x100; ++b) {
    const char byte = static_cast<char>(b);
    bool incomplete = false;
    const int c = exact(&byte, 1, &incomplete, nullptr);
    if (c >= 0) {
      t.byte[b] = Single;
      t.byteChar[b] = char16_t(c);
      t.fits[c] = true;
    } else if (incomplete) {
      t.byte[b] = Lead;
    }
  }
  for (int l = 0x80; l < 0x100; ++l) {
    if (t.byte[l] != Lead) continue;
    for (int tr = 0; tr < 0x100; ++tr) {
      const char bytes[2] = {static_cast<char>(l), static_cast<char>(tr)};
      std::optional<char16_t> read;
      const int c = exact(bytes, 2, nullptr, &read);
      if (c >= 0) {
        t.pair[l << 8 | tr] = Exact;
        t.fits[c] = true;
      } else if (read) {
        t.pair[l << 8 | tr] = Duplicate;
      }
      if (read) t.pairChar[l << 8 | tr] = *read;
    }
  }
  return t;
}

const Cp932Tables &tables() {
  static const Cp932Tables t = buildTables();
  return t;
}

// Single bytes glibc refuses, as Windows reads them.
char16_t unmappedByteChar(uchar b) {
  switch (b) {
  case 0x80:
    return 0x0080;
  case 0xA0:
    return 0xF8F0;
  case 0xFD:
    return 0xF8F1;
  case 0xFE:
    return 0xF8F2;
  case 0xFF:
    return 0xF8F3;
  default:
    return char16_t(0xDC00 + b);
  }
}

// The byte a character stands for when it came from an undecodable byte, or -1.
int rawByteFor(char16_t c) {
  switch (c) {
  case 0x0080:
    return 0x80;
  case 0xF8F0:
    return 0xA0;
  case 0xF8F1:
    return 0xFD;
  case 0xF8F2:
    return 0xFE;
  case 0xF8F3:
    return 0xFF;
  default:
    return c >= 0xDC00 && c <= 0xDCFF ? c - 0xDC00 : -1;
  }
}

bool fitsCodePoint(const Cp932Tables &t, char32_t cp) {
  return cp < 0x10000 && (t.fits[cp] || rawByteFor(char16_t(cp)) >= 0);
}

void appendReference(char32_t cp, QByteArray &out) {
  QByteArray hex = QByteArray::number(uint(cp), 16).toUpper();
  out += "&#x";
  if (hex.size() < 4) out += QByteArray(4 - hex.size(), '0');
  out += hex;
  out += ';';
}

void appendEncoded(Converter &cd, QStringView run, QByteArray &out) {
  const char *const runBytes = reinterpret_cast<const char *>(run.utf16());
  const char *in = runBytes;
  size_t inLeft = size_t(run.size()) * 2;
  while (inLeft > 0) {
    const qsizetype start = out.size();
    out.resize(start + qsizetype(inLeft)); // never more than two bytes per unit
    char *const base = out.data() + start;
    char *o = base;
    size_t outLeft = inLeft;
    const bool ok = cd.isValid() && cd.convert(in, inLeft, o, outLeft);
    out.resize(start + (o - base));
    if (ok) break;
    // The tables let only what iconv writes through; never drop a character.
    appendReference(run[(in - runBytes) / 2].unicode(), out);
    in += 2;
    inLeft -= 2;
  }
}

// Parses "&#xHHHH;" or "&#NNNN;" at the start of `s`; returns its length, or 0.
qsizetype parseReference(QStringView s, char32_t *cp) {
  if (s.size() < 4 || s[0] != u'&' || s[1] != u'#') return 0;
  qsizetype i = 2;
  const bool hex = s[i] == u'x' || s[i] == u'X';
  if (hex) ++i;
  const qsizetype digitsStart = i;
  char32_t value = 0;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i].unicode();
    int d;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (hex && c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (hex && c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    else
      break;
    value = value * (hex ? 16 : 10) + char32_t(d);
    if (value > 0x10FFFF) return 0;
  }
  if (i == digitsStart || i >= s.size() || s[i] != u';') return 0;
  *cp = value;
  return i + 1;
}

// Only references to characters CP932 cannot hold are ours; anything else is
// text the user typed.
QString resolveReferences(const QString &text) {
  qsizetype at = text.indexOf(u"&#");
  if (at < 0) return text;
  const Cp932Tables &t = tables();
  const QStringView view(text);
  QString out;
  out.reserve(text.size());
  qsizetype done = 0;
  while (at >= 0) {
    char32_t cp = 0;
    const qsizetype len = parseReference(view.mid(at), &cp);
    if (len > 0 && !fitsCodePoint(t, cp)) {
      out += view.mid(done, at - done);
      if (cp > 0xFFFF) {
        out += QChar(QChar::highSurrogate(cp));
        out += QChar(QChar::lowSurrogate(cp));
      } else {
        out += QChar(char16_t(cp));
      }
      done = at + len;
      at = text.indexOf(u"&#", done);
    } else {
      at = text.indexOf(u"&#", at + 1);
    }
  }
  out += view.mid(done);
  return out;
}

bool isValidUtf8(const QByteArray &bytes, bool *nonAscii) {
  const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
  const qsizetype n = bytes.size();
  bool high = false;
  qsizetype i = 0;
  while (i < n) {
    const uchar b = p[i];
    if (b < 0x80) {
      ++i;
      continue;
    }
    high = true;
    int more;
    uchar lo = 0x80, hi = 0xBF; // range of the first continuation byte
    if (b >= 0xC2 && b <= 0xDF) {
      more = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2;
      if (b == 0xE0)
        lo = 0xA0; // overlong
      else if (b == 0xED)
        hi = 0x9F; // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3;
      if (b == 0xF0)
        lo = 0x90;
      else if (b == 0xF4)
        hi = 0x8F; // above U+10FFFF
    } else {
      return false;
    }
    if (n - i - 1 < more) return false;
    if (p[i + 1] < lo || p[i + 1] > hi) return false;
    for (int k = 2; k <= more; ++k)
      if ((p[i + k] & 0xC0) != 0x80) return false;
    i += more + 1;
  }
  if (nonAscii) *nonAscii = high;
  return true;
}

} // namespace

QString decodeCp932(const QByteArray &bytes) {
  const Cp932Tables &t = tables();
  const quint8 *const byteKind = t.byte.data();
  const quint8 *const pairKind = t.pair.data();
  const char16_t *const byteChar = t.byteChar.data();
  const char16_t *const pairChar = t.pairChar.data();
  const auto *const p = reinterpret_cast<const uchar *>(bytes.constData());
  const qsizetype n = bytes.size();
  // Never more than one UTF-16 unit per byte.
  QString out(n, Qt::Uninitialized);
  char16_t *const begin = reinterpret_cast<char16_t *>(out.data());
  char16_t *o = begin;
  qsizetype i = 0;
  qsizetype loneLeadEnd = -1;
  while (i < n) {
    const uchar b = p[i];
    const quint8 kind = byteKind[b];
    if (kind == Single) {
      *o++ = byteChar[b];
      ++i;
      continue;
    }
    const int code = i + 1 < n ? (b << 8 | p[i + 1]) : -1;
    const quint8 pair = kind == Lead && code >= 0 ? pairKind[code] : quint8(NoPair);
    // Second codes of a character (NEC and IBM duplicates) read as that
    // character, as Windows reads them; they are written with its first code.
    // Right after a lone lead byte, though, that first code could pair up
    // with it when read again, so both bytes are kept as they are.
    const bool afterLoneLead = i == loneLeadEnd;
    if (pair == Exact || (pair == Duplicate && !afterLoneLead)) {
      *o++ = pairChar[code];
      i += 2;
      continue;
    }
    *o++ = unmappedByteChar(b);
    ++i;
    if (pair == Duplicate) {
      *o++ = char16_t(0xDC00 + p[i]);
      ++i;
    } else if (kind == Lead) {
      loneLeadEnd = i;
    }
  }
  out.truncate(o - begin);
  return resolveReferences(out);
}

QByteArray encodeCp932(const QString &text) {
  const Cp932Tables &t = tables();
  const bool *const fits = t.fits.data();
  Converter cd(kCp932, kUtf16);
  const char16_t *const d = QStringView(text).utf16();
  const qsizetype n = text.size();
  QByteArray out;
  out.reserve(n * 2);
  qsizetype runStart = 0;
  qsizetype i = 0;
  while (i < n) {
    const char16_t c = d[i];
    if (c < 0x80 && fits[c]) {
      // ASCII is its own code in CP932: copied without the converter.
      appendEncoded(cd, QStringView(d + runStart, i - runStart), out);
      const qsizetype asciiStart = i;
      while (i < n && d[i] < 0x80 && fits[d[i]])
        ++i;
      const qsizetype at = out.size();
      out.resize(at + (i - asciiStart));
      char *o = out.data() + at;
      for (qsizetype k = asciiStart; k < i; ++k)
        *o++ = char(d[k]);
      runStart = i;
      continue;
    }
    if (fits[c]) {
      ++i;
      continue;
    }
    appendEncoded(cd, QStringView(d + runStart, i - runStart), out);
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(d[i + 1])) {
      appendReference(QChar::surrogateToUcs4(c, d[i + 1]), out);
      i += 2;
    } else {
      const int rawByte = rawByteFor(c);
      if (rawByte >= 0)
        out += char(rawByte);
      else
        appendReference(c, out);
      ++i;
    }
    runStart = i;
  }
  appendEncoded(cd, QStringView(d + runStart, n - runStart), out);
  return out;
}

bool fitsCp932(const QString &text) {
  const Cp932Tables &t = tables();
  for (const QChar ch : text)
    if (!fitsCodePoint(t, ch.unicode())) return false;
  return true;
}

bool isNonAsciiUtf8(const QByteArray &bytes) {
  bool nonAscii = false;
  return isValidUtf8(bytes, &nonAscii) && nonAscii;
}

QString decodeProfileText(const QByteArray &bytes) {
  QByteArray body = bytes;
  if (body.startsWith(kUtf8Bom)) body.remove(0, 3);
  // References are resolved for UTF-8 too: a CP932 file edited on Linux keeps
  // the references it was written with.
  if (isNonAsciiUtf8(body)) return resolveReferences(QString::fromUtf8(body));
  return decodeCp932(body);
}

QString decodeDataFile(const QByteArray &bytes, TextFileFormat *format) {
  TextFileFormat f;
  bool nonAscii = false;
  bool utf8 = isValidUtf8(bytes, &nonAscii);
  QString text;
  if (utf8 && !nonAscii && bytes.contains("&#")) {
    // ASCII holding references is CP932 written with characters it lacks;
    // taken so only when it writes back byte for byte.
    text = decodeCp932(bytes);
    utf8 = text.size() == bytes.size() || encodeCp932(text) != bytes;
  }
  if (utf8) {
    // Kept out of the text: a table's first cell must not start with it.
    f.bom = bytes.startsWith(kUtf8Bom);
    // Only the first BOM marks the encoding; a second one is text and stays.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    text = utf8(f.bom ? bytes.mid(3) : bytes);
  } else {
    f.encoding = TextEncoding::Cp932;
    if (text.isEmpty()) // not yet read above
      text = decodeCp932(bytes);
  }
  const bool hasCr = text.contains(u'\r');
  const bool hasLf = text.contains(u'\n');
  f.lfOnly = hasLf && !hasCr;
  f.finalBreak = text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r');
  if (hasCr) {
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
  }
  if (!text.isEmpty() && f.finalBreak) {
    text.chop(1);
    // An empty text writes as an empty file, so a file holding one bare line
    // break reads as two empty lines without a final break.
    if (text.isEmpty()) {
      text = QStringLiteral("\n");
      f.finalBreak = false;
    }
  }
  if (format) *format = f;
  return text;
}

QByteArray encodeDataFile(const QString &text, const TextFileFormat &format) {
  const QByteArray bom =
      format.bom && format.encoding == TextEncoding::Utf8 ? QByteArray(kUtf8Bom) : QByteArray();
  if (text.isEmpty()) return bom;
  QString t = text;
  if (t.contains(u'\r')) {
    t.replace(u"\r\n"_s, u"\n"_s);
    t.replace(u'\r', u'\n');
  }
  if (format.finalBreak) t += u'\n';
  if (!format.lfOnly) t.replace(u'\n', u"\r\n"_s);
  return format.encoding == TextEncoding::Utf8 ? bom + t.toUtf8() : encodeCp932(t);
}

} // namespace corkle
