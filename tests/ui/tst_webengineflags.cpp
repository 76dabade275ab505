// The flags the board hands the web engine: the user's own stay as they
// were, and the renderer limit comes once.
#include "WebEngineLoader.h"

#include <QTest>

using namespace corkle;

class TestWebEngineFlags : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void flags_data();
  void flags();
  void addedOnceWhenHandedOn();
};

void TestWebEngineFlags::flags_data() {
  QTest::addColumn<QByteArray>("user");
  QTest::addColumn<QByteArray>("expected");
  QTest::newRow("none") << QByteArray() << QByteArray("--renderer-process-limit=1");
  QTest::newRow("user's flags kept in front")
      << QByteArray("--enable-logging --v=1")
      << QByteArray("--enable-logging --v=1 --renderer-process-limit=1");
  QTest::newRow("trailing blank kept")
      << QByteArray("--disable-gpu ") << QByteArray("--disable-gpu --renderer-process-limit=1");
  QTest::newRow("user's own limit wins") << QByteArray("--renderer-process-limit=4 --disable-gpu")
                                         << QByteArray("--renderer-process-limit=4 --disable-gpu");
  QTest::newRow("single dash limit") << QByteArray("-renderer-process-limit=3")
                                     << QByteArray("-renderer-process-limit=3");
  QTest::newRow("similar name is another flag")
      << QByteArray("--renderer-process-limit-x=2")
      << QByteArray("--renderer-process-limit-x=2 --renderer-process-limit=1");
}

void TestWebEngineFlags::flags() {
  QFETCH(QByteArray, user);
  QFETCH(QByteArray, expected);
  QCOMPARE(webEngineFlags(user), expected);
}

// A board started by a board (a link that runs the program) finds the flags
// its parent set: they do not grow.
void TestWebEngineFlags::addedOnceWhenHandedOn() {
  const QByteArray once = webEngineFlags("--enable-logging");
  QCOMPARE(webEngineFlags(once), once);
  QCOMPARE(once.count("renderer-process-limit"), 1);
}

QTEST_GUILESS_MAIN(TestWebEngineFlags)
#include "tst_webengineflags.moc"
