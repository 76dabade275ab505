/*
 * Turns board commands into calls on the board's parts, and builds the main and tray menus whose
 * items send those commands. run switches on the command. New-clip commands go to the controller
 * for the clip kind, page and clip stepping go to the page navigator, and scrolling goes to the
 * scroller. The rest go to the window, tray, closed-clip list, find bar or settings and help. The
 * main menu's web items skip the command list and call the web controller directly, and its
 * enabled state is worked out again each time it is about to show.
 */
#include "CommandDispatcher.h"

#include "AttributeCommands.h"
#include "AttributeText.h"
#include "BoardScroller.h"
#include "BoardTray.h"
#include "BoardWindow.h"
#include "ClipArrivals.h"
#include "ClipController.h"
#include "Clipboard.h"
#include "ClosedClips.h"
#include "FindBar.h"
#include "Interaction.h"
#include "InterfaceTranslation.h"
#include "Launcher.h"
#include "MenuState.h"
#include "Messages.h"
#include "PageNavigator.h"
#include "SettingsDialog.h"
#include "WebController.h"
#include "WorkspaceLocation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

namespace corkle {

// There is no default branch, so a command not listed does nothing.
void CommandDispatcher::run(BoardCommand command) {
  BoardParts &p = m_parts;
  // A kind with no registered controller turns the command into a no-op. fromFile picks the form
  // that asks for a file first.
  auto newClip = [&p](ClipKind kind, bool fromFile) {
    if (ClipController *c = p.controllers->of(kind)) c->newClip(fromFile);
  };
  switch (command) {
  case BoardCommand::ShowAbout:
    p.window->showAboutBox();
    break;
  case BoardCommand::NewMemo:
    newClip(ClipKind::Memo, false);
    break;
  case BoardCommand::NewMemoFromFile:
    newClip(ClipKind::Memo, true);
    break;
  case BoardCommand::NewLabel:
    newClip(ClipKind::Label, false);
    break;
  case BoardCommand::NewPicture:
    newClip(ClipKind::Image, false);
    break;
  case BoardCommand::NewPictureFromFile:
    newClip(ClipKind::Image, true);
    break;
  case BoardCommand::NewTable:
    newClip(ClipKind::Table, false);
    break;
  // Embedded documents come only from a file, so this case passes true.
  case BoardCommand::NewEmbeddedDoc:
    newClip(ClipKind::EmbeddedDoc, true);
    break;
  case BoardCommand::NewTableFromFile:
    newClip(ClipKind::Table, true);
    break;
  case BoardCommand::PasteAttributesAsNewClip:
    clipcommands::pasteAttributesAsNewClip(p);
    break;
  case BoardCommand::SaveNow:
    p.window->saveNow();
    break;
  case BoardCommand::ShowSaveHistory:
    p.window->showSaveHistory();
    break;
  case BoardCommand::ChoosePage:
    p.pages->chooseAndShowPage();
    break;
  case BoardCommand::NextPage:
    p.pages->showNextPage();
    break;
  case BoardCommand::PreviousPage:
    p.pages->showPreviousPage();
    break;
  case BoardCommand::QuitWithoutSaving:
    p.window->quitWithoutSaving();
    break;
  case BoardCommand::QuitAndSave:
    p.window->quitAndSave();
    break;
  case BoardCommand::SelectNextClip:
    p.pages->selectClip(ClipStep::Forward);
    break;
  case BoardCommand::SelectPreviousClip:
    p.pages->selectClip(ClipStep::Back);
    break;
  case BoardCommand::ScrollRight:
    // Each scroll command moves the board by 16 along one axis, with positive values going right
    // or down.
    p.scroller->scrollBy(16, 0);
    break;
  case BoardCommand::ScrollLeft:
    p.scroller->scrollBy(-16, 0);
    break;
  case BoardCommand::ScrollUp:
    p.scroller->scrollBy(0, -16);
    break;
  case BoardCommand::ScrollDown:
    p.scroller->scrollBy(0, 16);
    break;
  case BoardCommand::OpenMainMenu:
    // The main menu pops up at the board's last recorded popup point, the same point the dialogs
    // here are placed at.
    m_mainMenu->popup(p.board->lastPopupPoint);
    break;
  case BoardCommand::ChooseClipPages:
    p.pages->chooseClipPages();
    break;
  case BoardCommand::PasteClipboardAsNewClip:
    p.arrivals->pasteClipboardAsNewClip();
    break;
  case BoardCommand::RestoreClosedClip:
    p.closed->chooseAndRestore();
    break;
  case BoardCommand::OpenSettings:
    openSettings();
    break;
  case BoardCommand::ShowHelp:
    showHelp();
    break;
  case BoardCommand::PutBoardAway:
    p.tray->putAway();
    break;
  case BoardCommand::BringBoardBack:
    p.tray->bringBack();
    break;
  case BoardCommand::ToggleBoard:
    p.tray->toggle();
    break;
  case BoardCommand::ChooseClipFromList:
    p.pages->chooseClipFromList();
    break;
  case BoardCommand::FindOnBoard:
    p.find->open();
    break;
  }
}

void CommandDispatcher::openSettings() {
  // Group mode is left before the dialog opens, so the settings act on the board in its usual
  // mode.
  leaveGroupMode(*m_parts.board);
  // The dialog opens on the page that was showing when it last closed; m_settingsPage carries that
  // page between openings.
  SettingsDialog dialog(m_parts, m_settingsPage);
  dialog.placeAt(m_parts.board->lastPopupPoint);
  dialog.exec();
  // Read after exec returns, whether the dialog was accepted or cancelled.
  m_settingsPage = dialog.currentPage();
}

void CommandDispatcher::showHelp() {
  // Shown in a web clip on the board; the workspace's own copy comes first.
  const QString page = currentInterfaceLanguage() == InterfaceLanguage::English
                           ? QStringLiteral("Help/Corkle_Help_en.htm")
                           : QStringLiteral("Help/Corkle_Help.htm");
  // When every web slot is taken, openInNewClip shows its own message and help does not open.
  webClips().openInNewClip(shippedFile(m_parts.paths->dir, page));
}

WebController &CommandDispatcher::webClips() const {
  // The controller registered for ClipKind::WebPage is taken to be a WebController, and each call
  // looks it up again.
  return *static_cast<WebController *>(m_parts.controllers->of(ClipKind::WebPage));
}

void CommandDispatcher::buildMainMenu() {
  // item makes an entry that sends a BoardCommand through handler. keys, when given, is shortcut
  // text such as "Ctrl+S" turned into a QKeySequence, and isDefault marks the default entry of its
  // menu or submenu.
  auto item = [this](const char *name, const char *caption, BoardCommand command, const char *keys = nullptr,
                     bool isDefault = false) {
    return MenuEntry{QString::fromLatin1(name), QCoreApplication::translate("BoardMenu", caption),
                     handler(command), keys ? QKeySequence(QString::fromLatin1(keys)) : QKeySequence(),
                     isDefault};
  };
  // A web entry finds the web controller at click time and runs the given function on it, with no
  // BoardCommand in between.
  auto web = [this](const char *name, const char *caption, void (*run)(WebController &)) {
    return MenuEntry{QString::fromLatin1(name), QCoreApplication::translate("BoardMenu", caption),
                     [this, run] { run(webClips()); }};
  };
  // A submenu entry has an empty handler; choosing it opens its children.
  auto submenu = [](const char *name, const char *caption, std::vector<MenuEntry> children) {
    MenuEntry e{QString::fromLatin1(name), QCoreApplication::translate("BoardMenu", caption), {}};
    e.children = std::move(children);
    return e;
  };
  // QT_TRANSLATE_NOOP only marks captions for extraction. translate inside the helpers looks them
  // up when the menu is built, so the captions follow the language that is active at build time.
  const std::vector<MenuEntry> entries = {
      item("Corkle1", QT_TRANSLATE_NOOP("BoardMenu", "// Corkle"), BoardCommand::ShowAbout, nullptr, true),
      MenuEntry::separator(),
      submenu(
          "M1", QT_TRANSLATE_NOOP("BoardMenu", "テキストデータ貼り付け(&M)"),
          {item("New2", QT_TRANSLATE_NOOP("BoardMenu", "新規作成(&N)"), BoardCommand::NewMemo, nullptr, true),
           item("F1", QT_TRANSLATE_NOOP("BoardMenu", "ファイル指定(&F)"), BoardCommand::NewMemoFromFile),
           MenuEntry::separator(),
           item("L1", QT_TRANSLATE_NOOP("BoardMenu", "ラベル新規作成(&L)"), BoardCommand::NewLabel)}),
      submenu("I1", QT_TRANSLATE_NOOP("BoardMenu", "画像データ貼り付け(&I)"),
              {item("N3", QT_TRANSLATE_NOOP("BoardMenu", "新規作成(&N)"), BoardCommand::NewPicture),
               item("F2", QT_TRANSLATE_NOOP("BoardMenu", "ファイル指定(&F)"),
                    BoardCommand::NewPictureFromFile, nullptr, true)}),
      item("O1", QT_TRANSLATE_NOOP("BoardMenu", "OLEオブジェクト貼り付け(&O)"), BoardCommand::NewEmbeddedDoc),
      submenu("HTMLH1", QT_TRANSLATE_NOOP("BoardMenu", "HTMLデータ貼り付け(&H)"),
              {web("New3", QT_TRANSLATE_NOOP("BoardMenu", "新規作成(&N)"),
                   [](WebController &w) { w.newClip(false); }),
               web("F6", QT_TRANSLATE_NOOP("BoardMenu", "ファイル指定(&F)"),
                   [](WebController &w) { w.newClip(true); }),
               [&] {
                 // This entry is built in a lambda so that it can be marked as the default after
                 // the web helper makes it, since that helper takes no default flag.
                 MenuEntry e = web("URLU1", QT_TRANSLATE_NOOP("BoardMenu", "URL指定(&U)"),
                                   [](WebController &w) { w.askAddressForNewClip(); });
                 e.isDefault = true;
                 return e;
               }(),
               web("B5", QT_TRANSLATE_NOOP("BoardMenu", "ブックマークより選択(&B)"),
                   [](WebController &w) { w.chooseBookmarkForNewClip(); })}),
      submenu("G2", QT_TRANSLATE_NOOP("BoardMenu", "表形式データ貼り付け(&G)"),
              {item("N6", QT_TRANSLATE_NOOP("BoardMenu", "新規作成(&N)"), BoardCommand::NewTable),
               item("F4", QT_TRANSLATE_NOOP("BoardMenu", "ファイル指定(&F)"), BoardCommand::NewTableFromFile,
                    nullptr, true)}),
      item("P1", QT_TRANSLATE_NOOP("BoardMenu", "クリップボードデータ貼り付け(&P)"),
           BoardCommand::PasteClipboardAsNewClip),
      item("Q1", QT_TRANSLATE_NOOP("BoardMenu", "クリップボードデータ属性貼り付け(&Q)"),
           BoardCommand::PasteAttributesAsNewClip),
      MenuEntry::separator(),
      item("U2", QT_TRANSLATE_NOOP("BoardMenu", "削除クリップの復活(&U)"), BoardCommand::RestoreClosedClip,
           "Ctrl+U"),
      item("N23", QT_TRANSLATE_NOOP("BoardMenu", "現在のデータを保存(&S)"), BoardCommand::SaveNow, "Ctrl+S"),
      item("SaveHistory1", QT_TRANSLATE_NOOP("BoardMenu", "保存履歴(&V)…"), BoardCommand::ShowSaveHistory),
      MenuEntry::separator(),
      item("T2", QT_TRANSLATE_NOOP("BoardMenu", "設定(&T)"), BoardCommand::OpenSettings, "Ctrl+T"),
      submenu("J1", QT_TRANSLATE_NOOP("BoardMenu", "頁移動(&J)"),
              {item("P3", QT_TRANSLATE_NOOP("BoardMenu", "頁を指定して移動(&P)"), BoardCommand::ChoosePage,
                    "Ctrl+J"),
               item("F5", QT_TRANSLATE_NOOP("BoardMenu", "次頁に移動(&F)"), BoardCommand::NextPage, "Ctrl+F"),
               item("B2", QT_TRANSLATE_NOOP("BoardMenu", "前頁に移動(&B)"), BoardCommand::PreviousPage,
                    "Ctrl+B")}),
      item("L3", QT_TRANSLATE_NOOP("BoardMenu", "クリップ選択(&L)"), BoardCommand::ChooseClipFromList,
           "Ctrl+L"),
      item("Find1", QT_TRANSLATE_NOOP("BoardMenu", "検索(&K)…"), BoardCommand::FindOnBoard, "Ctrl+Shift+F"),
      MenuEntry::separator(),
      item("K12", QT_TRANSLATE_NOOP("BoardMenu", "ヘルプ(&H)"), BoardCommand::ShowHelp),
      MenuEntry::separator(),
      item("N72", QT_TRANSLATE_NOOP("BoardMenu", "最小化(&N)"), BoardCommand::PutBoardAway),
      item("Q3", QT_TRANSLATE_NOOP("BoardMenu", "保存をせずに終了(Q)"), BoardCommand::QuitWithoutSaving),
      item("Exit1", QT_TRANSLATE_NOOP("BoardMenu", "終了(&X)"), BoardCommand::QuitAndSave),
  };
  m_mainMenu = buildMenu(m_parts.window, QStringLiteral("PopupMain"), entries, m_mainActions, m_parts.window);
  // Refreshing on aboutToShow keeps enabled states in step with the board and clipboard each time
  // the menu opens. The call just after it gives the actions a state before the menu is first
  // opened.
  QObject::connect(m_mainMenu, &QMenu::aboutToShow, m_mainMenu, [this] { refreshMainMenu(); });
  refreshMainMenu();
}

void CommandDispatcher::refreshMainMenu() {
  // The only outside fact the menu state needs is whether the clipboard holds attribute text. It
  // is false when the board has no clipboard.
  const MenuContext context{m_parts.clipboard && isAttributeText(m_parts.clipboard->text())};
  applyMenuState(m_mainActions, mainMenuState(*m_parts.board, context));
}

} // namespace corkle

namespace corkle {

void CommandDispatcher::buildTrayMenu() {
  // The tray menu has two entries: bring the board back, which is the default, and quit with
  // saving.
  const std::vector<MenuEntry> entries = {
      {QStringLiteral("R12"), QCoreApplication::translate("TrayMenu", "Corkle を元のサイズに戻す(&R)"),
       handler(BoardCommand::BringBoardBack), QKeySequence(), true},
      {QStringLiteral("Exit2"), QCoreApplication::translate("TrayMenu", "Corkle を終了する(&X)"),
       handler(BoardCommand::QuitAndSave)},
  };
  // Unlike the main menu, this one has no refresh before showing, because neither entry depends on
  // the board's state.
  m_trayMenu = buildMenu(m_parts.window, QStringLiteral("PopupTray"), entries, m_trayActions, nullptr);
}

} // namespace corkle
