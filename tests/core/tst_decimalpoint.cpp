// Numbers in files under a decimal-comma locale (de_DE.UTF-8, as the
// program runs it: the C library's numbers and Qt's default locale both
// German). Files hold "." whatever the locale, and the "," that boards
// writing through the locale left behind is still read.
#include "AttributePaste.h"
#include "AttributeText.h"
#include "Board.h"
#include "GermanLocale.h"
#include "IniFile.h"
#include "Settings.h"
#include "TestFiles.h"
#include "TextCodec.h"
#include "Workspace.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>
#include <cstdio>

using namespace corkle;

namespace {

using testfiles::readAll;

// A picture drawn at 1.5 times its width and half its height.
const char *kPictureBoard = "[General]\r\nImageNum=1\r\n"
                            "[Image1]\r\nType=BMP\r\nLeft=0\r\nTop=0\r\nWidth=100\r\nHeight=80\r\n"
                            "Ratio=%1\r\nRatioY=%2\r\nAspect=Free\r\n";

// Each load gets the same screen size, so both loads in a test start from the same board.
std::unique_ptr<BoardModel> loaded(const WorkspacePaths &paths) {
  auto b = std::make_unique<BoardModel>();
  b->screen = {1280, 800};
  loadWorkspace(*b, paths);
  return b;
}

// An empty QSize when Image1 is missing makes a failed load fail the size comparison instead of
// dereferencing null.
QSize shownSize(const BoardModel &b) {
  const auto *img = b.clipAs<ImageRecord>("Image1");
  return img ? QSize(img->width, img->height) : QSize();
}

} // namespace

class TestDecimalPoint : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void fileNumbers_data();
  void fileNumbers();
  void saveAndLoadKeepThePoint_data();
  void saveAndLoadKeepThePoint();
  void attributeCopyPastesBack();

private:
  std::unique_ptr<testlocale::GermanLocale> m_german;
};

void TestDecimalPoint::initTestCase() {
  m_german = std::make_unique<testlocale::GermanLocale>();
  // The test is skipped only when localedef is missing; any other failure to build the German
  // locale is an error.
  if (m_german->localedefMissing()) QSKIP(qPrintable(m_german->why()));
  QVERIFY2(m_german->ok(), qPrintable(m_german->why()));
  QVERIFY(std::setlocale(LC_ALL, testlocale::kGerman));
  QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
  // The locale really writes a comma: the tests below mean something.
  char buf[16];
  // A "1,5" result proves that printf-style output writes a comma, so a point in the saved files
  // comes from the code under test and not from the locale.
  std::snprintf(buf, sizeof buf, "%.1f", 1.5);
  QCOMPARE(QByteArray(buf), QByteArray("1,5"));
}

void TestDecimalPoint::cleanupTestCase() {
  // Both the C library and Qt go back to the C locale so later tests see a point again.
  std::setlocale(LC_ALL, "C");
  QLocale::setDefault(QLocale::c());
}

void TestDecimalPoint::fileNumbers_data() {
  QTest::addColumn<QString>("text");
  // Every expected number is non-negative, so -1 can safely mark text that must not parse.
  QTest::addColumn<double>("value"); // -1: no number
  QTest::newRow("written") << " 1.50000000000000E+0000" << 1.5;
  QTest::newRow("plain") << "2.5" << 2.5;
  QTest::newRow("whole") << "3" << 3.0;
  // A single comma is read as the decimal point; two commas, or a comma mixed with a point, give
  // no number.
  QTest::newRow("decimal comma of an older board") << " 1,50000000000000E+0000" << 1.5;
  QTest::newRow("short decimal comma") << "0,25" << 0.25;
  QTest::newRow("two commas") << "1,5,0" << -1.0;
  QTest::newRow("comma and point") << "1,000.5" << -1.0;
  QTest::newRow("comma alone") << "," << -1.0;
  QTest::newRow("word") << "abc" << -1.0;
}

void TestDecimalPoint::fileNumbers() {
  QFETCH(QString, text);
  QFETCH(double, value);
  const std::optional<double> parsed = parseFileNumber(text);
  if (value < 0)
    QVERIFY(!parsed);
  else
    QCOMPARE(parsed, std::optional<double>(value));
}

void TestDecimalPoint::saveAndLoadKeepThePoint_data() {
  QTest::addColumn<QString>("ratio");
  QTest::addColumn<QString>("ratioY");
  QTest::newRow("written with a point") << " 1.50000000000000E+0000"
                                        << " 5.00000000000000E-0001";
  QTest::newRow("written through a German locale") << " 1,50000000000000E+0000"
                                                   << " 5,00000000000000E-0001";
}

void TestDecimalPoint::saveAndLoadKeepThePoint() {
  QFETCH(QString, ratio);
  QFETCH(QString, ratioY);
  QTemporaryDir tmp;
  const WorkspacePaths paths{tmp.path()};
  // Width 100 and height 80 at ratios 1.5 and 0.5 must be shown as 150 by 40, whichever separator
  // the ratios were written with.
  QVERIFY(testfiles::writeBytes(tmp.filePath("Corkle.INI"),
                                QString::fromLatin1(kPictureBoard).arg(ratio, ratioY).toLatin1()));
  // The picture file is written too, so the image clip has its data when the board loads.
  QVERIFY(testfiles::writeBytes(tmp.filePath("LocalDoc/Image1.BMP"), "BMbytes"));
  auto b = loaded(paths);
  QCOMPARE(shownSize(*b), QSize(150, 40));
  QVERIFY(saveWorkspace(*b, paths).ok);
  const QByteArray saved = readAll(tmp.filePath("Corkle.INI"));
  // Saving always writes the point form, so a board read with commas comes back with points.
  QVERIFY2(saved.contains("\r\nRatio= 1.50000000000000E+0000\r\n"), saved.constData());
  QVERIFY2(saved.contains("\r\nRatioY= 5.00000000000000E-0001\r\n"), saved.constData());
  // The next start draws the picture as before.
  auto again = loaded(paths);
  QCOMPARE(shownSize(*again), QSize(150, 40));
}

void TestDecimalPoint::attributeCopyPastesBack() {
  BoardModel board;
  auto from = makeClip(ClipKind::Image, 1);
  auto &source = static_cast<ImageRecord &>(*from);
  source.naturalWidth = 100, source.naturalHeight = 80;
  source.width = 150, source.height = 40;
  source.keepAspect = false;
  // The scales alone: the picture takes its size from them and nothing else.
  const QString text = buildAttributeText(*from, {Attribute::ScaleX, Attribute::ScaleY});
  // A horizontal scale of 150 percent is written with a point even under the German locale.
  QVERIFY2(text.contains(QStringLiteral("= 1.50000000000000E+0002")), qPrintable(text));
  QVERIFY2(!text.contains(QLatin1Char(',')), qPrintable(text));

  auto to = makeClip(ClipKind::Image, 2);
  auto &target = static_cast<ImageRecord &>(*to);
  target.naturalWidth = 100, target.naturalHeight = 80;
  target.width = 100, target.height = 80;
  target.keepAspect = false;
  const PasteOutcome out = pasteAttributes(board, *to, text);
  QVERIFY(out.isAttributeText);
  QCOMPARE(QSize(target.width, target.height), QSize(150, 40));

  // A copy made by an older board under the same locale pastes too.
  QString older = text;
  // Every point is turned into a comma to build the copy an older board would have made; the paste
  // below must still give 150 by 40.
  older.replace(QLatin1Char('.'), QLatin1Char(','));
  target.width = 100, target.height = 80;
  pasteAttributes(board, *to, older);
  QCOMPARE(QSize(target.width, target.height), QSize(150, 40));
}

QTEST_GUILESS_MAIN(TestDecimalPoint)
#include "tst_decimalpoint.moc"
