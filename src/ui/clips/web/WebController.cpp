#include "WebController.h"

#include "AttributeCommands.h"
#include "BoardInput.h"
#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "BookmarkOutput.h"
#include "BookmarkSelectionDialog.h"
#include "ClipCommands.h"
#include "ClipViews.h"
#include "FileDialogs.h"
#include "Interaction.h"
#include "Launcher.h"
#include "Messages.h"
#include "Overlays.h"
#include "PageNavigator.h"
#include "WebAddressDialog.h"
#include "WebAddresses.h"
#include "WebClipView.h"
#include "WebHistoryDialog.h"
#include "WorkspaceLocation.h"

#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace corkle {

using namespace clipcommands;

namespace {

// The grab handle: a press makes the clip current; a drag moves it, or with
// Shift sizes it from its top-left corner; the right button opens its menu.
class HandleInput : public QObject {
public:
  HandleInput(BoardParts &parts, QWidget *handle, QString name)
      : QObject(handle), m_parts(parts), m_handle(handle), m_name(std::move(name)) {
    handle->installEventFilter(this);
    handle->setMouseTracking(true);
    // The menu comes from the handle's own context menu request, which
    // would otherwise reach the board and open its menu as well.
    handle->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(handle, &QWidget::customContextMenuRequested, this,
            [this](QPoint p) { m_parts.input->openClipMenu(m_name, m_handle->mapToGlobal(p)); });
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != m_handle) return false;
    BoardModel &board = *m_parts.board;
    ClipRecord *clip = board.clip(m_name);
    if (!clip) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto *e = static_cast<QMouseEvent *>(event);
      const QPoint pos = e->position().toPoint();
      m_parts.input->clipPress(m_name, e->button(), e->modifiers(), pos, clip->width, clip->height);
      const int dir = (e->modifiers() & Qt::ShiftModifier) ? -1 : 0;
      board.resizeDx = dir;
      board.resizeDy = dir;
      m_handle->setCursor(dir ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
      return true;
    }
    case QEvent::MouseMove: {
      auto *e = static_cast<QMouseEvent *>(event);
      if (!(e->buttons() & Qt::LeftButton)) return true;
      if (!clip->isLocked()) {
        const int dir = (e->modifiers() & Qt::ShiftModifier) ? -1 : 0;
        board.resizeDx = dir;
        board.resizeDy = dir;
      }
      // The handle's own coordinates are the clip's: it lies at its corner.
      m_parts.input->clipMove(m_name, e->buttons(), e->position().toPoint(), clip->width, clip->height,
                              m_handle);
      return true;
    }
    case QEvent::MouseButtonRelease:
      m_parts.input->clipRelease(m_name, static_cast<QMouseEvent *>(event)->position().toPoint());
      m_handle->setCursor(Qt::SizeAllCursor);
      return true;
    case QEvent::MouseButtonDblClick:
      return true;
    default:
      return false;
    }
  }

private:
  BoardParts &m_parts;
  QWidget *m_handle;
  QString m_name;
};

} // namespace

WebController::WebController(BoardParts &parts) : ClipController(parts) {
  m_focusTick = new QTimer(parts.window);
  m_focusTick->setInterval(1000);
  QObject::connect(m_focusTick, &QTimer::timeout, parts.window,
                   [this] { m_focusGuard.tick(board().currentClipName); });
  m_focusTick->start();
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
  new HandleInput(m_parts, view->handle(), web->name());
  QObject::connect(view, &WebClipView::pageCreated, view,
                   [this, web, view](WebView *page) { connectPage(*web, view, page); });
  return {view, nullptr};
}

void WebController::connectPage(WebPageRecord &clip, WebClipView *view, WebView *page) {
  BoardModel &b = board();
  QObject::connect(page, &WebView::navigationStarted, view, [&b, &clip](const QString &a) {
    // The blank page a closed clip is sent to is not its address.
    if (!clip.isClosed()) webNavigationStarted(b, clip, a);
  });
  QObject::connect(page, &WebView::navigationFinished, view,
                   [this, &b, &clip](const QString &a, NavigationEnd end) {
                     // A closed clip's last page is no page of its own.
                     if (clip.isClosed()) return;
                     webNavigationFinished(b, clip, a, end);
                   });
  QObject::connect(page, &WebView::titleChanged, view, [&b, &clip](const QString &t) {
    if (!clip.isClosed()) webTitleChanged(b, clip, t);
  });
  QObject::connect(page, &WebView::loadingStarted, view, [view] { view->setLoading(true); });
  QObject::connect(page, &WebView::loadingFinished, view, [view] { view->setLoading(false); });
  QObject::connect(page, &WebView::focusTaken, view, [this, &clip] { pageTookFocus(clip); });
  QObject::connect(page, &WebView::foreignAddressRequested, view,
                   [this](const QString &address) { offerToOtherProgram(address); });
}

void WebController::offerToOtherProgram(const QString &address) {
  // One question at a time: a page that keeps asking gets no pile of boxes.
  if (m_offering) return;
  m_offering = true;
  const bool yes = askYesNo(m_parts.window,
                            QStringLiteral("次のアドレスを他のプログラムで開きますか？\r\n%1").arg(address));
  m_offering = false;
  if (yes && m_parts.launcher) m_parts.launcher->open(address, {}, QString());
}

void WebController::pageTookFocus(WebPageRecord &clip) {
  BoardModel &b = board();
  if (clip.isClosed()) return;
  makeCurrent(b, clip.name(), RememberOnPage::No);
  if (!m_focusGuard.admit(b.currentClipName)) return;
  // The board keeps the keyboard, so that its commands go on working.
  if (m_parts.window->isVisible() && m_parts.overlays->clipTab()->isVisible())
    m_parts.overlays->clipTab()->selEdit()->setFocus();
  b.pageActiveClip[static_cast<size_t>(b.settings.showLayer)] = b.currentClipName;
  m_parts.pages->selectClip(ClipStep::Last);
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
    showMessage(m_parts.window, QString::fromUtf8(kNoFreeWebSlotMessage));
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

void WebController::askAddressForNewClip() {
  bool ok = false;
  const QString text = QInputDialog::getText(m_parts.window, QStringLiteral("URL指定"), QStringLiteral("URL"),
                                             QLineEdit::Normal, QStringLiteral("http://"), &ok);
  // Cancelling leaves the preset, as leaving it unchanged does.
  if (!ok || isUnchangedAddressPrompt(text)) return;
  openInNewClip(text);
}

void WebController::askAddress(WebPageRecord &clip) {
  WebAddressDialog dialog(m_parts.window, clip.history);
  dialog.placeAt(board().lastPopupPoint);
  dialog.exec();
  const QString text = dialog.address();
  if (isUnchangedAddressPrompt(text) || !board().clip(clip.name())) return;
  navigate(clip, text);
}

void WebController::chooseFromHistory(WebPageRecord &clip) {
  WebHistoryDialog dialog(m_parts.window, clip.history);
  dialog.placeAt(board().lastPopupPoint);
  dialog.exec();
  if (dialog.chosenEntry() < 0) return;
  navigate(clip, clip.history.jumpTo(dialog.chosenEntry()));
}

void WebController::stepHistory(WebPageRecord &clip, int direction) {
  QString refusal;
  const QString address = clip.history.step(direction, &refusal);
  if (address.isEmpty()) {
    showMessage(m_parts.window, refusal);
    return;
  }
  navigate(clip, address);
}

void WebController::buildMenus() {
  BoardParts &parts = m_parts;
  const SharedEntries shared(parts, clipMenuLayout(ClipKind::WebPage), [this] { return current(); });
  auto cmd = [this](auto f) {
    return std::function<void()>([this, f] {
      if (WebPageRecord *w = current()) f(*w);
    });
  };
  auto page = [this, cmd](auto action) {
    return cmd([this, action](WebPageRecord &w) {
      if (WebClipView *view = viewOf(w); view && view->page()) action(*view->page());
    });
  };
  const std::vector<MenuEntry> entries = {
      shared.title(),
      MenuEntry::separator(),
      shared.item(ClipCommand::Open, cmd([this, &parts](WebPageRecord &w) {
                    const QString path = fileDialog(parts.window, false, QString(), 3);
                    if (path.isEmpty()) return;
                    navigate(w, path);
                    offerCompanionAttributes(parts, w, path);
                  })),
      shared.item(ClipCommand::OpenAddress, cmd([this](WebPageRecord &w) { askAddress(w); })),
      shared.item(ClipCommand::OpenFromHistory, cmd([this](WebPageRecord &w) { chooseFromHistory(w); })),
      shared.item(ClipCommand::OpenBookmark,
                  cmd([this](WebPageRecord &w) { chooseBookmark(m_parts, bookmarkLoaderFor(w)); })),
      MenuEntry::separator(),
      shared.close(),
      MenuEntry::separator(),
      shared.attributeLoad(),
      shared.attributeCopy(),
      shared.attributePaste(),
      MenuEntry::separator(),
      shared.bringToFront(),
      shared.sendToBack(),
      shared.lock(),
      shared.pages(),
      shared.storeDefaults(),
      shared.loadDefaults(ClipChange::Geometry),
      shared.shortcut(),
      MenuEntry::separator(),
      shared.item(ClipCommand::Forward, cmd([this](WebPageRecord &w) { stepHistory(w, +1); })),
      shared.item(ClipCommand::Back, cmd([this](WebPageRecord &w) { stepHistory(w, -1); })),
      shared.item(ClipCommand::Stop, page([](WebView &v) { v.stop(); })),
      shared.item(ClipCommand::Reload, page([](WebView &v) { v.reload(); })),
      shared.item(ClipCommand::ExportBookmark,
                  cmd([this](WebPageRecord &w) { outputBookmark(m_parts, w.comment, w.link); })),
      MenuEntry::separator(),
      shared.mainMenu(),
  };
  m_menu = buildMenu(parts.window, clipMenuLayout(ClipKind::WebPage), entries, m_actions);
  markCheckable(m_actions, menuStateFor(WebPageRecord(1)));
}

} // namespace corkle
