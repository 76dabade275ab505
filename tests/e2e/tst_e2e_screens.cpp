// The real board on a screen whose size changes: Xephyr, which can change
// its size, runs inside the test's Xvfb and the board runs on it. The board
// fits the new screen less its margins; a clip beyond the new edge shows
// inside it, while the file keeps the place the user gave it.
#include "E2eHarness.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <csignal>
#include <unistd.h>

namespace {

using testfiles::readAll;

// The memo lies at (999, 599), 150 x 100 (a place a save keeps as it is): inside a 1280 x 800
// screen, beyond the edge of a 1024 x 768 one.
void writeBoard(const QString &dir) {
  QVERIFY(testfiles::writeBytes(dir + "/Corkle.INI", "[General]\r\nVersion=0.96\r\nMemoNum=1\r\n"
                                                     "[Memo1]\r\nLeft=999\r\nTop=599\r\nWidth=150\r\n"
                                                     "Height=100\r\nLayer=1\r\n"));
  QVERIFY(testfiles::writeBytes(dir + "/LocalDoc/Memo1.TXT", "memo\r\n"));
}

} // namespace

class TestE2eScreens : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void boardFollowsTheScreenSizeAndKeepsClipPlaces();

private:
  QProcessEnvironment innerEnvironment() const {
    QProcessEnvironment env = m_outer->environment();
    env.insert(QStringLiteral("DISPLAY"), m_inner);
    return env;
  }
  // Runs a tool on the resizable screen.
  QString run(const QString &program, const QStringList &args) const {
    QProcess p;
    p.setProcessEnvironment(innerEnvironment());
    p.start(program, args);
    if (!p.waitForFinished(5000)) {
      p.kill();
      p.waitForFinished();
      return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  QRect geometry(const QString &win) const;
  // The colour on the resizable screen at a point.
  QRgb pixelAt(const QPoint &p) const;

  std::unique_ptr<XServer> m_outer;
  QProcess m_xephyr;
  QString m_inner;
};

void TestE2eScreens::initTestCase() {
  m_outer = std::make_unique<XServer>();
  QVERIFY2(m_outer->ok(), "Xvfb did not start");
  m_xephyr.setProcessEnvironment(m_outer->environment());
  for (int n = 600 + getpid() % 300; n < 1000 && m_inner.isEmpty(); ++n) {
    if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
    m_xephyr.start(QStringLiteral("Xephyr"), {QStringLiteral(":%1").arg(n), "-resizeable", "-screen",
                                              "1280x800", "-nolisten", "tcp", "-noreset"});
    QVERIFY2(m_xephyr.waitForStarted(), "Xephyr is missing (scripts/install-deps.sh test installs it)");
    m_inner = QStringLiteral(":%1").arg(n);
    if (!waitUntil([&] { return !run(QStringLiteral("xdpyinfo"), {}).isEmpty(); }, 5000)) {
      m_xephyr.kill();
      m_xephyr.waitForFinished();
      m_inner.clear();
    }
  }
  QVERIFY2(!m_inner.isEmpty(), "Xephyr did not start");
}

void TestE2eScreens::cleanupTestCase() {
  m_xephyr.terminate();
  m_xephyr.waitForFinished(3000);
}

QRect TestE2eScreens::geometry(const QString &win) const {
  const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), win});
  auto value = [&info](const char *label) {
    const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
    return re.match(info).captured(1).toInt();
  };
  return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
               value("Height"));
}

QRgb TestE2eScreens::pixelAt(const QPoint &p) const {
  QProcess shot;
  shot.setProcessEnvironment(innerEnvironment());
  shot.start(QStringLiteral("import"), {"-window", "root", "png:-"});
  if (!shot.waitForFinished(10000)) return 0;
  return QImage::fromData(shot.readAllStandardOutput(), "PNG").pixel(p);
}

void TestE2eScreens::boardFollowsTheScreenSizeAndKeepsClipPlaces() {
  QTemporaryDir ws;
  writeBoard(ws.path());
  QProcess board;
  QProcessEnvironment env = innerEnvironment();
  env.insert(QStringLiteral("CORKLE_STARTUP_PROBE"), QStringLiteral("1"));
  board.setProcessEnvironment(env);
  board.start(corkleBinary(), {QStringLiteral("--workspace"), ws.path()});
  QByteArray out;
  QVERIFY(waitUntil([&] { return (out += board.readAllStandardOutput()).contains("first-paint\n"); }, 15000));
  QString win;
  QVERIFY(waitUntil([&] {
    for (const QString &id : run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Corkle$"})
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      if (geometry(id).width() > 100) win = id;
    return !win.isEmpty();
  }));
  QCOMPARE(geometry(win), QRect(80, 0, 1200, 800));
  const QRgb background = pixelAt(QPoint(500, 300));
  QVERIFY(pixelAt(QPoint(80 + 1000 + 75, 650)) != background);

  // A smaller screen: the board fits it at once, the memo shows inside the
  // new right edge, and a save keeps its place.
  run(QStringLiteral("xrandr"), {"-s", "1024x768"});
  QVERIFY(waitUntil([&] { return geometry(win) == QRect(80, 0, 944, 768); }, 3000));
  QVERIFY(waitUntil([&] { return pixelAt(QPoint(80 + 794 + 75, 650)) != background; }, 3000));
  const QString ini = ws.filePath(QStringLiteral("Corkle.INI"));
  const QByteArray before = readAll(ini);
  run(QStringLiteral("xdotool"), {"mousemove", "500", "300", "click", "1"});
  run(QStringLiteral("xdotool"), {"key", "ctrl+s"});
  QVERIFY(waitForFileChange(ini, before));
  QCOMPARE(keyOf(readAll(ini), QStringLiteral("Memo1"), QStringLiteral("Left")), QStringLiteral("999"));
  QCOMPARE(keyOf(readAll(ini), QStringLiteral("Memo1"), QStringLiteral("Top")), QStringLiteral("599"));

  // A larger screen again: the memo shows at its own place.
  run(QStringLiteral("xrandr"), {"-s", "1280x1024"});
  QVERIFY(waitUntil([&] { return geometry(win) == QRect(80, 0, 1200, 1024); }, 3000));
  QVERIFY(waitUntil([&] { return pixelAt(QPoint(80 + 1000 + 75, 650)) != background; }, 3000));
  QVERIFY(pixelAt(QPoint(80 + 794 + 20, 650)) == background);

  ::kill(static_cast<pid_t>(board.processId()), SIGTERM);
  QVERIFY(board.waitForFinished(15000));
  QCOMPARE(keyOf(readAll(ini), QStringLiteral("Memo1"), QStringLiteral("Left")), QStringLiteral("999"));
}

QTEST_GUILESS_MAIN(TestE2eScreens)
#include "tst_e2e_screens.moc"
