/*
 * Holds a web clip's grab handle and, once the clip first shows or is told to navigate while
 * visible, a page view made by the shared factory. The page fills the clip and follows each
 * resize, and the handle is raised each time so it stays above the page. dropPage destroys the
 * view, and the next show makes a new one on the record's link.
 */
#include "WebClipView.h"

#include "Clip.h"

#include <QPalette>

namespace corkle {

namespace {
constexpr int kHandleSize = 16;
}

WebClipView::WebClipView(QWidget *parent, WebPageRecord *clip, const WebViewFactory *factory)
    : QWidget(parent), m_clip(clip), m_factory(factory) {
  setObjectName(clip->name());
  m_handle = new QWidget(this);
  m_handle->setObjectName(QStringLiteral("HP") + QString::number(clip->number));
  m_handle->setGeometry(0, 0, kHandleSize, kHandleSize);
  m_handle->setAutoFillBackground(true);
  m_handle->setCursor(Qt::SizeAllCursor);
  // Starts in the not-loading colour.
  setLoading(false);
}

WebClipView::~WebClipView() = default;

void WebClipView::setLoading(bool loading) {
  QPalette pal = m_handle->palette();
  // Both colours come from the clip's own palette, so the handle follows the widget's colour
  // scheme.
  pal.setColor(QPalette::Window, palette().color(loading ? QPalette::Dark : QPalette::Button));
  m_handle->setPalette(pal);
}

void WebClipView::navigate(const QString &address) {
  if (m_page)
    m_page->navigate(address);
  else if (isVisible())
    createPage(address);
}

void WebClipView::dropPage() {
  if (!m_page) return;
  QWidget *shown = m_page->widget();
  // m_page is cleared before the widget is deleted, so navigate and showEvent find no page and
  // make a fresh one.
  m_page.reset();
  delete shown;
}

void WebClipView::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (!m_page) createPage(m_clip->link);
}

void WebClipView::createPage(const QString &address) {
  // With no factory, or an empty one, the clip never gets a page, and navigate does nothing.
  if (!m_factory || !*m_factory) return;
  m_page = (*m_factory)(this);
  if (!m_page) return;
  m_page->widget()->setGeometry(rect());
  m_page->widget()->show();
  m_handle->raise();
  // Emitted before the first navigate, so the connections the controller makes in answer catch the
  // first load's events.
  Q_EMIT pageCreated(m_page.get());
  m_page->navigate(address);
}

void WebClipView::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (m_page) m_page->widget()->setGeometry(rect());
  m_handle->raise();
}

} // namespace corkle
