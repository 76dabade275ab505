// The settings dialog on the real board (offscreen): applied settings move
// the board, its timer and its virtual desktop and are saved; cancel keeps
// everything; the tray puts the board away and brings it back.
#include "Autostart.h"
#include "BoardAccess.h"
#include "BoardFixture.h"
#include "BoardTray.h"
#include "BoardWindow.h"
#include "CommandDispatcher.h"
#include "IniFile.h"
#include "MenuNames.h"
#include "SettingsDialog.h"
#include "TestFiles.h"
#include "UiFakes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace corkle;

namespace {

const char *kBoard = "[General]\r\nMemoNum=1\r\n[Window]\r\nGridEnable=0\r\n"
                     "[Memo1]\r\nLeft=103\r\nTop=79\r\nWidth=200\r\nHeight=100\r\nLayer=4\r\n";

struct Fixture : BoardFixture {
  FakeTrayIcon *tray = nullptr;
  RecordingLauncher *launcher = nullptr;

  explicit Fixture(bool trayAvailable = true) {
    QVERIFY(testfiles::writeBytes(tmp.filePath("Corkle.INI"), kBoard));
    QVERIFY(testfiles::writeBytes(tmp.filePath("LocalDoc/Memo1.TXT"), "memo"));
    auto t = std::make_unique<FakeTrayIcon>(trayAvailable);
    tray = t.get();
    auto l = std::make_unique<RecordingLauncher>();
    launcher = l.get();
    BoardWindow::Services services;
    services.launcher = std::move(l);
    services.tray = std::move(t);
    open(std::move(services));
  }
  IniFile saved() { return IniFile::load(tmp.filePath("Corkle.INI")); }
};

// Runs `act` on the settings dialog once it is open, from "設定(&T)".
void withSettingsDialog(Fixture &f, const std::function<void(SettingsDialog &)> &act) {
  bool ran = false;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    ran = true;
    act(*dialog);
    if (dialog->isVisible()) dialog->reject(); // a failed check leaves it open
  });
  TRIGGER_MENU_ACTION(f.form, menus::Main, mainitems::Settings);
  QVERIFY(ran);
}

void type(SettingsDialog &d, const char *field, const QString &text) {
  auto *edit = d.findChild<QLineEdit *>(QString::fromLatin1(field));
  QVERIFY2(edit, field);
  edit->setText(text);
}

// Answers the message box that the next step opens, keeping its text.
void answerMessage(QString *text) {
  QTimer::singleShot(10, [text] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box) return answerMessage(text);
    *text = box->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
}

} // namespace

class TestSettingsUi : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void appliedSettingsMoveTheBoardAndAreSaved();
  void cancelKeepsEverything();
  void badValueChangesNothing();
  void pageEditorStoresTheTitle();
  void escapeEndsOnlyThePageEdit();
  void previewedPageIsStoredOnlyWhenApplied();
  void trayPutsAwayAndBringsBack();
  void desktopMinimiseSwitchesTheTrayMenu();
  void withoutATrayTheBoardMinimises();
  void quittingFromTheTraySaves();
  void helpOpensTheHelpPage();
  void loginEntryFollowsItsBox();
  void loginEntryRefusesALineBreak();
};

void TestSettingsUi::appliedSettingsMoveTheBoardAndAreSaved() {
  Fixture f;
  withSettingsDialog(f, [](SettingsDialog &d) {
    type(d, "LeftMargin", "0");
    type(d, "TopMargin", "50");
    type(d, "AutoSaveTime", "3");
    type(d, "V_Width", "3000");
    type(d, "V_Height", "100"); // below the view: the view's height
    d.controls().vEnable->setChecked(true);
    d.controls().autoSave->setChecked(true);
    d.controls().showPageTitle->setChecked(false);
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    QVERIFY(!d.isVisible());
  });
  QCOMPARE(f.form->geometry(), QRect(0, 50, 1280, 750));
  QCOMPARE(f.form->autoSaveTimer()->interval(), 3 * 60 * 1000);
  QVERIFY(f.form->autoSaveTimer()->isActive());
  QVERIFY(f.form->scroller().horizontalBar()->isVisible());
  QCOMPARE(f.form->scroller().horizontalBar()->geometry().width(),
           scrollControlsLayout(QSize(1280, 750)).horizontalBar.width());
  QCOMPARE(f.board().horizontalBar.max, 3000);
  QCOMPARE(f.board().verticalBar.max, 750);
  QVERIFY(!f.form->overlays().pageTitle()->isVisible());

  f.form->saveNow();
  const IniFile ini = f.saved();
  QCOMPARE(ini.readInteger("Window", "LeftMargin", -1), 0);
  QCOMPARE(ini.readInteger("Window", "TopMargin", -1), 50);
  QCOMPARE(ini.readInteger("Window", "AutoSaveTime", -1), 3);
  QCOMPARE(ini.readBool("Window", "V_Enable", false), true);
  QCOMPARE(ini.readInteger("Window", "V_Width", -1), 3000);
  QCOMPARE(ini.readInteger("Window", "V_Height", -1), 750);
  QCOMPARE(ini.readBool("Window", "ShowPageTitle", true), false);

  // Opened again, the fields show what the board holds, the tab as left.
  withSettingsDialog(f, [](SettingsDialog &d) {
    QCOMPARE(d.findChild<QLineEdit *>("V_Height")->text(), QStringLiteral("750"));
    QCOMPARE(d.currentPage(), 0);
  });
}

void TestSettingsUi::cancelKeepsEverything() {
  Fixture f;
  const BoardSettings before = f.board().settings;
  const QRect place = f.form->geometry();
  withSettingsDialog(f, [&](SettingsDialog &d) {
    type(d, "LeftMargin", "300");
    d.controls().vEnable->setChecked(true);
    d.controls().tabs->setCurrentIndex(MemoTab);
    // Looking at page 3 shows its memo until the dialog goes.
    d.controls().page->setValue(3);
    QCOMPARE(f.board().settings.showLayer, 2);
    QVERIFY(f.form->views().viewOf("Memo1")->isVisible());
    QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
  });
  QCOMPARE(f.board().settings.showLayer, before.showLayer);
  QVERIFY(!f.form->views().viewOf("Memo1")->isVisible());
  QCOMPARE(f.form->geometry(), place);
  QCOMPARE(f.board().settings.leftMargin, before.leftMargin);
  QCOMPARE(f.board().settings.vEnable, before.vEnable);
  QVERIFY(!f.form->scroller().horizontalBar()->isVisible());
  // The tab shown at closing opens next time.
  withSettingsDialog(f, [](SettingsDialog &d) { QCOMPARE(d.currentPage(), int(MemoTab)); });
}

void TestSettingsUi::badValueChangesNothing() {
  Fixture f;
  const QRect place = f.form->geometry();
  QString message;
  withSettingsDialog(f, [&](SettingsDialog &d) {
    type(d, "LeftMargin", "0");
    type(d, "ColCount", "1o");
    answerMessage(&message);
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
    // The dialog stays, on the tab of the field to correct.
    QVERIFY(d.isVisible());
    QCOMPARE(d.controls().tabs->currentIndex(), int(TableTab));
    QCOMPARE(d.focusWidget(), d.findChild<QLineEdit *>("ColCount"));
    d.reject();
  });
  QCOMPARE(message, QStringLiteral("'1o' は整数ではありません"));
  QCOMPARE(f.form->geometry(), place);
  QCOMPARE(f.board().settings.leftMargin, 80);

  withSettingsDialog(f, [&](SettingsDialog &d) {
    type(d, "RightMargin", "1200");
    answerMessage(&message);
    QTest::mouseClick(d.applyButton(), Qt::LeftButton);
    d.reject();
  });
  QVERIFY(message.startsWith(QStringLiteral("画面マージンが大きすぎます")));
  QCOMPARE(f.form->geometry(), place);
}

void TestSettingsUi::pageEditorStoresTheTitle() {
  Fixture f;
  withSettingsDialog(f, [&](SettingsDialog &d) {
    const SettingsControls &c = d.controls();
    QVERIFY(!c.pageGroup->isEnabled());
    QTest::mouseClick(c.pageEdit, Qt::LeftButton);
    QVERIFY(c.pageGroup->isEnabled());
    QVERIFY(!d.okButton()->isEnabled());
    QVERIFY(!c.tabs->isTabVisible(MemoTab));
    c.pageTitle->setText(QStringLiteral("仕事"));
    QTest::mouseClick(c.pageOk, Qt::LeftButton);
    // Stored at once, before any apply.
    QCOMPARE(f.form->overlays().pageTitle()->text(), QStringLiteral(" [仕事] "));
    QVERIFY(d.okButton()->isEnabled());
    QVERIFY(c.tabs->isTabVisible(MemoTab));
    QVERIFY(!c.tabs->isTabVisible(GeneralTab3));
    d.reject();
  });
  QCOMPARE(f.board().settings.pages[0].title, QStringLiteral("仕事"));
  MENU_ACTION(title, f.form, menus::Main, mainitems::Title);
  QCOMPARE(title->text(), QStringLiteral("// Corkle [仕事]"));
}

void TestSettingsUi::escapeEndsOnlyThePageEdit() {
  Fixture f;
  withSettingsDialog(f, [&](SettingsDialog &d) {
    const SettingsControls &c = d.controls();
    QTest::mouseClick(c.pageEdit, Qt::LeftButton);
    c.pageTitle->setText(QStringLiteral("typed"));
    QTest::keyClick(c.pageTitle, Qt::Key_Escape);
    // The edit ends as its own cancel ends it; the dialog stays.
    QVERIFY(d.isVisible());
    QVERIFY(!c.pageGroup->isEnabled());
    QVERIFY(d.okButton()->isEnabled() && d.cancelButton()->isEnabled());
    QVERIFY(c.tabs->isTabVisible(MemoTab));
    QCOMPARE(c.pageTitle->text(), QStringLiteral("PAGE 1"));
    // Without an edit, Esc cancels the dialog.
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
  });
  QCOMPARE(f.board().settings.pages[0].title, QStringLiteral("PAGE 1"));
}

void TestSettingsUi::previewedPageIsStoredOnlyWhenApplied() {
  Fixture f;
  withSettingsDialog(f, [&](SettingsDialog &d) {
    d.controls().page->setValue(3);
    QVERIFY(f.form->views().viewOf("Memo1")->isVisible());
    // A save while the user looks at page 3 keeps the page shown before.
    QVERIFY(f.form->saveWorkspace());
    QCOMPARE(f.saved().readInteger("Window", "ShowLayer", -1), 0);
    QTest::mouseClick(d.applyButton(), Qt::LeftButton);
    QVERIFY(f.form->saveWorkspace());
    QCOMPARE(f.saved().readInteger("Window", "ShowLayer", -1), 2);
    // After the apply, cancelling a further look returns to the applied page.
    d.controls().page->setValue(5);
    QVERIFY(f.form->saveWorkspace());
    QCOMPARE(f.saved().readInteger("Window", "ShowLayer", -1), 2);
    QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
  });
  QCOMPARE(f.board().settings.showLayer, 2);
  QVERIFY(f.form->saveWorkspace());
  QCOMPARE(f.saved().readInteger("Window", "ShowLayer", -1), 2);
}

void TestSettingsUi::trayPutsAwayAndBringsBack() {
  Fixture f;
  QVERIFY(f.tray->shown);
  QCOMPARE(f.tray->tip, QStringLiteral("Corkle v0.96"));
  QCOMPARE(f.tray->menu()->objectName(), QStringLiteral("PopupMain"));
  // Clips made from the icon's menu go to the middle of the board.
  f.tray->point();
  QCOMPARE(f.board().lastPopupPoint, QPoint(80 + 600, 400));
  TRIGGER_MENU_ACTION(f.form, menus::Main, mainitems::PutAway);
  QVERIFY(f.form->isHidden());
  QCOMPARE(f.tray->menu()->objectName(), QStringLiteral("PopupTray"));
  f.tray->doubleClick();
  QVERIFY(f.form->isVisible());
  QCOMPARE(f.tray->menu()->objectName(), QStringLiteral("PopupMain"));
  f.tray->doubleClick();
  QVERIFY(f.form->isHidden());
  // The tray menu's first item brings it back.
  f.tray->menu()->actions().first()->trigger();
  QVERIFY(f.form->isVisible());
  QCOMPARE(f.tray->menu()->objectName(), QStringLiteral("PopupMain"));
  // A double-click on the board's background puts it away (FormMin).
  QTest::mouseDClick(f.form.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
  QVERIFY(f.form->isHidden());
}

void TestSettingsUi::desktopMinimiseSwitchesTheTrayMenu() {
  Fixture f;
  // The desktop minimises the board (its window menu), not the board's command.
  f.form->setWindowState(Qt::WindowMinimized);
  QTRY_COMPARE(f.tray->menu()->objectName(), QStringLiteral("PopupTray"));
  QVERIFY(f.form->tray().isPutAway());
  // The desktop's restore brings the main menu back.
  f.form->setWindowState(Qt::WindowNoState);
  QTRY_COMPARE(f.tray->menu()->objectName(), QStringLiteral("PopupMain"));
  // Minimised again, the tray menu's first item brings the board back.
  f.form->setWindowState(Qt::WindowMinimized);
  QTRY_COMPARE(f.tray->menu()->objectName(), QStringLiteral("PopupTray"));
  f.tray->menu()->actions().first()->trigger();
  QVERIFY(!f.form->isMinimized() && f.form->isVisible());
  QCOMPARE(f.tray->menu()->objectName(), QStringLiteral("PopupMain"));
}

void TestSettingsUi::withoutATrayTheBoardMinimises() {
  Fixture f(false);
  TRIGGER_MENU_ACTION(f.form, menus::Main, mainitems::PutAway);
  QVERIFY(f.form->isVisible());
  QVERIFY(f.form->isMinimized());
  // The desktop restores it (its taskbar button): the board is whole again.
  f.form->showNormal();
  QTRY_VERIFY(!f.form->tray().isPutAway());
  QCOMPARE(f.form->geometry(), QRect(80, 0, 1200, 800));
}

void TestSettingsUi::quittingFromTheTraySaves() {
  Fixture f;
  f.board().settings.gridScale = 12; // a change only the save can write
  TRIGGER_MENU_ACTION(f.form, menus::Main, mainitems::PutAway);
  QAction *quit = nullptr;
  for (QAction *a : f.tray->menu()->actions())
    if (a->objectName() == QLatin1String("Exit2")) quit = a;
  QVERIFY(quit);
  QCOMPARE(quit->text(), QStringLiteral("Corkle を終了する(&X)"));
  quit->trigger();
  QVERIFY(f.form->boardClosing());
  QCOMPARE(f.saved().readInteger("Window", "GridScale", -1), 12);
}

void TestSettingsUi::helpOpensTheHelpPage() {
  Fixture f;
  // The workspace's own copy comes before the shipped one.
  QVERIFY(testfiles::writeBytes(f.tmp.filePath("LocalDoc/Help/Corkle_Help.htm"), "<html></html>"));
  TRIGGER_MENU_ACTION(f.form, menus::Main, mainitems::Help);
  // It shows in a web clip on the board, not in another program.
  QVERIFY(f.launcher->launches.isEmpty());
  auto *page = f.form->board().clipAs<WebPageRecord>(f.form->board().currentClipName);
  QVERIFY(page);
  QCOMPARE(page->link, f.tmp.filePath("LocalDoc/Help/Corkle_Help.htm"));
}

void TestSettingsUi::loginEntryFollowsItsBox() {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  Fixture f;
  const QString entry = config.filePath("autostart/corkle.desktop");
  withSettingsDialog(f, [](SettingsDialog &d) {
    auto *box = d.findChild<QCheckBox *>("Autostart");
    QVERIFY(box && !box->isChecked());
    box->setChecked(true);
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
  });
  const QByteArray written = testfiles::readAll(entry);
  QVERIFY(written.contains("Exec=\""));
  QVERIFY(written.contains(("--workspace \"" + f.tmp.path() + "\"").toUtf8()));
  withSettingsDialog(f, [](SettingsDialog &d) {
    auto *box = d.findChild<QCheckBox *>("Autostart");
    QVERIFY(box->isChecked());
    box->setChecked(false);
    QTest::mouseClick(d.okButton(), Qt::LeftButton);
  });
  QVERIFY(!QFile::exists(entry));
  qunsetenv("XDG_CONFIG_HOME");
}

void TestSettingsUi::loginEntryRefusesALineBreak() {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  // A folder name that would end the Exec line and add a key of its own.
  const QString workspace = config.filePath("board\nHidden=true");
  QVERIFY(QDir().mkpath(workspace));
  QString error;
  QVERIFY(!setAutostart(true, workspace, &error));
  QVERIFY(error.contains(QStringLiteral("制御文字")));
  QVERIFY(!QFile::exists(autostartEntryPath()));
  qunsetenv("XDG_CONFIG_HOME");
}

QTEST_MAIN(TestSettingsUi)
#include "tst_settings_ui.moc"
