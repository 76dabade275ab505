#include "WebEngineView.h"

#include <QEvent>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace corkle {

namespace {

// Local files are reported as the paths the board stores.
QString addressOf(const QUrl &url) {
  return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

class ReportingPage : public QWebEnginePage {
public:
  ReportingPage(WebView *owner, QObject *parent) : QWebEnginePage(parent), m_owner(owner) {}
  // The address of the page's last navigation, as asked for.
  QString requested;

protected:
  bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override {
    if (isMainFrame) {
      requested = addressOf(url);
      Q_EMIT m_owner->navigationStarted(requested);
    }
    return true;
  }

private:
  WebView *m_owner;
};

class EngineWebView : public WebView {
public:
  explicit EngineWebView(QWidget *parent) : m_view(new QWebEngineView(parent)) {
    m_page = new ReportingPage(this, m_view);
    m_view->setPage(m_page);
    connect(m_view, &QWebEngineView::loadStarted, this, &WebView::loadingStarted);
    connect(m_view, &QWebEngineView::loadFinished, this, [this](bool ok) {
      // A page that could not load keeps the address it was asked for (the
      // engine shows its error page under an address of its own).
      const QUrl url = m_view->url();
      const bool ownAddress = ok && url.isValid() && !url.scheme().startsWith(QLatin1String("chrome"));
      Q_EMIT navigationFinished(ownAddress || m_page->requested.isEmpty() ? addressOf(url)
                                                                          : m_page->requested);
      Q_EMIT loadingFinished();
    });
    connect(m_view, &QWebEngineView::titleChanged, this, &WebView::titleChanged);
    m_view->installEventFilter(this);
  }
  ~EngineWebView() override {
    if (m_view) m_view->removeEventFilter(this);
  }

  QWidget *widget() const override { return m_view; }
  void navigate(const QString &address) override { m_view->load(QUrl(addressAsUrlText(address))); }
  void reload() override { m_view->reload(); }
  void stop() override { m_view->stop(); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    // The page's focus goes to a proxy the engine makes once it renders.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) watchFocusProxy();
    if (event->type() == QEvent::FocusIn && watched != m_view) Q_EMIT focusTaken();
    return false;
  }

private:
  void watchFocusProxy() {
    QWidget *proxy = m_view->focusProxy();
    if (proxy && proxy != m_proxy) {
      m_proxy = proxy;
      proxy->installEventFilter(this);
    }
  }

  QWebEngineView *m_view;
  ReportingPage *m_page;
  QWidget *m_proxy = nullptr;
};

} // namespace

} // namespace corkle

corkle::WebView *corkleMakeWebEngineView(QWidget *parent) {
  return new corkle::EngineWebView(parent);
}
