// A web clip's page on the board: its events reach the clip's record and
// history; a page that takes the keyboard makes its clip current, unless it
// keeps doing so; an address of another program is offered to the desktop.
#include "WebController.h"

#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "Launcher.h"
#include "Messages.h"
#include "Overlays.h"
#include "PageNavigator.h"
#include "WebClipView.h"

#include <QCoreApplication>
#include <QTimer>

namespace corkle {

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
  const bool yes =
      askYesNo(m_parts.window,
               QCoreApplication::translate("WebPage", "次のアドレスを他のプログラムで開きますか？\r\n%1")
                   .arg(address));
  m_offering = false;
  if (yes && m_parts.launcher) m_parts.launcher->open(address, {}, QString());
}

void WebController::pageTookFocus(WebPageRecord &clip) {
  BoardModel &b = board();
  if (clip.isClosed()) return;
  makeCurrent(b, clip.name(), RememberOnPage::No);
  const bool admitted = m_focusGuard.admit(b.currentClipName);
  if (!m_focusTick->isActive()) m_focusTick->start();
  if (!admitted) return;
  // The board keeps the keyboard, so that its commands go on working.
  if (m_parts.window->isVisible() && m_parts.overlays->clipTab()->isVisible())
    m_parts.overlays->clipTab()->selEdit()->setFocus();
  b.pageActiveClip[static_cast<size_t>(b.settings.showLayer)] = b.currentClipName;
  m_parts.pages->selectClip(ClipStep::Last);
}

void WebController::tickFocusGuard() {
  m_focusGuard.tick(board().currentClipName);
  if (!m_focusGuard.counting()) m_focusTick->stop();
}

} // namespace corkle
