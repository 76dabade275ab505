// Labels, pictures and tables on the real board under Xvfb: how they look
// in a screenshot, and that two saves in a row write the same board.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <csignal>

namespace {

// QVERIFY returns only from this helper, so a failed write fails the test while writeBoard still
// goes on to the next file.
void writeBytes(const QString &path, const QByteArray &bytes) {
  QVERIFY(testfiles::writeBytes(path, bytes));
}

using testfiles::readAll;

// CORKLE_TEST_DATA_DIR is a string literal pasted in front of the fixture's name at compile time.
QByteArray fixture(const char *name) {
  return readAll(QStringLiteral(CORKLE_TEST_DATA_DIR "/") + QLatin1String(name));
}

// ImageNum=4 but no [Image2] section is written, so the first save must renumber Image3 and Image4
// and rename their files.
void writeBoard(const QString &dir) {
  QImage pixels(120, 80, QImage::Format_RGB32);
  pixels.fill(QColor(255, 165, 0));
  QByteArray bmp;
  {
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    pixels.save(&buffer, "BMP");
  }
  writeBytes(dir + "/LocalDoc/Image1.BMP", bmp);
  writeBytes(dir + "/LocalDoc/Image3.WMF", fixture("sample.wmf"));
  writeBytes(dir + "/LocalDoc/Image4.EMF", fixture("sample.emf"));
  writeBytes(dir + "/LocalDoc/Label1.TXT", "Launcher\r\nbutton");
  writeBytes(dir + "/LocalDoc/Label2.TXT", QByteArray::fromHex("899a8c5e")); // 凹型
  writeBytes(dir + "/LocalDoc/Label3.TXT", "over a picture");
  writeBytes(dir + "/LocalDoc/Label4.TXT", "no frame");
  // Table1 has a header row plus three data rows, one with a quoted field holding a comma, which
  // the save must keep quoted.
  writeBytes(dir + "/LocalDoc/Table1.CSV", QByteArray::fromHex("96bc914f2c8fea8f8a") +
                                               "\r\nTokyo,Japan\r\nParis,\"Ile, France\"\r\nRome,Italy\r\n");
  // Label1's Color 6579300 is 0x646464, the grey (100, 100, 100) the screenshot checks.
  const QByteArray ini =
      "[General]\r\nVersion=0.96\r\nLabelNum=4\r\nImageNum=4\r\nTableNum=1\r\n"
      "[Window]\r\nGridEnable=0\r\n"
      "[Label1]\r\nLeft=120\r\nTop=40\r\nWidth=160\r\nHeight=48\r\nColor=6579300\r\nStyle=Raised\r\n"
      "BenelWidth=1\r\nAlignment=1\r\nLayout=1\r\n"
      "[Label2]\r\nLeft=320\r\nTop=40\r\nWidth=160\r\nHeight=48\r\nStyle=Lowered\r\nBenelWidth=3\r\n"
      "[Label3]\r\nLeft=520\r\nTop=60\r\nWidth=120\r\nHeight=40\r\nTransparent=1\r\nBenelWidth=2\r\n"
      "[Label4]\r\nLeft=720\r\nTop=40\r\nWidth=120\r\nHeight=40\r\nBenelWidth=0\r\n"
      "[Image1]\r\nType=BMP\r\nLeft=500\r\nTop=40\r\nWidth=120\r\nHeight=80\r\n"
      "[Image3]\r\nType=WMF\r\nLeft=320\r\nTop=150\r\nWidth=100\r\nHeight=100\r\nRatio=2\r\nRatioY=2\r\n"
      "[Image4]\r\nType=EMF\r\nLeft=560\r\nTop=150\r\nWidth=100\r\nHeight=100\r\n"
      "[Table1]\r\nLeft=120\r\nTop=400\r\nWidth=400\r\nHeight=150\r\nColCount=2\r\nRowCount=3\r\n"
      "FixedRows=1\r\n";
  writeBytes(dir + "/Corkle.INI", ini);
}

} // namespace

class TestE2eClips : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase() {
    m_x = std::make_unique<XServer>();
    QVERIFY2(m_x->ok(), "Xvfb did not start");
  }
  void clipsLookRightAndSaveTheSameTwice();

private:
  std::unique_ptr<XServer> m_x;
};

void TestE2eClips::clipsLookRightAndSaveTheSameTwice() {
  QTemporaryDir ws;
  writeBoard(ws.path());
  {
    Board board(*m_x, ws.path());
    QVERIFY(board.start());
    QVERIFY(board.waitForFirstPaint());
    // Shots until the label's frame, drawn last, is on the screen.
    const QString shotPath = ws.filePath("shot.png");
    QImage shot;
    // The result of waitUntil is not checked here; a shot that never came is caught by the
    // QVERIFY2 below, and a wrong frame by the QCOMPAREs.
    waitUntil([&] {
      m_x->run("import", {"-window", "root", shotPath}, 15000);
      shot = QImage(shotPath);
      return !shot.isNull() && QColor(shot.pixel(280, 87)) == QColor(50, 50, 50);
    });
    QVERIFY2(!shot.isNull(), "no screenshot");
    // Label1 at client (120, 40), 160 x 48, on a board 80 pixels from the
    // left: its frame over the grey (100, 100, 100) label.
    QCOMPARE(QColor(shot.pixel(280, 40)), QColor(177, 177, 177));
    // Label1 spans screen x 80+120 = 200 to 200+160-1 = 359 and y 40 to 40+48-1 = 87, so the top
    // and left edges are light and the bottom and right dark.
    QCOMPARE(QColor(shot.pixel(200, 60)), QColor(177, 177, 177));
    QCOMPARE(QColor(shot.pixel(280, 87)), QColor(50, 50, 50));
    QCOMPARE(QColor(shot.pixel(359, 60)), QColor(50, 50, 50));
    QCOMPARE(QColor(shot.pixel(220, 80)), QColor(100, 100, 100));
    // The metafiles: red inside their rectangles.
    QCOMPARE(QColor(shot.pixel(80 + 320 + 100, 150 + 100)), QColor(255, 0, 0));
    QCOMPARE(QColor(shot.pixel(80 + 560 + 50, 150 + 50)), QColor(255, 0, 0));
    QCOMPARE(board.terminate(SIGTERM), 0);
  }
  const QByteArray firstIni = readAll(ws.filePath("Corkle.INI"));
  const QByteArray firstCsv = readAll(ws.filePath("LocalDoc/Table1.CSV"));
  // Label2 had no Transparent key, yet the save writes Transparent=0.
  QVERIFY(firstIni.contains("[Label2]\r\nLeft=320\r\nTop=40\r\nWidth=160\r\nHeight=48\r\nTransparent=0\r\n"));
  QVERIFY(firstIni.contains("Style=Lowered\r\nBenelWidth=3\r\n"));
  // No Image2 at all: the metafiles move down one number, their files with them.
  QVERIFY(firstIni.contains("[Image2]\r\nType=WMF\r\nLeft=320\r\nTop=150\r\nWidth=100\r\nHeight=100\r\n"
                            "Ratio= 2.00000000000000E+0000\r\nRatioY= 2.00000000000000E+0000\r\n"));
  // RowCount comes back as 4, the line count of Table1.CSV, not the 3 the INI gave.
  QVERIFY(firstIni.contains("ColCount=2\r\nRowCount=4\r\nFixedCols=0\r\nFixedRows=1\r\n"));
  QCOMPARE(firstCsv, QByteArray::fromHex("96bc914f2c8fea8f8a") +
                         "\r\nTokyo,Japan\r\nParis,\"Ile, France\"\r\nRome,Italy\r\n");
  QCOMPARE(readAll(ws.filePath("LocalDoc/Label1.TXT")), QByteArray("Launcher\r\nbutton"));
  QCOMPARE(readAll(ws.filePath("LocalDoc/Image2.WMF")), fixture("sample.wmf"));
  QCOMPARE(readAll(ws.filePath("LocalDoc/Image3.EMF")), fixture("sample.emf"));
  // After the renumbering no file is left under the old Image4 name.
  QVERIFY(!QFile::exists(ws.filePath("LocalDoc/Image4.EMF")));
  {
    // The second run only waits for the window before terminating, then the saved INI and CSV must
    // match the first save byte for byte.
    Board board(*m_x, ws.path());
    QVERIFY(board.start());
    QVERIFY(!board.waitForWindow().isEmpty());
    QCOMPARE(board.terminate(SIGTERM), 0);
  }
  QCOMPARE(readAll(ws.filePath("Corkle.INI")), firstIni);
  QCOMPARE(readAll(ws.filePath("LocalDoc/Table1.CSV")), firstCsv);
}

// The test process itself shows no window; the board runs as its own process on the Xvfb display.
QTEST_GUILESS_MAIN(TestE2eClips)
#include "tst_e2e_clips.moc"
