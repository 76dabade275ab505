/*
 * Checks the CP932 codec and the data-file layer built on it with Qt Test data-driven slots: each
 * _data slot fills a table, and the slot of the same name fetches one row at a time and compares
 * the codec's output with it. Most rows are checked in both directions, encoding text to the
 * expected bytes and decoding those bytes back, so a fault on either side fails the row. Two tests
 * instead sweep every two-byte sequence and seeded random buffers, and accept a changed byte only
 * when the result decodes to the same string. The data-file tests pass a TextFileFormat in, check
 * the fields the decoder sets, and check the bytes the encoder writes from those fields.
 */
#include "TextCodec.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace corkle;
using namespace Qt::StringLiterals;

// Registers TextEncoding as a metatype, which addColumn<TextEncoding> and QFETCH in the data-file
// tests need before they can hold it in a row.
Q_DECLARE_METATYPE(corkle::TextEncoding)

namespace {

// Lets expected CP932 output be spelt byte for byte as hex instead of as escaped string literals.
QByteArray hex(const char *h) {
  return QByteArray::fromHex(h);
}

// The lone surrogates undecodable bytes are kept as.
QString kept(std::initializer_list<int> bytes) {
  QString s;
  // Each byte b becomes the lone low surrogate U+DC00 + b, so kept({0x81}) is the single unit
  // U+DC81; the undecodable-byte rows expect encodeCp932 to turn such a unit back into its byte.
  for (int b : bytes)
    s += QChar(char16_t(0xDC00 + b));
  return s;
}

} // namespace

// Each private slot is one test; a slot with a _data twin runs once for every row that twin adds.
class TestTextCodec : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void cp932Text_data();
  void cp932Text();
  void references_data();
  void references();
  void typedTextStaysLiteral_data();
  void typedTextStaysLiteral();
  void undecodableBytes_data();
  void undecodableBytes();
  void everyShortSequenceRoundTrips();
  void secondCodesReadAsTheirCharacter_data();
  void secondCodesReadAsTheirCharacter();
  void randomBytesRoundTrip_data();
  void randomBytesRoundTrip();
  void fitsCp932_data();
  void fitsCp932();
  void utf8Detection_data();
  void utf8Detection();
  void profileText_data();
  void profileText();
  void dataFileReading_data();
  void dataFileReading();
  void dataFileWriting_data();
  void dataFileWriting();
};

// Exact bytes catch a wrong table (SHIFT_JIS turns the backslash into the yen
// sign and has no circled digits or IBM kanji).
void TestTextCodec::cp932Text_data() {
  // Rows pair text with its exact CP932 bytes; cp932Text checks the pair both ways.
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("font name") << u"ＭＳ Ｐゴシック"_s << hex("826c827220826f83538356836283 4e");
  QTest::newRow("kanji") << u"頁移動"_s << hex("95c588da93ae");
  QTest::newRow("NEC and IBM extensions") << u"①㈱髙"_s << hex("8740878afbfc");
  // Characters with two codes must always be written with one of them;
  // secondCodesReadAsTheirCharacter checks that their other code still decodes to the same
  // character.
  QTest::newRow("duplicates write the Windows code") << u"≒纊"_s << hex("81e0fa5c");
  // A stored Windows path round-trips only if the backslash stays the single ASCII byte it is in
  // the text.
  QTest::newRow("backslash path") << u"C:\\docs\\a.txt"_s << QByteArray("C:\\docs\\a.txt");
  QTest::newRow("tilde") << u"~/x"_s << QByteArray("~/x");
  // Trail bytes that are ASCII characters, between ASCII and half-width kana.
  QTest::newRow("ASCII trail bytes among ASCII") << u"aソ\\b表|ｶ=@"_s << QByteArray("a") + hex("835c") + "\\b" + hex("955c") + "|" + hex("b6") + "=@";
  QTest::newRow("half-width katakana") << u"ｱｲｳ"_s << hex("b1b2b3");
  // The explicit length 6 keeps the embedded NUL; QByteArray built from a bare char pointer stops
  // at the first zero byte and would hold only "a".
  QTest::newRow("controls and NUL") << u"a\0b\r\n\t"_s << QByteArray("a\0b\r\n\t", 6);
  // Empty input must give empty output both ways, with nothing such as a reference or a break
  // added.
  QTest::newRow("empty") << QString() << QByteArray();
}

// Checking both directions on each row makes the table a one-to-one mapping; a one-way check would
// miss a decoder that accepts bytes the encoder never writes.
void TestTextCodec::cp932Text() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);
  QCOMPARE(encodeCp932(text), bytes);
  QCOMPARE(decodeCp932(bytes), text);
}

// Characters CP932 cannot hold are written as references in one fixed form: "&#x", upper-case hex
// digits, at least four of them, then ';'.
void TestTextCodec::references_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("bytes");
  // A surrogate pair gives a single reference for its whole code point, not one per UTF-16 unit.
  QTest::newRow("emoji") << u"😀"_s << QByteArray("&#x1F600;");
  QTest::newRow("emoji inside text") << u"頁😀①"_s << hex("95c5") + "&#x1F600;" + hex("8740");
  QTest::newRow("hangul") << u"a한b"_s << QByteArray("a&#xD55C;b");
  // Short values are padded with zeros: U+E9 is written as 00E9.
  QTest::newRow("padded to four digits") << u"é"_s << QByteArray("&#x00E9;");
  // CP932 would turn these into other characters ('\', '～'); keep them.
  QTest::newRow("yen sign") << u"¥"_s << QByteArray("&#x00A5;");
  QTest::newRow("wave dash") << u"〜"_s << QByteArray("&#x301C;");
  // A lone high surrogate is not dropped; it is written as a reference to that unit and decodes
  // back to it alone.
  QTest::newRow("lone surrogate") << QString(QChar(0xD83D)) << QByteArray("&#xD83D;");
  QTest::newRow("two in a row") << u"😀😀"_s << QByteArray("&#x1F600;&#x1F600;");
  // A literal '&' just before a reference must not merge with it: the first '&' stays text and the
  // second starts the reference.
  QTest::newRow("after a lone ampersand") << u"&😀"_s << QByteArray("&&#x1F600;");
}

// Decoding each row proves the form the writer emits is one the reader accepts.
void TestTextCodec::references() {
  QFETCH(QString, text);
  QFETCH(QByteArray, bytes);
  QCOMPARE(encodeCp932(text), bytes);
  QCOMPARE(decodeCp932(bytes), text);
}

// Decode-only rows. The reader also accepts decimal, lower-case hex, a capital X and leading
// zeros, but only for characters CP932 cannot hold. A reference to 'A' or to a kana stays typed
// text: decoding it would make the next encode write the plain character, and the bytes would
// change.
void TestTextCodec::typedTextStaysLiteral_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  // Read as references (the writer never spells them so), or left alone.
  QTest::newRow("decimal") << QByteArray("&#128512;") << u"😀"_s;
  QTest::newRow("lower-case hex") << QByteArray("&#x1f600;") << u"😀"_s;
  QTest::newRow("upper-case X") << QByteArray("&#X1F600;") << u"😀"_s;
  QTest::newRow("leading zeros") << QByteArray("&#x0001F600;") << u"😀"_s;
  QTest::newRow("ASCII hex") << QByteArray("&#x41;") << u"&#x41;"_s;
  QTest::newRow("ASCII decimal") << QByteArray("&#65;") << u"&#65;"_s;
  QTest::newRow("kana CP932 holds") << QByteArray("&#x3042;") << u"&#x3042;"_s;
  QTest::newRow("no semicolon") << QByteArray("&#x1F600") << u"&#x1F600"_s;
  // A reference needs at least one digit and a ';' directly after the last digit; otherwise the
  // bytes are kept as literal text.
  QTest::newRow("no digits") << QByteArray("&#x;&#;") << u"&#x;&#;"_s;
  // The value must lie within Unicode: one above U+10FFFF is left as text.
  QTest::newRow("beyond Unicode") << QByteArray("&#x110000;") << u"&#x110000;"_s;
  // A decimal value far past any integer width must be rejected as too large, not wrapped round
  // into a valid code point.
  QTest::newRow("huge decimal") << QByteArray("&#99999999999999999999;") << u"&#99999999999999999999;"_s;
  QTest::newRow("blank before semicolon") << QByteArray("&#x1F600 ;") << u"&#x1F600 ;"_s;
  QTest::newRow("cut at the end") << QByteArray("x&#") << u"x&#"_s;
  // After a failed "&#" the scan goes on at the next '&', so a valid reference right behind it
  // still decodes.
  QTest::newRow("literal then reference") << QByteArray("&#&#x1F600;") << u"&#😀"_s;
}

// Decode only: the writer never produces these spellings, so an encode check would not apply.
void TestTextCodec::typedTextStaysLiteral() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QCOMPARE(decodeCp932(bytes), text);
}

// Some single bytes have a character of their own: 0x80 reads as U+0080, and 0xA0 and 0xFD-0xFF
// read as the private-use characters in these rows. A lead byte that has no valid trail becomes a
// kept surrogate instead.
void TestTextCodec::undecodableBytes_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  QTest::newRow("0x80") << hex("80") << QString(QChar(0x0080));
  QTest::newRow("0xA0") << hex("a0") << QString(QChar(0xF8F0));
  QTest::newRow("0xFD-0xFF") << hex("fdfeff") << u"\uF8F1\uF8F2\uF8F3"_s;
  QTest::newRow("among text") << hex("95c580") + "x" << u"頁\u0080x"_s;
  // A lead byte at the very end has no byte to pair with, so it is kept on its own.
  QTest::newRow("lead byte at the end") << QByteArray("ab\x81") << u"ab"_s + kept({0x81});
  // The bad trail byte is read on its own: a line break must stay one.
  QTest::newRow("lead byte before a line break") << QByteArray("\x81\r\nx") << kept({0x81}) + u"\r\nx"_s;
  // A lead byte whose pair is unassigned is kept alone, and the second byte is read again as
  // ASCII, here '@'.
  QTest::newRow("unassigned code") << hex("8540") << kept({0x85}) + u"@"_s;
}

// Columns: the bytes read, the character they give, and the bytes written back, which differ
// because the encoder writes one code for each character.
void TestTextCodec::secondCodesReadAsTheirCharacter_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QByteArray>("written");
  QTest::newRow("NEC duplicate") << hex("8790") + "a" << u"≒a"_s << hex("81e0") + "a";
  // The ASCII byte after each pair shows that decoding goes back to single bytes right after a
  // two-byte code.
  QTest::newRow("NEC-selected IBM kanji") << hex("eee0") + "x" << u"髙x"_s << hex("fbfc") + "x";
  QTest::newRow("ASCII trail of a duplicate") << hex("ed40") << u"纊"_s << hex("fa5c");
}

// Read and write are checked separately: bytes to text, then text to the written form, which is
// not the input.
void TestTextCodec::secondCodesReadAsTheirCharacter() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QFETCH(QByteArray, written);
  QCOMPARE(decodeCp932(bytes), text);
  QCOMPARE(encodeCp932(text), written);
}

// Decoding and then encoding must rebuild the input exactly, kept surrogates included, so
// undecodable bytes pass through unchanged.
void TestTextCodec::undecodableBytes() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QCOMPARE(decodeCp932(bytes), text);
  QCOMPARE(encodeCp932(text), bytes);
}

// Tries all 65536 byte pairs between 'x' and 'y', so each byte is met as a lead, as a trail and as
// an ASCII neighbour, and a lead byte in second place can pair with 'y'.
void TestTextCodec::everyShortSequenceRoundTrips() {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      // Skips the one pair that begins a character reference; typedTextStaysLiteral covers that
      // case.
      if (a == '&' && b == '#') continue;
      const char raw[] = {'x', char(a), char(b), 'y'};
      const QByteArray bytes(raw, sizeof raw);
      const QString text = decodeCp932(bytes);
      const QByteArray back = encodeCp932(text);
      // A character with two codes may come back with its other code.
      const bool sameCharacter = back.size() == bytes.size() && decodeCp932(back) == text;
      // Fails only when the bytes differ and the difference cannot be explained by a character
      // written with its other code.
      if (back != bytes && !sameCharacter)
        QFAIL(qPrintable(u"bytes %1 come back as %2"_s.arg(
            QString::fromLatin1(bytes.toHex(' ')), QString::fromLatin1(encodeCp932(text).toHex(' ')))));
    }
  }
}

// Fixed seeds make every row produce the same bytes on each run, so a failure can be repeated.
void TestTextCodec::randomBytesRoundTrip_data() {
  QTest::addColumn<quint32>("seed");
  QTest::addColumn<int>("size");
  QTest::newRow("short") << 1u << 7;
  QTest::newRow("page") << 2u << 4096;
  QTest::newRow("large") << 3u << (1 << 20);
  QTest::newRow("large, other seed") << 4u << 300001;
}

void TestTextCodec::randomBytesRoundTrip() {
  QFETCH(quint32, seed);
  QFETCH(int, size);
  QRandomGenerator rng(seed);
  // Qt::Uninitialized skips the zero fill, because the loop sets every byte.
  QByteArray bytes(size, Qt::Uninitialized);
  for (char &c : bytes) {
    c = char(rng.bounded(256));
    // Replacing each '#' removes every "&#" pair, so no random run can form a reference.
    if (c == '#') // "&#" is text the decoder may take as a reference
      c = '$';
  }
  const QString text = decodeCp932(bytes);
  const QByteArray back = encodeCp932(text);
  // Only characters with two codes may come back with their other code.
  if (back.size() != bytes.size() || decodeCp932(back) != text) {
    // Finds the first byte that differs, so the message points at it and shows eight input bytes
    // from there.
    qsizetype at = 0;
    while (at < qMin(back.size(), bytes.size()) && back[at] == bytes[at])
      ++at;
    QFAIL(qPrintable(
        u"differs from byte %1 on: %2"_s.arg(at).arg(QString::fromLatin1(bytes.mid(at, 8).toHex(' ')))));
  }
}

// fitsCp932 says whether text encodes without any reference. Kept surrogates and the private-use
// characters of single bytes count as fitting, because they map back to bytes.
void TestTextCodec::fitsCp932_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("fits");
  QTest::newRow("ASCII") << u"abc\\~"_s << true;
  QTest::newRow("Japanese") << u"ＭＳ Ｐゴシック頁①㈱髙ｱ"_s << true;
  QTest::newRow("empty") << QString() << true;
  QTest::newRow("emoji") << u"a😀"_s << false;
  QTest::newRow("hangul") << u"한"_s << false;
  // The yen sign does not fit, matching the references row that writes it as "&#x00A5;".
  QTest::newRow("yen sign") << u"¥"_s << false;
  QTest::newRow("kept byte") << u"\uF8F1"_s + kept({0x81}) << true;
}

void TestTextCodec::fitsCp932() {
  QFETCH(QString, text);
  QFETCH(bool, fits);
  QCOMPARE(corkle::fitsCp932(text), fits);
  // Ties fitsCp932 to the encoder: text that fits must encode with no "&#", and text that does not
  // must produce at least one.
  QCOMPARE(encodeCp932(text).contains("&#"), !fits);
}

// isNonAsciiUtf8 is true only for valid UTF-8 that has at least one non-ASCII character; empty and
// pure ASCII input give false.
void TestTextCodec::utf8Detection_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("nonAsciiUtf8");
  QTest::newRow("empty") << QByteArray() << false;
  QTest::newRow("ASCII") << QByteArray("Key=Value\r\n") << false;
  QTest::newRow("Japanese") << u"頁移動"_s.toUtf8() << true;
  QTest::newRow("emoji") << u"😀"_s.toUtf8() << true;
  QTest::newRow("Latin") << u"é"_s.toUtf8() << true;
  QTest::newRow("CP932 Japanese") << hex("95c588da93ae") << false;
  // A CP932 pair that begins like a three-byte UTF-8 sequence but stops after two bytes must not
  // count.
  QTest::newRow("CP932 that starts like UTF-8") << hex("e381") << false;
  // Overlong forms, encoded surrogates and values above U+10FFFF are invalid UTF-8 and give false
  // even though their bit patterns look well formed.
  QTest::newRow("overlong slash") << hex("c0af") << false;
  QTest::newRow("overlong three bytes") << hex("e080af") << false;
  QTest::newRow("surrogate") << hex("eda080") << false;
  QTest::newRow("above U+10FFFF") << hex("f4908080") << false;
  QTest::newRow("cut sequence") << hex("41e381") << false;
  QTest::newRow("stray continuation") << hex("4180") << false;
  // The largest valid code point is the top of the accepted range; the row above it, one step
  // higher, is rejected.
  QTest::newRow("highest code point") << hex("f48fbfbf") << true;
}

void TestTextCodec::utf8Detection() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, nonAsciiUtf8);
  QCOMPARE(isNonAsciiUtf8(bytes), nonAsciiUtf8);
}

// Valid non-ASCII UTF-8 is read as UTF-8 and anything else as CP932. A leading UTF-8 BOM is
// dropped either way, even before CP932 bytes. References decode under both encodings, but
// "&#x41;" stays as text.
void TestTextCodec::profileText_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  const QByteArray bom("\xEF\xBB\xBF");
  QTest::newRow("ASCII") << QByteArray("[A]\r\nk=v") << u"[A]\r\nk=v"_s;
  QTest::newRow("CP932") << hex("95c588da93ae") << u"頁移動"_s;
  QTest::newRow("UTF-8") << u"頁移動"_s.toUtf8() << u"頁移動"_s;
  // C3 A9 read as CP932 would be two half-width katakana.
  QTest::newRow("UTF-8 Latin") << u"é"_s.toUtf8() << u"é"_s;
  QTest::newRow("BOM and ASCII") << bom + "k=v" << u"k=v"_s;
  QTest::newRow("BOM and UTF-8") << bom + u"頁"_s.toUtf8() << u"頁"_s;
  QTest::newRow("BOM and CP932") << bom + hex("95c5") << u"頁"_s;
  QTest::newRow("CP932 reference") << QByteArray("t=&#x1F600;") << u"t=😀"_s;
  QTest::newRow("reference in UTF-8") << u"é&#x1F600;&#x41;"_s.toUtf8() << u"é😀&#x41;"_s;
}

// Decode only: a profile is read here and not written back.
void TestTextCodec::profileText() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QCOMPARE(decodeProfileText(bytes), text);
}

// Each row gives the file bytes, the text the clip holds, and the TextFileFormat the reader must
// detect: encoding, LF-only breaks, a final break and a BOM. Breaks become '\n' and one final
// break is dropped, so "a\r\nb\r\n" reads as "a\nb" with finalBreak set.
void TestTextCodec::dataFileReading_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("text");
  QTest::addColumn<TextEncoding>("encoding");
  QTest::addColumn<bool>("lfOnly");
  QTest::addColumn<bool>("finalBreak");
  QTest::addColumn<bool>("bom");
  QTest::addColumn<bool>("writesBack"); // consistent line breaks
  const auto utf8 = TextEncoding::Utf8;
  const auto cp932 = TextEncoding::Cp932;
  // An empty file is detected as UTF-8 with CR LF and a final break; dataFileWriting's empty row
  // shows it still writes back as no bytes.
  QTest::newRow("empty") << QByteArray() << QString() << utf8 << false << true << false << true;
  QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << u"a\nb"_s << utf8 << false << true << false << true;
  QTest::newRow("LF") << QByteArray("a\nb\n") << u"a\nb"_s << utf8 << true << true << false << true;
  QTest::newRow("LF, no final") << QByteArray("a\nb") << u"a\nb"_s << utf8 << true << false << false << true;
  QTest::newRow("CR LF, no final") << QByteArray("a\r\nb") << u"a\nb"_s << utf8 << false << false << false
                                   << true;
  QTest::newRow("one line") << QByteArray("abc") << u"abc"_s << utf8 << false << false << false << true;
  QTest::newRow("blank lines") << QByteArray("\r\n\r\na\r\n\r\n") << u"\n\na\n"_s << utf8 << false << true
                               << false << true;
  // A file of one break keeps it as an empty line with finalBreak false, so it writes back as one
  // break and not as nothing.
  QTest::newRow("only CR LF") << QByteArray("\r\n") << u"\n"_s << utf8 << false << false << false << true;
  QTest::newRow("only LF") << QByteArray("\n") << u"\n"_s << utf8 << true << false << false << true;
  // A lone CR counts as a break, but such files are not written back as read: every break comes
  // back as CR LF.
  QTest::newRow("lone CR") << QByteArray("a\rb\r") << u"a\nb"_s << utf8 << false << true << false << false;
  QTest::newRow("mixed") << QByteArray("a\r\nb\nc") << u"a\nb\nc"_s << utf8 << false << false << false
                         << false;
  QTest::newRow("CP932") << hex("95c50d0a88da93ae0d0a") << u"頁\n移動"_s << cp932 << false << true << false
                         << true;
  QTest::newRow("CP932, LF") << hex("95c50a") << u"頁"_s << cp932 << true << true << false << true;
  // References decode in CP932 files.
  QTest::newRow("CP932 with reference") << hex("95c5") + "&#x1F600;\r\n"
                                        << u"頁😀"_s << cp932 << false << true << false << true;
  // A Windows memo of emoji and ASCII is all ASCII on disk.
  QTest::newRow("ASCII with reference")
      << QByteArray("a&#x1F600;\r\n") << u"a😀"_s << cp932 << false << true << false << true;
  // All-ASCII bytes are read as CP932 only when they hold a reference in the writer's exact form;
  // here one is ASCII and one is lower-case, so the file reads as UTF-8 and both stay as typed.
  QTest::newRow("ASCII with typed reference")
      << QByteArray("&#x41;&#x1f600;") << u"&#x41;&#x1f600;"_s << utf8 << false << false << false << true;
  QTest::newRow("UTF-8") << u"頁\n😀\n"_s.toUtf8() << u"頁\n😀"_s << utf8 << true << true << false << true;
  // In UTF-8 files references are never decoded; the text keeps them as written.
  QTest::newRow("UTF-8 keeps references")
      << u"é&#x1F600;"_s.toUtf8() << u"é&#x1F600;"_s << utf8 << false << false << false << true;
  QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBFx,y\r\n") << u"x,y"_s << utf8 << false << true << true
                       << true;
  QTest::newRow("BOM only") << QByteArray("\xEF\xBB\xBF") << QString() << utf8 << false << true << true
                            << true;
  // Kept surrogates and single-byte characters carry undecodable bytes through the read, and the
  // file still counts as CP932.
  QTest::newRow("undecodable bytes") << hex("810d0a80") << kept({0x81}) + u"\n\u0080"_s << cp932 << false
                                     << false << false << true;
}

// Decodes, checks the detected format, then encodes with that format and expects the input bytes
// again.
void TestTextCodec::dataFileReading() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, text);
  QFETCH(TextEncoding, encoding);
  QFETCH(bool, lfOnly);
  QFETCH(bool, finalBreak);
  QFETCH(bool, bom);
  QFETCH(bool, writesBack);
  TextFileFormat format;
  // Every field starts opposite to the expected value, so each QCOMPARE below proves
  // decodeDataFile set that field rather than leaving it.
  format.encoding = encoding == TextEncoding::Utf8 ? TextEncoding::Cp932 : TextEncoding::Utf8;
  format.lfOnly = !lfOnly;
  format.finalBreak = !finalBreak;
  format.bom = !bom;
  QCOMPARE(decodeDataFile(bytes, &format), text);
  QCOMPARE(format.encoding, encoding);
  QCOMPARE(format.lfOnly, lfOnly);
  QCOMPARE(format.finalBreak, finalBreak);
  QCOMPARE(format.bom, bom);
  // For rows not written back as read, the chain folds CR LF and lone CR into LF and then widens
  // each LF: "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
  QByteArray expected = bytes;
  if (!writesBack) // mixed breaks are written as CR LF
    expected.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\r\n");
  // Encoding with the detected format must rebuild the input, BOM, break style and final break
  // included.
  QCOMPARE(encodeDataFile(text, format), expected);
}

// encodeDataFile turns each '\n' into the format's break, adds one final break when finalBreak is
// set, and writes references only for CP932.
void TestTextCodec::dataFileWriting_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<TextEncoding>("encoding");
  QTest::addColumn<bool>("lfOnly");
  QTest::addColumn<bool>("finalBreak");
  QTest::addColumn<QByteArray>("bytes");
  const auto utf8 = TextEncoding::Utf8;
  const auto cp932 = TextEncoding::Cp932;
  QTest::newRow("UTF-8 writes characters") << u"😀頁"_s << utf8 << false << true << hex("f09f9880e9a0810d0a");
  QTest::newRow("CP932 writes references")
      << u"😀頁"_s << cp932 << false << true << "&#x1F600;" + hex("95c50d0a");
  QTest::newRow("LF") << u"a\nb"_s << utf8 << true << true << QByteArray("a\nb\n");
  QTest::newRow("no final break") << u"a\nb"_s << cp932 << false << false << QByteArray("a\r\nb");
  // Empty text writes no bytes even with finalBreak set, so it never becomes a lone break.
  QTest::newRow("empty text stays empty") << QString() << utf8 << false << true << QByteArray();
  // A stray CR or CR LF already in the text is rewritten in the file's own break style, not
  // doubled.
  QTest::newRow("stray CR in the text")
      << u"a\rb\r\nc"_s << utf8 << false << false << QByteArray("a\r\nb\r\nc");
  QTest::newRow("stray CR LF, LF file") << u"a\r\nb"_s << utf8 << true << false << QByteArray("a\nb");
}

// Only encoding, lfOnly and finalBreak are set here; the other fields keep their defaults.
void TestTextCodec::dataFileWriting() {
  QFETCH(QString, text);
  QFETCH(TextEncoding, encoding);
  QFETCH(bool, lfOnly);
  QFETCH(bool, finalBreak);
  QFETCH(QByteArray, bytes);
  TextFileFormat format;
  format.encoding = encoding;
  format.lfOnly = lfOnly;
  format.finalBreak = finalBreak;
  QCOMPARE(encodeDataFile(text, format), bytes);
}

// Runs the tests without creating a QApplication object.
QTEST_APPLESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
