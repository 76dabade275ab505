// The board's menus in English, built with the translation the program
// carries: every menu the Japanese board has, item for item, each caption
// translated, no two items of a menu sharing a letter, and the same
// keyboard shortcuts as in Japanese. The language the settings choose is
// the user's own and stays out of the workspace.
#include "JapaneseText.h"
#include "BoardFixture.h"
#include "BoardWindow.h"
#include "ClipController.h"
#include "InterfaceTranslation.h"
#include "MenuNames.h"
#include "MenuState.h"
#include "MenuTable.h"
#include "SettingsDialog.h"
#include "UiFakes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace corkle;

namespace {

struct Item {
  QString name;
  QString caption;
  QKeySequence shortcut;
};

// The letter after a lone '&', lower-cased; null when there is none.
QChar mnemonicOf(const QString &caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != QLatin1Char('&')) continue;
    if (caption.at(i + 1) != QLatin1Char('&')) return caption.at(i + 1).toLower();
    ++i;
  }
  return {};
}

using testtext::holdsJapanese;

// Every menu of the board by object name, each with its own items in order.
QHash<QString, QList<Item>> menusOf(const BoardWindow &form) {
  QHash<QString, QList<Item>> menus;
  for (const QMenu *menu : form.findChildren<QMenu *>()) {
    if (menu->objectName().isEmpty()) continue;
    QList<Item> &items = menus[menu->objectName()];
    for (const QAction *a : menu->actions())
      if (!a->isSeparator()) items << Item{a->objectName(), a->text(), a->shortcut()};
  }
  return menus;
}

std::unique_ptr<BoardWindow> makeBoard(const QString &dir) {
  auto form = std::make_unique<BoardWindow>(
      dir, true,
      BoardWindow::Services{std::make_unique<NoBackground>(), std::make_unique<NoLauncher>(), nullptr});
  // The captions a clip's state gives (its title, the label's frame width).
  for (ClipKind kind : {ClipKind::Memo, ClipKind::Label, ClipKind::Image, ClipKind::Table,
                        ClipKind::EmbeddedDoc, ClipKind::WebPage})
    if (const ClipController *c = form->controllers().of(kind))
      applyMenuState(c->actions(), menuStateFor(*makeClip(kind, 1)));
  return form;
}

} // namespace

class TestEnglish : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase() { installInterfaceLanguage(InterfaceLanguage::Japanese); }
  void menuReadsInEnglish_data();
  void menuReadsInEnglish();
  void settingsKeepTheChoiceOutOfTheWorkspace();
  void preferencesFileLocation_data();
  void preferencesFileLocation();

private:
  QTemporaryDir m_tmp;
  QHash<QString, QList<Item>> m_japanese;
  QHash<QString, QList<Item>> m_english;
};

void TestEnglish::initTestCase() {
  m_japanese = menusOf(*makeBoard(m_tmp.path()));
  QVERIFY(installInterfaceLanguage(InterfaceLanguage::English));
  QCOMPARE(currentInterfaceLanguage(), InterfaceLanguage::English);
  m_english = menusOf(*makeBoard(m_tmp.path()));
  // The menus the board must have, whatever else it builds.
  for (const char *name : {"PopupMain", "PopupTray", "PopupMemo", "PopupEdit", "PopupLabel", "PopupImage",
                           "PopupTable", "PopupOLEContainer", "PopupHTML", "PopupGroup"})
    QVERIFY2(m_japanese.contains(QString::fromLatin1(name)), name);
}

void TestEnglish::menuReadsInEnglish_data() {
  QTest::addColumn<QString>("menu");
  QStringList names = m_japanese.keys();
  names.sort();
  for (const QString &name : names)
    QTest::newRow(qPrintable(name)) << name;
}

void TestEnglish::menuReadsInEnglish() {
  QFETCH(QString, menu);
  const QList<Item> japanese = m_japanese.value(menu);
  const QList<Item> english = m_english.value(menu);
  QCOMPARE(english.size(), japanese.size());
  int japaneseLetters = 0;
  for (const Item &item : japanese)
    if (!mnemonicOf(item.caption).isNull()) ++japaneseLetters;
  // A long menu runs short of letters that its words offer: some of its
  // items go without one. A short menu gives every item its letter.
  const bool roomForAll = japaneseLetters <= 20;
  QHash<QChar, QString> letters;
  for (qsizetype i = 0; i < english.size(); ++i) {
    const Item &en = english.at(i);
    const Item &ja = japanese.at(i);
    const QByteArray where = (menu + QLatin1Char('/') + en.name + QStringLiteral(": ") + en.caption).toUtf8();
    QCOMPARE(en.name, ja.name);
    QVERIFY2(!holdsJapanese(en.caption), where.constData());
    QVERIFY2(!en.caption.contains(QLatin1Char('\t')), where.constData());
    QCOMPARE(en.shortcut, ja.shortcut);
    const QChar letter = mnemonicOf(en.caption);
    if (letter.isNull()) {
      QVERIFY2(!roomForAll || mnemonicOf(ja.caption).isNull(), where.constData());
      continue;
    }
    QVERIFY2(!letters.contains(letter),
             (where + " shares its letter with " + letters.value(letter).toUtf8()).constData());
    letters.insert(letter, en.caption);
  }
}

void TestEnglish::settingsKeepTheChoiceOutOfTheWorkspace() {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  BoardFixture f;
  f.open();
  // Picks the entry with the code in the settings' language box, then OK.
  auto choose = [&f](const QString &code, const QString &shownBefore) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
      auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      ran = true;
      auto *box = dialog->findChild<QComboBox *>(QStringLiteral("Language"));
      QVERIFY(box);
      QCOMPARE(box->currentData().toString(), shownBefore);
      box->setCurrentIndex(box->findData(code));
      QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
      if (dialog->isVisible()) dialog->reject();
    });
    TRIGGER_MENU_ACTION(f.form, menus::Main, mainitems::Settings);
    QVERIFY(ran);
  };
  choose(QStringLiteral("en"), QString());
  QCOMPARE(storedLanguageChoice(), QStringLiteral("en"));
  QCOMPARE(
      QSettings(config.filePath("corkle/corkle.conf"), QSettings::IniFormat).value("Language").toString(),
      QStringLiteral("en"));
  choose(QStringLiteral("ja"), QStringLiteral("en"));
  QCOMPARE(storedLanguageChoice(), QStringLiteral("ja"));
  choose(QString(), QStringLiteral("ja"));
  QCOMPARE(storedLanguageChoice(), QString());
  // What the board saves knows nothing of it.
  f.form->saveNow();
  const QByteArray saved = testfiles::readAll(f.tmp.filePath("Corkle.INI"));
  QVERIFY(!saved.isEmpty());
  QVERIFY(!saved.contains("Language"));
  qunsetenv("XDG_CONFIG_HOME");
}

void TestEnglish::preferencesFileLocation_data() {
  QTest::addColumn<QByteArray>("configHome"); // empty: unset
  QTest::addColumn<QString>("expected");      // "~" is the home folder
  QTest::newRow("absolute") << QByteArray("/somewhere/conf") << "/somewhere/conf/corkle/corkle.conf";
  QTest::newRow("unset") << QByteArray() << "~/.config/corkle/corkle.conf";
  // A relative value is not a configuration folder at all.
  QTest::newRow("relative") << QByteArray("conf") << "~/.config/corkle/corkle.conf";
  QTest::newRow("dot") << QByteArray(".") << "~/.config/corkle/corkle.conf";
}

void TestEnglish::preferencesFileLocation() {
  QFETCH(QByteArray, configHome);
  QFETCH(QString, expected);
  if (configHome.isEmpty())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", configHome);
  const QString path = userPreferencesPath();
  qunsetenv("XDG_CONFIG_HOME");
  if (expected.startsWith(QLatin1Char('~'))) expected = QDir::homePath() + expected.mid(1);
  QCOMPARE(path, expected);
}

QTEST_MAIN(TestEnglish)
#include "tst_english_ui.moc"
