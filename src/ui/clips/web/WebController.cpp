#include "WebController.h"

#include "AttributeCommands.h"
#include "BoardWindow.h"
#include "BookmarkSelectionDialog.h"
#include "ClipCommands.h"
#include "ClipInput.h"
#include "ClipViews.h"
#include "FileDialogs.h"
#include "Interaction.h"
#include "Messages.h"
#include "PageNavigator.h"
#include "WebAddresses.h"
#include "WebClipView.h"
#include "WorkspaceLocation.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

namespace corkle {

using namespace clipcommands;

WebController::WebController(BoardParts &parts) : ClipController(parts) {
  // Runs only while the focus guard counts (see pageTookFocus).
  m_focusTick = new QTimer(parts.window);
  m_focusTick->setInterval(1000);
  QObject::connect(m_focusTick, &QTimer::timeout, parts.window, [this] { tickFocusGuard(); });
  QObject::connect(parts.board, &BoardModel::clipClosed, parts.window,
                   [this](ClipRecord *clip) { sendToBlankPage(clip); });
  QObject::connect(parts.board, &BoardModel::clipRestored, parts.window,
                   [this](ClipRecord *clip) { returnToItsPage(clip); });
}

WebPageRecord *WebController::current() const {
  return board().clipAs<WebPageRecord>(board().currentOf(ClipKind::WebPage));
}

WebClipView *WebController::viewOf(const WebPageRecord &clip) const {
  return m_parts.views->viewAs<WebClipView>(clip.name());
}

QString WebController::defaultPage() const {
  return shippedFile(m_parts.paths->dir, QStringLiteral("Default.htm"));
}

void WebController::sendToBlankPage(ClipRecord *clip) {
  if (!clip || clip->kind != ClipKind::WebPage) return;
  // A closed clip's page stops running and gives its memory back; its slot
  // is free for the next page.
  if (WebClipView *view = viewOf(static_cast<WebPageRecord &>(*clip))) view->dropPage();
}

void WebController::returnToItsPage(ClipRecord *clip) {
  if (!clip || clip->kind != ClipKind::WebPage) return;
  auto &web = static_cast<WebPageRecord &>(*clip);
  // One step back from the blank page closing loaded, which the log leaves
  // out: the entry shown when the clip closed, as a jump that adds none.
  // A clip that never showed a page loads its address again.
  const QString shown = web.history.url(web.history.pos());
  if (!shown.isEmpty()) {
    web.link = web.history.jumpTo(web.history.pos());
    board().announceChanged(&web, ClipChange::Link);
  }
  if (WebClipView *view = viewOf(web)) view->navigate(web.link);
}

ClipViewParts WebController::createView(ClipRecord &clip) {
  auto *web = static_cast<WebPageRecord *>(&clip);
  auto *view = new WebClipView(m_parts.window, web, m_parts.webViews);
  // The grab handle: a press makes the clip current; a drag moves it, or
  // with Shift sizes it from its top-left corner, where the handle lies, so
  // that its coordinates are the clip's. The page takes every click of its
  // own; the handle has no double-click and no pointer shapes of the board.
  QWidget *handle = view->handle();
  auto *mouse = new ClipInput(m_parts.input, handle, handle, web->name());
  mouse->route = [](const QMouseEvent &e, bool) {
    if (e.type() == QEvent::MouseButtonDblClick) return ClipInput::Route::Neither;
    if (e.type() == QEvent::MouseMove && !(e.buttons() & Qt::LeftButton)) return ClipInput::Route::Neither;
    return ClipInput::Route::Board;
  };
  mouse->resizeFrom = [](const QMouseEvent &e) { return handleResizeDir(e.modifiers() & Qt::ShiftModifier); };
  mouse->beforePress = [handle](const QMouseEvent &e) {
    const bool sizing = handleResizeDir(e.modifiers() & Qt::ShiftModifier) != ResizeDir{};
    handle->setCursor(sizing ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
  };
  mouse->afterRelease = [handle] { handle->setCursor(Qt::SizeAllCursor); };
  mouse->openMenuOnRightClick();
  QObject::connect(view, &WebClipView::pageCreated, view,
                   [this, web, view](WebView *page) { connectPage(*web, view, page); });
  return {view, nullptr};
}

void WebController::applyRecord(ClipRecord &, const ClipViewParts &) {}

WebPageRecord *WebController::openInNewClip(const QString &text) {
  const QString address = pageAddressFrom(text);
  if (address.isEmpty()) return nullptr;
  if (!isPageAddress(address)) {
    offerToOtherProgram(address);
    return nullptr;
  }
  // A slot used before has a page view already: it loads the new address.
  // A new page view loads it as it first shows.
  const WebPageRecord *slot = freeWebSlot(board());
  const WebClipView *before = slot ? viewOf(*slot) : nullptr;
  const bool hadPage = before && before->page();
  WebPageRecord *clip = addWebPageClip(board(), address);
  if (!clip) {
    showMessage(m_parts.window, QCoreApplication::translate("Messages", kNoFreeWebSlotMessage));
    return nullptr;
  }
  showNewClip(m_parts, *clip);
  if (WebClipView *view = viewOf(*clip)) {
    if (hadPage) view->navigate(address);
    if (m_parts.window->isVisible()) view->handle()->setFocus();
  }
  m_parts.pages->selectClip(ClipStep::Again);
  return clip;
}

void WebController::navigate(WebPageRecord &clip, const QString &text) {
  const QString address = pageAddressFrom(text);
  if (address.isEmpty()) return;
  // An address of another program is offered to it, and the clip stays.
  if (!isPageAddress(address)) {
    offerToOtherProgram(address);
    return;
  }
  clip.link = address;
  board().announceChanged(&clip, ClipChange::Link);
  if (WebClipView *view = viewOf(clip)) view->navigate(address);
  makeCurrent(board(), clip.name());
}

void WebController::openAddress(const QString &address) {
  WebPageRecord *clip = current();
  if (clip && clip->inUse() && board().isOnCurrentPage(*clip))
    navigate(*clip, address);
  else
    openInNewClip(address);
}

// The chosen bookmark goes to this clip, if it is still there when the
// dialog closes.
std::function<void(const QString &)> WebController::bookmarkLoaderFor(const WebPageRecord &clip) {
  return [this, name = clip.name()](const QString &address) {
    if (auto *w = dynamic_cast<WebPageRecord *>(board().clip(name)); w && w->inUse()) navigate(*w, address);
  };
}

void WebController::chooseBookmarkForNewClip() {
  if (WebPageRecord *clip = openInNewClip(defaultPage())) {
    chooseBookmark(m_parts, bookmarkLoaderFor(*clip));
    return;
  }
  // All nine in use: the choice goes where a link's "!Load" sends it, to the
  // page's web clip, if it has one by then.
  chooseBookmark(m_parts, [this](const QString &address) {
    if (WebPageRecord *clip = webClipOnPage()) navigate(*clip, address);
  });
}

WebPageRecord *WebController::webClipOnPage() const {
  const QStringList page = board().clipsOnPage();
  WebPageRecord *clip = current();
  if (clip && clip->inUse() && page.contains(clip->name())) return clip;
  for (const QString &name : page)
    if (auto *web = board().clipAs<WebPageRecord>(name)) return web;
  return nullptr;
}

void WebController::newClip(bool fromFile) {
  QString address = defaultPage();
  if (fromFile) {
    const QString chosen = fileDialog(m_parts.window, false, QString(), 3);
    if (!chosen.isEmpty()) address = chosen;
  }
  WebPageRecord *clip = openInNewClip(address);
  if (clip && fromFile) offerCompanionAttributes(m_parts, *clip, address);
}

bool WebController::openFile(ClipRecord &clip, const QString &path) {
  navigate(static_cast<WebPageRecord &>(clip), path);
  return true;
}

ClipRecord *WebController::newClipFromFile(const QString &path) {
  return openInNewClip(path);
}

} // namespace corkle
