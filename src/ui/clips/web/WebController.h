#pragma once
// Web page clips: nine fixed slots, each a page view with a grab handle;
// new clips, loading an address, the page's history with back and forward,
// the address and history dialogs, and the clip's menu.

#include "ClipController.h"
#include "WebPages.h"

class QTimer;

namespace corkle {

class WebClipView;
class WebView;

class WebController : public ClipController {
public:
  explicit WebController(BoardParts &parts);
  ClipKind kind() const override { return ClipKind::WebPage; }
  void buildMenus() override;
  QMenu *menu() const override { return m_menu; }
  const ActionRegistry &actions() const override { return m_actions; }

  ClipViewParts createView(ClipRecord &clip) override;
  void applyRecord(ClipRecord &clip, const ClipViewParts &view) override;
  // "新規作成": the default page; `fromFile`: a page file the user picks.
  void newClip(bool fromFile) override;
  bool openFile(ClipRecord &clip, const QString &path) override;
  ClipRecord *newClipFromFile(const QString &path) override;
  // An attribute text's address is a page of its own, never a history step.
  void loadAddress(ClipRecord &clip, const QString &address) override {
    auto &page = static_cast<WebPageRecord &>(clip);
    page.history.forgetJump();
    navigate(page, address);
  }

  // A new web clip showing the address; nullptr, with the message shown,
  // when all nine are in use. An address of another program makes no clip:
  // the user is asked whether it goes to the desktop. A host without a
  // scheme is a web address; text that names neither loads nothing.
  WebPageRecord *openInNewClip(const QString &text);
  // Loads the address into the clip and makes it current, read as for
  // openInNewClip; the clip keeps its page for another program's address.
  void navigate(WebPageRecord &clip, const QString &text);
  // Opens an address chosen elsewhere (a bookmark): in the current web clip
  // when one is on the page, else in a new one.
  void openAddress(const QString &address);
  // "URL指定": a new clip for the typed address unless it was left as given.
  void askAddressForNewClip();
  // A new clip on the default page, then the bookmark list: the chosen
  // address loads into it.
  void chooseBookmarkForNewClip();
  // "URLより開く": the address dialog for the clip.
  void askAddress(WebPageRecord &clip);
  // "履歴より開く": the history dialog for the clip.
  void chooseFromHistory(WebPageRecord &clip);
  // "戻る" (-1) and "進む" (+1).
  void stepHistory(WebPageRecord &clip, int direction);

  WebPageRecord *current() const;
  // The web clip a load on this page goes to: the current one when it is
  // on the page, else the first of the page's clips.
  WebPageRecord *webClipOnPage() const;

private:
  WebClipView *viewOf(const WebPageRecord &clip) const;
  std::function<void(const QString &)> bookmarkLoaderFor(const WebPageRecord &clip);
  void connectPage(WebPageRecord &clip, WebClipView *view, WebView *page);
  void pageTookFocus(WebPageRecord &clip);
  void tickFocusGuard();
  // Asks before an address of another program goes to the desktop.
  void offerToOtherProgram(const QString &address);
  void sendToBlankPage(ClipRecord *clip);
  // A restored clip shows again the page it showed when it was closed.
  void returnToItsPage(ClipRecord *clip);
  QString defaultPage() const;

  QMenu *m_menu = nullptr;
  ActionRegistry m_actions;
  FocusGuard m_focusGuard;
  QTimer *m_focusTick = nullptr;
  bool m_offering = false;
};

} // namespace corkle
