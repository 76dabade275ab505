/*
 * Tests the IniFile profile: parsing bytes into sections and keys, lookups that ignore case, typed
 * reads, writes that keep order and spelling, serialization, erase and clear, copies and moves,
 * and saving and loading files. Each test builds a profile with IniFile::parse on literal bytes or
 * by default construction and writes. It then checks readString, hasKey, sections and keys, or the
 * exact bytes from serialize(). Each slot ending in _data adds rows that the slot of the same name
 * takes with QFETCH. File tests work in a QTemporaryDir, and saveFailureKeepsOldFile uses
 * FileSizeLimit to make a save fail partway.
 */
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace corkle;
using namespace Qt::StringLiterals;

namespace {

// Lets a test give encoded bytes as hex text, so its expectations do not depend on how this source
// file itself is encoded.
QByteArray hex(const char *h) {
  return QByteArray::fromHex(h);
}

// Yields an empty array when the file cannot be opened, so a missing file compares equal to an
// empty serialization.
QByteArray readAll(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as failure: the whole array must be written, not just the file opened.
bool writeAll(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Files of this process can grow to the given size and no further while it
// lives; a write past it fails (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
  // SIGXFSZ is ignored before the limit is touched, so a write past the limit fails with EFBIG
  // instead of ending the process. Only the soft limit changes; the hard limit is kept, so the
  // destructor can raise the soft limit back.
  explicit FileSizeLimit(rlim_t bytes) {
    m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // If the current limits cannot be read, m_active stays false and the test that checks active()
    // fails instead of running without the limit.
    if (getrlimit(RLIMIT_FSIZE, &m_old) != 0) return;
    rlimit limited = m_old;
    limited.rlim_cur = bytes;
    m_active = setrlimit(RLIMIT_FSIZE, &limited) == 0;
  }
  // The old limit is restored only if this object set one; the old signal handler is restored in
  // every case, because the constructor always replaced it.
  ~FileSizeLimit() {
    if (m_active) setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_oldHandler);
  }
  // Copying is deleted so the limit and the handler are restored exactly once.
  FileSizeLimit(const FileSizeLimit &) = delete;
  FileSizeLimit &operator=(const FileSizeLimit &) = delete;
  bool active() const { return m_active; }

private:
  // Both the soft and the hard limit as they were before, written back whole.
  rlimit m_old{};
  // Whatever std::signal returned for SIGXFSZ, handed back to std::signal in the destructor.
  void (*m_oldHandler)(int) = nullptr;
  // True only when setrlimit succeeded.
  bool m_active = false;
};

} // namespace

class TestIniFile : public QObject {
  Q_OBJECT

private Q_SLOTS:
  void lookupIgnoresCase_data();
  void lookupIgnoresCase();
  void lineLayout();
  void lineBreaks_data();
  void lineBreaks();
  void encodings_data();
  void encodings();
  void duplicates();
  void quotes_data();
  void quotes();
  void parseInt_data();
  void parseInt();
  void readInteger();
  void readBool_data();
  void readBool();
  void readFloat_data();
  void readFloat();
  void replaceKeepsPlaceAndSpelling();
  void repeatedWritesFindTheirSectionAndKey();
  void newKeysAndSections();
  void lineBreaksInWrittenValues_data();
  void lineBreaksInWrittenValues();
  void lineBreaksInWrittenNames();
  void serializeExactBytes();
  void eraseAndClearKeepIndex();
  void garbageDoesNotCrash_data();
  void garbageDoesNotCrash();
  void largeFileRoundTrips();
  void copiesOutliveTheFileRead();
  void sectionLookupsFollowChanges();
  void longSectionsFindEveryKey();
  void saveAndLoad();
  void loadMissingFile();
  void saveFailures_data();
  void saveFailures();
  void saveFailureKeepsOldFile();
};

// Case folding goes beyond ASCII: full-width letters, Ä against ä and Greek capitals against small
// letters all match. Blanks and tabs around names are trimmed. A key is found only in its own
// section, so Left looked up under the full-width section name gives the default.
void TestIniFile::lookupIgnoresCase_data() {
  QTest::addColumn<QString>("section");
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("value");
  QTest::newRow("as written") << u"Window"_s << u"Left"_s << u"10"_s;
  QTest::newRow("upper case") << u"WINDOW"_s << u"LEFT"_s << u"10"_s;
  QTest::newRow("lower case") << u"window"_s << u"left"_s << u"10"_s;
  QTest::newRow("full-width letters") << u"ｍｅｍｏ"_s << u"ä"_s << u"umlaut"_s;
  QTest::newRow("Greek") << u"ΣΕΛΙΔΑ"_s << u"Key"_s << u"greek"_s;
  QTest::newRow("blanks around the names") << u" Window\t"_s << u" Left "_s << u"10"_s;
  QTest::newRow("missing key") << u"Window"_s << u"Right"_s << u"def"_s;
  QTest::newRow("missing section") << u"Frame"_s << u"Left"_s << u"def"_s;
  QTest::newRow("key of another section") << u"Ｍｅｍｏ"_s << u"Left"_s << u"def"_s;
}

// hasKey must agree with readString: it is true exactly when the row expects a value other than
// the default "def", and no row stores "def" as a real value.
void TestIniFile::lookupIgnoresCase() {
  QFETCH(QString, section);
  QFETCH(QString, key);
  QFETCH(QString, value);
  const IniFile ini = IniFile::parse(
      u"[Window]\r\nLeft=10\r\n[Ｍｅｍｏ]\r\nÄ=umlaut\r\n[σελιδα]\r\nkey=greek\r\n"_s.toUtf8());
  QCOMPARE(ini.readString(section, key, u"def"_s), value);
  QCOMPARE(ini.hasKey(section, key), value != u"def"_s);
}

// Layout rules: a key before any header is dropped, and blanks and tabs around names and values
// are trimmed. A line without '=' is dropped, and so is a key that trims to nothing. Only the
// first '=' splits, so Eq reads "a=b". A header without ']' takes the rest of the line as its
// name, and text after ']' is ignored.
void TestIniFile::lineLayout() {
  const IniFile ini = IniFile::parse("orphan=before any section\r\n"
                                     "  [ Main ]  \r\n"
                                     "  Name  =  Hello World  \r\n"
                                     "Tabbed\t=\tv\t\r\n"
                                     "no equals sign\r\n"
                                     "=empty key\r\n"
                                     "  = also empty\r\n"
                                     "Empty=\r\n"
                                     "Eq=a=b\r\n"
                                     "[Open ; no bracket\r\n"
                                     "k=v\r\n"
                                     "[Tail] junk\r\n"
                                     "t=1\r\n");
  // Sections come back in file order, spelt as in the file.
  QCOMPARE(ini.sections(), QStringList({u"Main"_s, u"Open ; no bracket"_s, u"Tail"_s}));
  QCOMPARE(ini.keys(u"main"_s), QStringList({u"Name"_s, u"Tabbed"_s, u"Empty"_s, u"Eq"_s}));
  QCOMPARE(ini.readString(u"Main"_s, u"Name"_s, {}), u"Hello World"_s);
  QCOMPARE(ini.readString(u"Main"_s, u"Tabbed"_s, {}), u"v"_s);
  // An empty value is present and reads as empty, not as the default.
  QCOMPARE(ini.readString(u"Main"_s, u"Empty"_s, u"def"_s), QString());
  QCOMPARE(ini.readString(u"Main"_s, u"Eq"_s, {}), u"a=b"_s);
  QCOMPARE(ini.readString(u"Open ; no bracket"_s, u"k"_s, {}), u"v"_s);
  QCOMPARE(ini.readString(u"Tail"_s, u"t"_s, {}), u"1"_s);
  QVERIFY(!ini.hasKey(u"Main"_s, u"orphan"_s));
  QVERIFY(!ini.hasKey(u"Main"_s, u"no equals sign"_s));
  QVERIFY(!ini.hasKey(u"Main"_s, QString()));
}

// CR LF, lone LF and lone CR all end a line. Blank lines give nothing, and the last line may lack
// a break.
void TestIniFile::lineBreaks_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("CR LF") << QByteArray("[A]\r\nk=1\r\nj=2\r\n");
  QTest::newRow("LF") << QByteArray("[A]\nk=1\nj=2\n");
  QTest::newRow("CR") << QByteArray("[A]\rk=1\rj=2");
  QTest::newRow("blank lines") << QByteArray("\r\n[A]\r\n\r\n\nk=1\r\n\r\nj=2");
}

// Whatever breaks came in, serialize writes CR LF after every line, the last included, and drops
// blank lines.
void TestIniFile::lineBreaks() {
  QFETCH(QByteArray, bytes);
  const IniFile ini = IniFile::parse(bytes);
  QCOMPARE(ini.keys(u"A"_s), QStringList({u"k"_s, u"j"_s}));
  QCOMPARE(ini.readString(u"A"_s, u"j"_s, {}), u"2"_s);
  QCOMPARE(ini.serialize(), QByteArray("[A]\r\nk=1\r\nj=2\r\n"));
}

// The same text comes out of CP932 bytes, UTF-8 bytes and UTF-8 after a byte order mark. A
// character the output encoding lacks is kept as a &#x...; reference, which reads back as the
// character. Backslashes are plain text, not escapes.
void TestIniFile::encodings_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("value");
  QTest::addColumn<QByteArray>("written"); // always CP932 with CR LF
  // The written form shared by the first three rows: a CR LF is added even where the input ended
  // without one.
  const QByteArray kanji = "[S]\r\nk=" + hex("95c588da93ae") + "\r\n";
  QTest::newRow("CP932") << "[S]\r\nk=" + hex("95c588da93ae") << u"頁移動"_s << kanji;
  QTest::newRow("UTF-8") << "[S]\nk=" + u"頁移動"_s.toUtf8() << u"頁移動"_s << kanji;
  QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBF[S]\nk=" + u"頁移動"_s.toUtf8() << u"頁移動"_s << kanji;
  QTest::newRow("reference") << QByteArray("[S]\r\nk=a&#x1F600;") << u"a😀"_s
                             << QByteArray("[S]\r\nk=a&#x1F600;\r\n");
  QTest::newRow("backslash path") << QByteArray("[S]\r\nk=C:\\docs\\a.txt") << u"C:\\docs\\a.txt"_s
                                  << QByteArray("[S]\r\nk=C:\\docs\\a.txt\r\n");
}

void TestIniFile::encodings() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, value);
  QFETCH(QByteArray, written);
  const IniFile ini = IniFile::parse(bytes);
  QCOMPARE(ini.readString(u"S"_s, u"k"_s, {}), value);
  QCOMPARE(ini.serialize(), written);
}

// Of two sections named alike (A, then a), and of two keys named alike (k, then K), the first
// wins. Later ones stay in the file but are hidden from sections(), keys() and lookups, so y, only
// in the second [a], is not found under A.
void TestIniFile::duplicates() {
  IniFile ini = IniFile::parse("[A]\r\nk=first\r\nK=second\r\n[B]\r\nx=1\r\n[a]\r\nk=third\r\ny=2\r\n");
  QCOMPARE(ini.readString(u"A"_s, u"k"_s, {}), u"first"_s);
  QVERIFY(!ini.hasKey(u"A"_s, u"y"_s));
  QCOMPARE(ini.sections(), QStringList({u"A"_s, u"B"_s}));
  QCOMPARE(ini.keys(u"A"_s), QStringList({u"k"_s}));

  // Writes go to the first section and replace its first key, keeping the stored spelling k. The
  // new key z is appended at the end of that first section, before [B].
  ini.writeString(u"a"_s, u"K"_s, u"new"_s);
  ini.writeString(u"a"_s, u"z"_s, u"1"_s);
  QCOMPARE(ini.serialize(),
           QByteArray("[A]\r\nk=new\r\nK=second\r\nz=1\r\n[B]\r\nx=1\r\n[a]\r\nk=third\r\ny=2\r\n"));

  // The second one must not surface once the first is gone.
  ini.eraseSection(u"A"_s);
  // eraseSection removes every section whose name matches, so both [A] and [a] are gone.
  QVERIFY(!ini.hasSection(u"a"_s));
  QCOMPARE(ini.sections(), QStringList({u"B"_s}));
  QCOMPARE(ini.serialize(), QByteArray("[B]\r\nx=1\r\n"));
}

// One matching pair of ASCII double or single quotes around the trimmed value is removed, once.
// Mismatched, lone or full-width quotes stay as text. Trimming takes blanks and tabs but not the
// ideographic space U+3000.
void TestIniFile::quotes_data() {
  QTest::addColumn<QString>("raw");
  QTest::addColumn<QString>("value");
  QTest::newRow("double") << u"\"abc\""_s << u"abc"_s;
  QTest::newRow("single") << u"'abc'"_s << u"abc"_s;
  QTest::newRow("keeps inner blanks") << u"\"  a b  \""_s << u"  a b  "_s;
  QTest::newRow("blanks outside") << u"  'x'  "_s << u"x"_s;
  QTest::newRow("empty pair") << u"\"\""_s << QString();
  QTest::newRow("one pair only") << u"\"\"x\"\""_s << u"\"x\""_s;
  QTest::newRow("inner quote") << u"\"a\"b\""_s << u"a\"b"_s;
  QTest::newRow("mixed") << u"\"abc'"_s << u"\"abc'"_s;
  QTest::newRow("lone quote") << u"\""_s << u"\""_s;
  QTest::newRow("opening only") << u"'abc"_s << u"'abc"_s;
  QTest::newRow("closing only") << u"abc'"_s << u"abc'"_s;
  QTest::newRow("full-width quotes") << u"“abc”"_s << u"“abc”"_s;
  QTest::newRow("ideographic space is text") << u"\t\u3000a\u3000 "_s << u"\u3000a\u3000"_s;
}

void TestIniFile::quotes() {
  QFETCH(QString, raw);
  QFETCH(QString, value);
  // Through the file and through a write alike.
  const IniFile parsed = IniFile::parse((u"[S]\r\nk="_s + raw + u"\r\n"_s).toUtf8());
  QCOMPARE(parsed.readString(u"S"_s, u"k"_s, u"def"_s), value);
  // A default-constructed profile has no sections; writeString creates S, and the read applies the
  // same unquoting as a parsed file.
  IniFile written;
  written.writeString(u"S"_s, u"k"_s, raw);
  QCOMPARE(written.readString(u"S"_s, u"k"_s, u"def"_s), value);
}

// Accepted: an optional sign with ASCII decimal digits inside the int range, or 0x/0X with hex
// digits taken as a 32-bit pattern. For example, 0x80000005 is 2147483653, minus 2^32 gives
// -2147483643. Leading zeros do not count against the 32 bits. No sign is allowed before 0x, and
// no blanks, full-width digits or decimal points.
void TestIniFile::parseInt_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<int>("value");
  QTest::newRow("zero") << u"0"_s << true << 0;
  QTest::newRow("decimal") << u"42"_s << true << 42;
  QTest::newRow("negative") << u"-42"_s << true << -42;
  QTest::newRow("plus") << u"+7"_s << true << 7;
  QTest::newRow("leading zeros") << u"007"_s << true << 7;
  QTest::newRow("int max") << u"2147483647"_s << true << 2147483647;
  // int(0x80000000u) is the int minimum, -2147483648.
  QTest::newRow("int min") << u"-2147483648"_s << true << int(0x80000000u);
  // Decimal text above the int range is no int: only hexadecimal gives the
  // sign bit (the system colours).
  QTest::newRow("int max + 1") << u"2147483648"_s << false << 0;
  QTest::newRow("32 bits unsigned") << u"4294967295"_s << false << 0;
  QTest::newRow("plus above int max") << u"+2147483648"_s << false << 0;
  QTest::newRow("hex") << u"0x10"_s << true << 16;
  QTest::newRow("upper X") << u"0X10"_s << true << 16;
  QTest::newRow("hex letters") << u"0xfF"_s << true << 255;
  QTest::newRow("hex sign bit") << u"0x80000005"_s << true << -2147483643;
  QTest::newRow("hex all ones") << u"0xFFFFFFFF"_s << true << -1;
  QTest::newRow("hex leading zeros") << u"0x0000000010"_s << true << 16;
  QTest::newRow("0x alone") << u"0x"_s << false << 0;
  QTest::newRow("hex overflow") << u"0x100000000"_s << false << 0;
  QTest::newRow("decimal overflow") << u"4294967296"_s << false << 0;
  QTest::newRow("below int min") << u"-2147483649"_s << false << 0;
  QTest::newRow("trailing letters") << u"12abc"_s << false << 0;
  QTest::newRow("bad hex digit") << u"0x1G"_s << false << 0;
  QTest::newRow("signed hex") << u"-0x10"_s << false << 0;
  QTest::newRow("sign alone") << u"-"_s << false << 0;
  QTest::newRow("empty") << QString() << false << 0;
  QTest::newRow("inner blank") << u"1 2"_s << false << 0;
  QTest::newRow("full-width digits") << u"１２"_s << false << 0;
  QTest::newRow("decimal point") << u"1.5"_s << false << 0;
}

void TestIniFile::parseInt() {
  QFETCH(QString, text);
  QFETCH(bool, valid);
  QFETCH(int, value);
  // The preset 12345 shows that a failed parse leaves the output untouched.
  int parsed = 12345;
  QCOMPARE(parseProfileInt(text, &parsed), valid);
  QCOMPARE(parsed, valid ? value : 12345);
}

void TestIniFile::readInteger() {
  // readInteger trims and unquotes as readString does before parsing, so " 7 " gives 7 and "0x10"
  // in quotes gives 16. A bad or empty value, a missing key and a missing section all give the
  // default.
  const IniFile ini = IniFile::parse("[N]\r\nplain= 7 \r\nquoted=\"0x10\"\r\nbad=12abc\r\nempty=\r\n");
  QCOMPARE(ini.readInteger(u"N"_s, u"plain"_s, -1), 7);
  QCOMPARE(ini.readInteger(u"N"_s, u"quoted"_s, -1), 16);
  QCOMPARE(ini.readInteger(u"N"_s, u"bad"_s, -1), -1);
  QCOMPARE(ini.readInteger(u"N"_s, u"empty"_s, -1), -1);
  QCOMPARE(ini.readInteger(u"N"_s, u"missing"_s, -1), -1);
  QCOMPARE(ini.readInteger(u"X"_s, u"plain"_s, 3), 3);
}

// readBool is numeric: any text parseProfileInt accepts gives true when it is non-zero. Words such
// as yes and true, and an empty value, leave the default.
void TestIniFile::readBool_data() {
  QTest::addColumn<QString>("line"); // empty: no key at all
  QTest::addColumn<bool>("def");
  QTest::addColumn<bool>("value");
  QTest::newRow("1") << u"b=1"_s << false << true;
  QTest::newRow("0") << u"b=0"_s << true << false;
  QTest::newRow("any non-zero") << u"b=2"_s << false << true;
  QTest::newRow("negative") << u"b=-1"_s << false << true;
  QTest::newRow("hex zero") << u"b=0x0"_s << true << false;
  QTest::newRow("words keep default true") << u"b=yes"_s << true << true;
  QTest::newRow("words keep default false") << u"b=true"_s << false << false;
  QTest::newRow("empty value") << u"b="_s << true << true;
  QTest::newRow("missing, default true") << QString() << true << true;
  QTest::newRow("missing, default false") << QString() << false << false;
}

void TestIniFile::readBool() {
  QFETCH(QString, line);
  QFETCH(bool, def);
  QFETCH(bool, value);
  // With an empty line column, only the header is parsed, so the key is absent.
  const IniFile ini = IniFile::parse((u"[S]\r\n"_s + line).toUtf8());
  QCOMPARE(ini.readBool(u"S"_s, u"b"_s, def), value);
}

// A leading blank, an exponent with a padded field and quotes are all accepted. Two commas, words,
// an empty value, infinity, NaN and a value that overflows to infinity give the default.
void TestIniFile::readFloat_data() {
  QTest::addColumn<QString>("raw");
  QTest::addColumn<double>("value");
  // The same -99.0 that readFloat receives as its default, so these rows expect a rejection.
  const double def = -99.0;
  QTest::newRow("Delphi style") << u" 1.00000000000000E+0000"_s << 1.0;
  QTest::newRow("integer") << u"2"_s << 2.0;
  QTest::newRow("fraction") << u"2.5"_s << 2.5;
  QTest::newRow("negative") << u"-0.25"_s << -0.25;
  QTest::newRow("exponent") << u"1.5E-0002"_s << 0.015;
  QTest::newRow("quoted") << u"\"3.5\""_s << 3.5;
  // What boards that followed a decimal-comma locale wrote.
  QTest::newRow("decimal comma") << u"2,5"_s << 2.5;
  QTest::newRow("two commas") << u"2,5,0"_s << def;
  QTest::newRow("words") << u"abc"_s << def;
  QTest::newRow("empty") << QString() << def;
  QTest::newRow("infinity") << u"inf"_s << def;
  QTest::newRow("not a number") << u"nan"_s << def;
  QTest::newRow("out of range") << u"1e999"_s << def;
}

void TestIniFile::readFloat() {
  QFETCH(QString, raw);
  QFETCH(double, value);
  const IniFile ini = IniFile::parse((u"[S]\r\nf="_s + raw).toUtf8());
  // QCOMPARE on doubles is fuzzy, so 1.5E-0002 matches 0.015 despite rounding.
  QCOMPARE(ini.readFloat(u"S"_s, u"f"_s, -99.0), value);
}

void TestIniFile::replaceKeepsPlaceAndSpelling() {
  // A replaced line keeps its place and the file's spelling of the section and key; writeInteger
  // writes a signed decimal.
  IniFile ini = IniFile::parse("[Window]\r\nLeft=1\r\nTop=2\r\nWidth=3\r\n");
  ini.writeString(u"WINDOW"_s, u"top"_s, u"20"_s);
  ini.writeInteger(u"window"_s, u"WIDTH"_s, -30);
  QCOMPARE(ini.serialize(), QByteArray("[Window]\r\nLeft=1\r\nTop=20\r\nWidth=-30\r\n"));
}

// A board writes the same names clip after clip: each write must still
// land in the first section of its name and replace its key however spelt.
void TestIniFile::repeatedWritesFindTheirSectionAndKey() {
  // Holds a second [a] after [B], so a write must keep finding the first A, and an empty [C] to
  // which keys are only added.
  IniFile ini = IniFile::parse("[A]\r\nLeft=1\r\n[B]\r\nx=1\r\n[a]\r\nLeft=dup\r\n[C]\r\n");
  ini.writeString(u"A"_s, u"Left"_s, u"2"_s);   // a spelling read from the file
  ini.writeString(u"a"_s, u"LEFT"_s, u"3"_s);   // both spelt otherwise: the same key
  ini.writeString(u"B"_s, u"Left"_s, u"4"_s);   // a known spelling, new in this section
  ini.writeString(u"A"_s, u"Top"_s, u"5"_s);
  // Trimmed to A and top, so this replaces the Top written just before it instead of adding a key.
  ini.writeString(u" A "_s, u"top "_s, u"6"_s); // blanks around the names
  ini.writeString(u"C"_s, u"Left"_s, u"7"_s);
  // The copy is independent both ways: its own write to C stays out of ini, and the erase of B
  // below stays out of the copy.
  IniFile copy = ini;
  copy.writeString(u"C"_s, u"Left"_s, u"copy"_s);
  ini.eraseSection(u"B"_s);
  ini.writeString(u"C"_s, u"Left"_s, u"8"_s);
  // B, erased just before, comes back as a new section at the end of the file.
  ini.writeString(u"B"_s, u"Left"_s, u"9"_s);
  QCOMPARE(ini.serialize(),
           QByteArray("[A]\r\nLeft=3\r\nTop=6\r\n[a]\r\nLeft=dup\r\n[C]\r\nLeft=8\r\n[B]\r\nLeft=9\r\n"));
  QCOMPARE(copy.readString(u"c"_s, u"left"_s, {}), u"copy"_s);
  QCOMPARE(copy.readString(u"B"_s, u"Left"_s, {}), u"4"_s);
  // After clear, a write starts a fresh section from nothing.
  ini.clear();
  ini.writeString(u"A"_s, u"Left"_s, u"10"_s);
  QCOMPARE(ini.serialize(), QByteArray("[A]\r\nLeft=10\r\n"));
}

void TestIniFile::newKeysAndSections() {
  IniFile ini = IniFile::parse("[A]\r\nx=1\r\n[B]\r\ny=2\r\n");
  // New keys go at the end of their existing section, and new sections at the end of the file in
  // the order they were created, spelt as written.
  ini.writeString(u"a"_s, u"new"_s, u"3"_s);
  ini.writeString(u"C"_s, u"z"_s, u"4"_s);
  ini.writeString(u"b"_s, u"w"_s, u"5"_s);
  QCOMPARE(ini.serialize(), QByteArray("[A]\r\nx=1\r\nnew=3\r\n[B]\r\ny=2\r\nw=5\r\n[C]\r\nz=4\r\n"));
  QCOMPARE(ini.sections(), QStringList({u"A"_s, u"B"_s, u"C"_s}));
  QCOMPARE(ini.readString(u"c"_s, u"Z"_s, {}), u"4"_s);
}

// Each CR LF pair, lone LF or lone CR in a written value becomes one space, so LF then CR is two
// breaks and gives two spaces.
void TestIniFile::lineBreaksInWrittenValues_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<QByteArray>("line");
  QTest::newRow("CR LF") << u"a\r\nb"_s << QByteArray("k=a b");
  QTest::newRow("LF") << u"a\nb"_s << QByteArray("k=a b");
  QTest::newRow("CR") << u"a\rb"_s << QByteArray("k=a b");
  QTest::newRow("LF CR is two") << u"a\n\rb"_s << QByteArray("k=a  b");
  QTest::newRow("two CR LF") << u"a\r\n\r\nb"_s << QByteArray("k=a  b");
}

void TestIniFile::lineBreaksInWrittenValues() {
  QFETCH(QString, value);
  QFETCH(QByteArray, line);
  IniFile ini;
  ini.writeString(u"S"_s, u"k"_s, value);
  // The following key shows that the value did not spill onto a line of its own.
  ini.writeString(u"S"_s, u"after"_s, u"1"_s);
  QCOMPARE(ini.serialize(), "[S]\r\n" + line + "\r\nafter=1\r\n");
}

void TestIniFile::lineBreaksInWrittenNames() {
  IniFile ini;
  // Breaks in names also become spaces, and the name is then trimmed, so "k\r\n1 " becomes "k 1".
  ini.writeString(u"A\nB"_s, u"k\r\n1 "_s, u"v"_s);
  QCOMPARE(ini.serialize(), QByteArray("[A B]\r\nk 1=v\r\n"));
  // The raw names are mapped the same way on lookup, and after a round trip the lower-case "a b"
  // finds them.
  QCOMPARE(ini.readString(u"A\nB"_s, u"k\r\n1"_s, {}), u"v"_s);
  QCOMPARE(IniFile::parse(ini.serialize()).readString(u"a b"_s, u"K 1"_s, {}), u"v"_s);
}

void TestIniFile::serializeExactBytes() {
  IniFile ini;
  // An empty profile serializes to no bytes at all, not to a blank line.
  QCOMPARE(ini.serialize(), QByteArray());
  ini.writeString(u"頁"_s, u"キー"_s, u"①㈱髙"_s);
  ini.writeString(u"頁"_s, u"emoji"_s, u"😀"_s);
  ini.writeInteger(u"Num"_s, u"n"_s, -5);
  ini.writeBool(u"Num"_s, u"on"_s, true);
  ini.writeBool(u"Num"_s, u"off"_s, false);
  ini.writeString(u"Num"_s, u"path"_s, u"C:\\a"_s);
  // The hex pieces are the bytes this test expects for the header, key and value. The emoji has no
  // such bytes and falls back to a reference. writeBool writes 1 or 0.
  const QByteArray expected = "[" + hex("95c5") + "]\r\n" + hex("834c815b") + "=" + hex("8740878afbfc") +
                              "\r\nemoji=&#x1F600;\r\n[Num]\r\nn=-5\r\non=1\r\noff=0\r\npath=C:\\a\r\n";
  QCOMPARE(ini.serialize(), expected);

  const IniFile back = IniFile::parse(expected);
  QCOMPARE(back.readString(u"頁"_s, u"キー"_s, {}), u"①㈱髙"_s);
  QCOMPARE(back.readString(u"頁"_s, u"EMOJI"_s, {}), u"😀"_s);
  QCOMPARE(back.readInteger(u"num"_s, u"n"_s, 0), -5);
  QCOMPARE(back.readBool(u"num"_s, u"on"_s, false), true);
  QCOMPARE(back.readBool(u"num"_s, u"off"_s, true), false);
}

void TestIniFile::eraseAndClearKeepIndex() {
  // Erasing an absent name does nothing. " b " is trimmed before matching, and sections after the
  // erased one stay reachable by name for reads and writes.
  IniFile ini = IniFile::parse("[A]\r\na=1\r\n[B]\r\nb=2\r\n[C]\r\nc=3\r\n");
  ini.eraseSection(u"nothing"_s);
  ini.eraseSection(u" b "_s);
  QVERIFY(!ini.hasSection(u"B"_s));
  QCOMPARE(ini.readString(u"C"_s, u"c"_s, {}), u"3"_s);
  ini.writeString(u"c"_s, u"c2"_s, u"x"_s);
  ini.writeString(u"B"_s, u"b"_s, u"again"_s);
  QCOMPARE(ini.serialize(), QByteArray("[A]\r\na=1\r\n[C]\r\nc=3\r\nc2=x\r\n[B]\r\nb=again\r\n"));

  // clear leaves no sections, serializes to nothing, and still takes new writes.
  ini.clear();
  QVERIFY(!ini.hasSection(u"A"_s));
  QVERIFY(ini.sections().isEmpty());
  QCOMPARE(ini.serialize(), QByteArray());
  ini.writeString(u"C"_s, u"k"_s, u"v"_s);
  QCOMPARE(ini.serialize(), QByteArray("[C]\r\nk=v\r\n"));
}

void TestIniFile::garbageDoesNotCrash_data() {
  QTest::addColumn<QByteArray>("bytes");
  // Seed 7 gives the same rows on every run.
  QRandomGenerator rng(7);
  QByteArray random(64 * 1024, Qt::Uninitialized);
  for (char &c : random)
    c = char(rng.bounded(256));
  // Random bytes rarely make a line; these favour brackets and equals signs.
  QByteArray shaped(64 * 1024, Qt::Uninitialized);
  // The alphabet holds an embedded NUL; sizeof - 1 drops only the terminating one.
  const char alphabet[] = "[]=\r\n \t\0\x81\xFF\x80\xA0&#xa";
  for (char &c : shaped)
    c = alphabet[rng.bounded(int(sizeof alphabet - 1))];
  QTest::newRow("random bytes") << random;
  QTest::newRow("random structure") << shaped;
  // The length 19 is given so the NULs are kept instead of ending the array at the first one.
  QTest::newRow("NULs") << QByteArray("[A\0B]\r\nk\0=v\0w\r\n\0\0=\0", 19);
  // 2 << 20 is 2 MiB on each side of '=', one line of 4 MiB.
  QTest::newRow("long line") << "[S]\r\n" + QByteArray(2 << 20, 'x') + "=" + QByteArray(2 << 20, 'y');
  QTest::newRow("brackets") << QByteArray("[\r\n]\r\n[]\r\n[[]]\r\n[=]\r\n]k=v[");
  QTest::newRow("equals signs") << QByteArray("[S]\r\n=\r\n==\r\n = = \r\n");
  // The input ends on a byte that would begin a two-byte CP932 character.
  QTest::newRow("lead byte at the end") << QByteArray("[S]\r\nk=\x81");
}

// For any input, every name that sections() and keys() list must be found again. serialize's
// output must then parse and still take a write.
void TestIniFile::garbageDoesNotCrash() {
  QFETCH(QByteArray, bytes);
  const IniFile ini = IniFile::parse(bytes);
  for (const QString &s : ini.sections()) {
    QVERIFY(ini.hasSection(s));
    for (const QString &k : ini.keys(s))
      QVERIFY(ini.hasKey(s, k));
  }
  IniFile again = IniFile::parse(ini.serialize());
  again.writeString(u"S"_s, u"k"_s, u"v"_s);
  QCOMPARE(again.readString(u"S"_s, u"k"_s, {}), u"v"_s);
}

void TestIniFile::largeFileRoundTrips() {
  QByteArray bytes;
  // 2000 sections of 25 keys each, 50000 values, each carrying the same encoded prefix.
  for (int s = 0; s < 2000; ++s) {
    bytes += "[Clip" + QByteArray::number(s) + "]\r\n";
    for (int k = 0; k < 25; ++k)
      bytes +=
          "Key" + QByteArray::number(k) + "=" + hex("95c588da93ae") + QByteArray::number(s * 25 + k) + "\r\n";
  }
  const IniFile ini = IniFile::parse(bytes);
  // Input that is already in the written form comes back byte for byte.
  QCOMPARE(ini.serialize(), bytes);
  int found = 0;
  for (int s = 0; s < 2000; ++s) {
    // Looked up in other case (CLIP, key), so every lookup goes through case folding.
    const QString section = u"CLIP%1"_s.arg(s);
    for (int k = 0; k < 25; ++k)
      found += ini.readString(section, u"key%1"_s.arg(k), {}) == u"頁移動%1"_s.arg(s * 25 + k) ? 1 : 0;
  }
  QCOMPARE(found, 50000);
}

// Values read from a file share its text: a copy or a moved profile must
// keep them readable after the original is gone (the sanitizer run checks
// the memory).
void TestIniFile::copiesOutliveTheFileRead() {
  const QByteArray bytes = "[A]\r\nk=" + hex("95c588da93ae") + "\r\nn=7\r\n[B]\r\nx=spaced\r\n";
  // Held in a unique_ptr so reset destroys the original while the copy and the moved-to profile
  // still read from it.
  auto original = std::make_unique<IniFile>(IniFile::parse(bytes));
  IniFile copy = *original;
  IniFile moved = std::move(*original);
  original.reset();
  for (IniFile *ini : {&copy, &moved}) {
    QCOMPARE(ini->readString(u"a"_s, u"K"_s, {}), u"頁移動"_s);
    QCOMPARE(ini->readInteger(u"A"_s, u"n"_s, 0), 7);
    QCOMPARE(ini->serialize(), bytes);
  }
  copy.writeString(u"A"_s, u"k"_s, u"changed"_s);
  // Copy assignment, then emptying the source, leaves moved with data of its own.
  moved = copy;
  copy = IniFile();
  QCOMPARE(moved.readString(u"A"_s, u"k"_s, {}), u"changed"_s);
  QCOMPARE(moved.readString(u"B"_s, u"x"_s, {}), u"spaced"_s);
}

// Reading a clip's keys one after the other must never take them from a
// section that an erase moved into the place of the one read before.
void TestIniFile::sectionLookupsFollowChanges() {
  // Holds a second spelling [b] after [C], to check that erasing B removes both spellings.
  IniFile ini = IniFile::parse("[A]\r\nk=a\r\n[B]\r\nk=b\r\n[C]\r\nk=c\r\n[b]\r\nk=second b\r\n");
  QCOMPARE(ini.readString(u"B"_s, u"k"_s, {}), u"b"_s);
  ini.eraseSection(u"A"_s);
  QCOMPARE(ini.readString(u"B"_s, u"k"_s, {}), u"b"_s);
  QCOMPARE(ini.readString(u"C"_s, u"k"_s, {}), u"c"_s);
  ini.eraseSection(u"B"_s); // both spellings go
  QCOMPARE(ini.readString(u"b"_s, u"k"_s, u"none"_s), u"none"_s);
  QCOMPARE(ini.readString(u"C"_s, u"k"_s, {}), u"c"_s);
  ini.writeString(u"B"_s, u"k"_s, u"new"_s);
  QCOMPARE(ini.readString(u" b "_s, u"K"_s, {}), u"new"_s);
  // A copy keeps the lookups right; B's value "new" is not an integer, so readInteger gives -1.
  const IniFile copy = ini;
  QCOMPARE(copy.readString(u"C"_s, u"k"_s, {}), u"c"_s);
  QCOMPARE(copy.readInteger(u"B"_s, u"k"_s, -1), -1);
}

// Sections of many keys are looked up through an index of their own: it
// must find the first of two spellings, and keys added after it was built.
void TestIniFile::longSectionsFindEveryKey() {
  QByteArray bytes = "[Z-Order]\r\n";
  for (int i = 0; i < 300; ++i)
    bytes += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
  // A second spelling after 300 keys: Key5 comes first and wins, and KEY5 is not counted in
  // keys().
  bytes += "KEY5=later\r\n";
  IniFile ini = IniFile::parse(bytes);
  QCOMPARE(ini.readString(u"z-order"_s, u"key5"_s, {}), u"5"_s);
  QCOMPARE(ini.readString(u"Z-Order"_s, u"KEY299"_s, {}), u"299"_s);
  QCOMPARE(ini.keys(u"Z-Order"_s).size(), 300);
  ini.writeString(u"Z-Order"_s, u"Extra"_s, u"e"_s);
  // key7 replaces Key7 in place, keeping its spelling; Extra is appended after the last line,
  // KEY5.
  ini.writeString(u"Z-Order"_s, u"key7"_s, u"seven"_s);
  QCOMPARE(ini.readString(u"Z-Order"_s, u"EXTRA"_s, {}), u"e"_s);
  QCOMPARE(ini.readString(u"Z-Order"_s, u"Key7"_s, {}), u"seven"_s);
  QVERIFY(ini.serialize().contains("\r\nKey7=seven\r\n"));
  QVERIFY(ini.serialize().endsWith("KEY5=later\r\nExtra=e\r\n"));
}

void TestIniFile::saveAndLoad() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath(u"board.ini"_s);
  IniFile ini;
  ini.writeString(u"頁"_s, u"name"_s, u"ＭＳ Ｐゴシック😀"_s);
  QString error;
  // save writes exactly serialize's bytes, and load reads them back as the same value.
  QVERIFY2(ini.save(path, &error), qPrintable(error));
  QCOMPARE(readAll(path), ini.serialize());
  QCOMPARE(IniFile::load(path).readString(u"頁"_s, u"NAME"_s, {}), u"ＭＳ Ｐゴシック😀"_s);

  // Replaced whole, and no temporary file left beside it.
  QVERIFY(writeAll(path, QByteArray(10000, 'x')));
  ini.clear();
  ini.writeBool(u"S"_s, u"b"_s, true);
  QVERIFY(ini.save(path));
  QCOMPARE(readAll(path), QByteArray("[S]\r\nb=1\r\n"));
  // Hidden is included so a dot-named temporary file would also show.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"board.ini"_s});
}

void TestIniFile::loadMissingFile() {
  QTemporaryDir dir;
  // A missing file loads as an empty profile, so every read gives its default.
  const IniFile ini = IniFile::load(dir.filePath(u"none.ini"_s));
  QVERIFY(ini.sections().isEmpty());
  QCOMPARE(ini.readInteger(u"S"_s, u"k"_s, 5), 5);
}

void TestIniFile::saveFailures_data() {
  QTest::addColumn<QString>("relative");
  QTest::newRow("missing folder") << u"no/such/folder/board.ini"_s;
  // A folder of this name is made below, so opening it as a file fails.
  QTest::newRow("path is a folder") << u"sub"_s;
}

void TestIniFile::saveFailures() {
  QFETCH(QString, relative);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
  IniFile ini;
  ini.writeString(u"S"_s, u"k"_s, u"v"_s);
  QString error;
  QVERIFY(!ini.save(dir.filePath(relative), &error));
  // The message names the path with native separators.
  QVERIFY2(error.contains(QDir::toNativeSeparators(dir.filePath(relative))), qPrintable(error));
  // The error pointer may be left out.
  QVERIFY(!ini.save(dir.filePath(relative))); // no message wanted
}

void TestIniFile::saveFailureKeepsOldFile() {
  // The disk takes the first bytes and then no more, as a full disk would.
  // A file size limit holds for root too, unlike permissions.
  QTemporaryDir dir;
  const QString path = dir.filePath(u"board.ini"_s);
  const QByteArray old("[Old]\r\nk=1\r\n");
  QVERIFY(writeAll(path, old));
  IniFile ini;
  for (int i = 0; i < 2000; ++i)
    ini.writeString(u"New"_s, u"key"_s + QString::number(i), u"value"_s);
  // Far past the 4096-byte limit set below.
  QVERIFY(ini.serialize().size() > 16384);
  bool saved = true;
  QString error;
  {
    // The block ends the limit before the checks, so reading and listing run under the old limit.
    const FileSizeLimit limit(4096);
    QVERIFY(limit.active());
    saved = ini.save(path, &error);
  }
  QVERIFY(!saved);
  QVERIFY2(error.contains(u"board.ini"_s), qPrintable(error));
  // A failed save must leave the old contents in place.
  QCOMPARE(readAll(path), old);
  // Nothing is left behind but the old file.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"board.ini"_s});
}

// No application object is created; these tests need no event loop.
QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
