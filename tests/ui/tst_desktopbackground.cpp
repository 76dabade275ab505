// The user's wallpaper as the desktop's settings tools report it, with
// stand-in tools first on PATH.
#include "DesktopBackground.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace corkle;
using namespace Qt::StringLiterals;

class TestDesktopBackground : public QObject {
  Q_OBJECT
private slots:
  void init();
  void cleanup();
  void gnomeSettings_data();
  void gnomeSettings();
  void slowToolIsStopped();
  void findingRunsWhileTheCallerWorks();

private:
  void writeTool(const QString &name, const QByteArray &script);
  std::unique_ptr<QTemporaryDir> m_bin;
  QByteArray m_oldPath;
};

void TestDesktopBackground::init() {
  m_bin = std::make_unique<QTemporaryDir>();
  QVERIFY(m_bin->isValid());
  QFile picture(m_bin->filePath(u"wall.png"_s));
  QVERIFY(picture.open(QIODevice::WriteOnly));
  m_oldPath = qgetenv("PATH");
  // Only the stand-ins and the shell they need.
  qputenv("PATH", QFile::encodeName(m_bin->path()) + ":/usr/bin:/bin");
}

void TestDesktopBackground::cleanup() {
  qputenv("PATH", m_oldPath);
  m_bin.reset();
}

void TestDesktopBackground::writeTool(const QString &name, const QByteArray &script) {
  QFile tool(m_bin->filePath(name));
  QVERIFY(tool.open(QIODevice::WriteOnly));
  tool.write("#!/bin/sh\n" + script);
  tool.close();
  QVERIFY(tool.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

void TestDesktopBackground::gnomeSettings_data() {
  QTest::addColumn<QByteArray>("gsettings");
  QTest::addColumn<QByteArray>("xfconf");
  QTest::addColumn<bool>("found");
  QTest::addColumn<bool>("tiled");
  const QByteArray both = "case \"$3\" in\n"
                          "  picture-uri) echo \"'file://$(dirname \"$0\")/wall.png'\" ;;\n"
                          "  picture-options) echo \"'%1'\" ;;\n"
                          "esac\n";
  QTest::newRow("tiled") << QByteArray(both).replace("%1", "wallpaper") << QByteArray() << true << true;
  QTest::newRow("zoomed") << QByteArray(both).replace("%1", "zoom") << QByteArray() << true << false;
  QTest::newRow("a picture that is gone")
      << QByteArray("echo \"'file:///nowhere/gone.png'\"\n") << QByteArray() << false << false;
  // The schema is missing: a message on the error stream and a failure.
  QTest::newRow("failing tool, Xfce has it")
      << QByteArray("echo 'No such schema' >&2\nexit 1\n") << QByteArray("echo \"$(dirname \"$0\")/wall.png\"\n")
      << true << false;
  QTest::newRow("no tools") << QByteArray() << QByteArray() << false << false;
}

void TestDesktopBackground::gnomeSettings() {
  QFETCH(QByteArray, gsettings);
  QFETCH(QByteArray, xfconf);
  QFETCH(bool, found);
  QFETCH(bool, tiled);
  if (!gsettings.isEmpty()) writeTool(u"gsettings"_s, gsettings);
  if (!xfconf.isEmpty()) writeTool(u"xfconf-query"_s, xfconf);
  // Without stand-ins, nothing else is found either.
  if (gsettings.isEmpty() && xfconf.isEmpty()) qputenv("PATH", QFile::encodeName(m_bin->path()));
  auto background = makeDesktopBackground();
  QCOMPARE(background->wallpaper(), found ? m_bin->filePath(u"wall.png"_s) : QString());
  QCOMPARE(background->tiled(), tiled);
}

// A tool that never answers is stopped, and the board starts without a
// wallpaper instead of waiting for it.
void TestDesktopBackground::slowToolIsStopped() {
  writeTool(u"gsettings"_s, "sleep 30\n");
  QElapsedTimer clock;
  clock.start();
  auto background = makeDesktopBackground();
  QCOMPARE(background->wallpaper(), QString());
  QVERIFY2(clock.elapsed() < 10000, "the query was not stopped");
}

// The board asks before it loads and takes the answer when it shows: the
// asking returns at once, and the answer is the one a plain call gives.
void TestDesktopBackground::findingRunsWhileTheCallerWorks() {
  writeTool(u"gsettings"_s, "sleep 0.5\n"
                            "case \"$3\" in\n"
                            "  picture-uri) echo \"'file://$(dirname \"$0\")/wall.png'\" ;;\n"
                            "  picture-options) echo \"'wallpaper'\" ;;\n"
                            "esac\n");
  auto background = makeDesktopBackground();
  QElapsedTimer clock;
  clock.start();
  background->startFinding();
  background->startFinding(); // once is enough
  QVERIFY2(clock.elapsed() < 400, "the caller waited for the tool");
  QCOMPARE(background->wallpaper(), m_bin->filePath(u"wall.png"_s));
  QVERIFY(background->tiled());
  // Asked once: the answer stays.
  QFile::remove(m_bin->filePath(u"gsettings"_s));
  QCOMPARE(background->wallpaper(), m_bin->filePath(u"wall.png"_s));

  // Let go while still asking: the tool is waited for, not left behind.
  auto early = makeDesktopBackground();
  early->startFinding();
  early.reset();
}

QTEST_GUILESS_MAIN(TestDesktopBackground)
#include "tst_desktopbackground.moc"
