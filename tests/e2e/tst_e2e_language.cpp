// The real board in its user's language: under en_US.UTF-8 its menu reads
// in English, under ja_JP.UTF-8 exactly as the Japanese captions are
// written, and the boards the two save are the same byte for byte. The
// menu is read as a desktop's tray reads it, through the board's
// status-notifier item on a private session bus. The command line names
// the language too, and refuses one the board does not speak.
#include "JapaneseText.h"
#include "E2eHarness.h"
#include "StatusNotifierHost.h"
#include "TestFiles.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <clocale>
#include <memory>
#include <string>

namespace {

using testtext::holdsJapanese;

bool localeUsable(const char *name) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const bool ok = std::setlocale(LC_ALL, name) != nullptr;
  std::setlocale(LC_ALL, before.c_str());
  return ok;
}

} // namespace

class TestE2eLanguage : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase() { m_host.stop(); }
  void menuFollowsTheLocaleAndTheSavedBoardDoesNot();
  void commandLineNamesTheLanguage();

private:
  // Makes the locales the system lacks with localedef, into a folder of the
  // test's own; the boards find them through LOCPATH.
  bool makeLocales(const QStringList &names);
  // Starts a board on an empty workspace under the locale, reads its menu,
  // quits it from the menu (which saves) and returns the saved file.
  QByteArray boardSavedUnder(const QString &locale, QStringList *captions);

  std::unique_ptr<XServer> m_x;
  StatusNotifierHost m_host;
  QTemporaryDir m_locales;
  bool m_madeLocales = false;
  QTemporaryDir m_work;
};

bool TestE2eLanguage::makeLocales(const QStringList &names) {
  QStringList missing;
  for (const QString &name : names)
    if (!localeUsable(name.toLatin1().constData())) missing << name;
  if (missing.isEmpty()) return true;
  const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
  if (localedef.isEmpty()) return false;
  for (const QString &name : missing) {
    QProcess p;
    p.start(localedef, {QStringLiteral("-i"), name.section(QLatin1Char('.'), 0, 0), QStringLiteral("-f"),
                        QStringLiteral("UTF-8"), m_locales.filePath(name)});
    p.waitForFinished(120000);
  }
  // Set once all are made: the C library remembers a locale it did not find
  // under the same LOCPATH.
  qputenv("LOCPATH", m_locales.path().toLocal8Bit());
  m_madeLocales = true;
  for (const QString &name : missing)
    if (!localeUsable(name.toLatin1().constData())) return false;
  return true;
}

void TestE2eLanguage::initTestCase() {
  QVERIFY2(makeLocales({QStringLiteral("en_US.UTF-8"), QStringLiteral("ja_JP.UTF-8")}),
           "en_US.UTF-8 or ja_JP.UTF-8 is missing and localedef could not make it (package locales)");
  m_x = std::make_unique<XServer>();
  QVERIFY2(m_x->ok(), "Xvfb did not start");
  QVERIFY2(m_host.start(), "dbus-daemon is missing (scripts/install-deps.sh test installs it)");
  QVERIFY(m_host.watch());
}

QByteArray TestE2eLanguage::boardSavedUnder(const QString &locale, QStringList *captions) {
  // The same folder each time: the saved file may name where it lies.
  const QString ws = m_work.filePath(QStringLiteral("board"));
  QDir(ws).removeRecursively();
  QDir().mkpath(ws);
  auto fail = [captions](const char *why) {
    captions->prepend(QString::fromUtf8(why));
    return QByteArray();
  };
  QTemporaryDir config; // no language chosen in the settings
  Board board(*m_x, ws);
  board.letLocaleChooseLanguage();
  for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
    board.unsetEnv(QString::fromLatin1(name));
  board.setEnv(QStringLiteral("LANG"), locale);
  board.setEnv(QStringLiteral("XDG_CONFIG_HOME"), config.path());
  board.setEnv(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_host.busAddress());
  if (m_madeLocales) board.setEnv(QStringLiteral("LOCPATH"), m_locales.path());
  m_host.forgetItem();
  if (!board.start() || board.waitForWindow().isEmpty()) return fail("no board window");
  if (!waitUntil([&] { return m_host.itemRegistered(); })) return fail("no status-notifier item");
  // While the board shows, its item offers the board's own menu.
  QList<TrayMenuEntry> menu;
  waitUntil([&] { return (menu = m_host.itemMenu()).size() > 10; });
  captions->clear();
  int quit = -1;
  for (const TrayMenuEntry &e : menu) {
    *captions << withoutMnemonic(e.label);
    // "終了(&X)", the item that saves and ends.
    if (captions->last() == QLatin1String("Quit") || captions->last() == QStringLiteral("終了(X)"))
      quit = e.id;
  }
  if (quit < 0) return fail("no quit item in the menu");
  m_host.click(quit);
  // It may have ended already while the click's answer was awaited.
  if (board.process().state() != QProcess::NotRunning && !board.process().waitForFinished(15000))
    return fail("the board did not end");
  if (board.process().exitStatus() != QProcess::NormalExit || board.process().exitCode() != 0)
    return fail(
        qPrintable(QStringLiteral("the board ended with %1 (%2)")
                       .arg(board.process().exitCode())
                       .arg(board.process().exitStatus() == QProcess::CrashExit ? "crashed" : "exited")));
  return testfiles::readAll(ws + QStringLiteral("/Corkle.INI"));
}

void TestE2eLanguage::menuFollowsTheLocaleAndTheSavedBoardDoesNot() {
  QStringList english;
  const QByteArray savedInEnglish = boardSavedUnder(QStringLiteral("en_US.UTF-8"), &english);
  QVERIFY2(!savedInEnglish.isEmpty(), qPrintable(english.join(QLatin1Char('|'))));
  QVERIFY2(english.contains(QStringLiteral("Save now")), qPrintable(english.join(QLatin1Char('|'))));
  for (const QString &caption : english)
    QVERIFY2(!holdsJapanese(caption), qPrintable(caption));

  QStringList japanese;
  const QByteArray savedInJapanese = boardSavedUnder(QStringLiteral("ja_JP.UTF-8"), &japanese);
  QVERIFY2(!savedInJapanese.isEmpty(), qPrintable(japanese.join(QLatin1Char('|'))));
  for (const char *caption : {"現在のデータを保存(&S)", "テキストデータ貼り付け(&M)", "保存をせずに終了(Q)"})
    QVERIFY2(japanese.contains(withoutMnemonic(QString::fromUtf8(caption))), caption);
  QCOMPARE(japanese.size(), english.size());

  QCOMPARE(savedInEnglish, savedInJapanese);
}

void TestE2eLanguage::commandLineNamesTheLanguage() {
  // Answered before any window: no display is needed.
  auto run = [](const QStringList &args, QByteArray *out) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(corkleBinary(), args);
    if (!p.waitForFinished(20000)) return -1;
    *out = p.readAllStandardOutput() + p.readAllStandardError();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  };
  QByteArray out;
  QCOMPARE(run({QStringLiteral("--help")}, &out), 0);
  QVERIFY2(out.contains("--language <LANG>"), out.constData());
  // A language the board does not speak is a bad argument, like the others.
  for (const char *bad : {"de", "EN", "japanese", ""}) {
    QCOMPARE(run({QStringLiteral("--language"), QString::fromLatin1(bad), QStringLiteral("--version")}, &out),
             2);
    QVERIFY2(out.contains("--language takes ja or en"), out.constData());
  }
  QCOMPARE(run({QStringLiteral("--language=en"), QStringLiteral("--version")}, &out), 0);
  QVERIFY2(out.startsWith("Corkle "), out.constData());
}

QTEST_GUILESS_MAIN(TestE2eLanguage)
#include "tst_e2e_language.moc"
