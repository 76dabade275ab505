// The encodings: CP932 both ways, and the data files with their formats.
#include "FuzzCheck.h"
#include "TextCodec.h"

#include <algorithm>
#include <cstring>

using namespace corkle;

namespace {

// Line breaks all CR LF, or all LF: the only ones a data file writes back.
bool uniformBreaks(const QByteArray &b) {
  const qsizetype crlf = b.count("\r\n");
  return b.count('\r') == crlf && (crlf == 0 || b.count('\n') == crlf);
}

// Characters that stand for single bytes of a CP932 file: written as the
// bare byte, which may pair up with its neighbour when read again.
bool standsForByte(char16_t c) {
  return c == 0x80 || (c >= 0xF8F0 && c <= 0xF8F3) || (c >= 0xDC00 && c <= 0xDCFF);
}

void cp932Bytes(const QByteArray &bytes) {
  const QString text = decodeCp932(bytes);
  const QByteArray back = encodeCp932(text);
  // The text always comes back; a reference in another spelling, or the
  // second code of a character with two, comes back as the usual one.
  FUZZ_CHECK_EQ(decodeCp932(back), text);
  FUZZ_CHECK_EQ(encodeCp932(decodeCp932(back)), back);
  if (!bytes.contains("&#")) {
    FUZZ_CHECK_EQ(back.size(), bytes.size());
    FUZZ_CHECK(fitsCp932(text));
  }
}

// Any UTF-16 text: what CP932 lacks goes out as a reference and comes back.
void cp932Text(const QString &text) {
  const QByteArray bytes = encodeCp932(text);
  if (text.contains(QStringLiteral("&#"))) return;
  for (const QChar c : text)
    if (standsForByte(c.unicode())) return;
  FUZZ_CHECK_EQ(decodeCp932(bytes), text);
  FUZZ_CHECK_EQ(fitsCp932(text), !bytes.contains("&#"));
}

void dataFile(const QByteArray &bytes) {
  TextFileFormat format;
  const QString text = decodeDataFile(bytes, &format);
  FUZZ_CHECK(!text.contains(u'\r'));
  const QByteArray back = encodeDataFile(text, format);
  const bool cp932 = format.encoding == TextEncoding::Cp932;
  // CP932 gives the bytes back when its own round trip does (see above).
  if (uniformBreaks(bytes) && !bytes.contains("&#") && (!cp932 || encodeCp932(decodeCp932(bytes)) == bytes))
    FUZZ_CHECK_EQ(back, bytes);

  // Written and read again: the same text in the same format. A CP932 file
  // that happens to be valid UTF-8 is read as UTF-8, and a pure ASCII one
  // counts as UTF-8; both are the reader's guesses.
  if (text.contains(QStringLiteral("&#"))) return;
  const bool ascii = std::all_of(back.begin(), back.end(), [](char c) { return uchar(c) < 0x80; });
  if (cp932 && (isNonAsciiUtf8(back) || (ascii && !back.contains("&#")))) return;
  TextFileFormat again;
  FUZZ_CHECK_EQ(decodeDataFile(back, &again), text);
  FUZZ_CHECK(again.encoding == format.encoding && again.bom == format.bom);
  FUZZ_CHECK(again.lfOnly == format.lfOnly && again.finalBreak == format.finalBreak);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  cp932Bytes(bytes);
  QString units(qsizetype(size / 2), Qt::Uninitialized);
  std::memcpy(units.data(), data, size / 2 * 2);
  cp932Text(units);
  dataFile(bytes);
  return 0;
}
