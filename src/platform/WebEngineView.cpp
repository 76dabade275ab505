#include "WebEngineView.h"

#include "WebAddresses.h"

#include <QEvent>
#include <QFileInfo>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace corkle {

namespace {

// Local files are reported as the paths the board stores.
QString addressOf(const QUrl &url) {
  return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

// A local page keeps to itself: it shows the pictures, style sheets, scripts,
// fonts and media of its own folder, and its scripts read no file (no
// XMLHttpRequest, fetch or frame of a file) and reach no other address, by
// WebSocket neither. Only the page's own navigations go elsewhere.
class LocalPageRequests : public QWebEngineUrlRequestInterceptor {
public:
  using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
  void interceptRequest(QWebEngineUrlRequestInfo &info) override {
    using Info = QWebEngineUrlRequestInfo;
    const bool fromLocalPage = info.initiator().isValid() ? info.initiator().scheme() == QLatin1String("file")
                                                          : info.firstPartyUrl().isLocalFile();
    if (!fromLocalPage || info.resourceType() == Info::ResourceTypeMainFrame) return;
    info.block(!(info.requestUrl().isLocalFile() && isShownPart(info.resourceType()) &&
                 inFolderOf(info.firstPartyUrl(), info.requestUrl())));
  }

private:
  static bool isShownPart(QWebEngineUrlRequestInfo::ResourceType type) {
    using Info = QWebEngineUrlRequestInfo;
    switch (type) {
    case Info::ResourceTypeImage:
    case Info::ResourceTypeStylesheet:
    case Info::ResourceTypeScript:
    case Info::ResourceTypeFontResource:
    case Info::ResourceTypeMedia:
    case Info::ResourceTypeFavicon:
      return true;
    default:
      return false;
    }
  }
  static bool inFolderOf(const QUrl &page, const QUrl &part) {
    if (!page.isLocalFile()) return false;
    // Links out of the folder lead out of it.
    const QString folder = QFileInfo(QFileInfo(page.toLocalFile()).absolutePath()).canonicalFilePath();
    const QString file = QFileInfo(part.toLocalFile()).canonicalFilePath();
    return !folder.isEmpty() && file.startsWith(folder + QLatin1Char('/'));
  }
};

class ReportingPage : public QWebEnginePage {
public:
  ReportingPage(WebView *owner, QObject *parent) : QWebEnginePage(parent), m_owner(owner) {
    // Switching file access off would also keep a local page from its own
    // pictures: the interceptor draws the line instead.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // The engine hands another program's address on only for the user's
    // click, and asks acceptNavigationRequest first.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
    setUrlRequestInterceptor(new LocalPageRequests(this));
  }
  // The address of the page's last navigation, as asked for.
  QString requested;
  // The last navigation of the page itself was refused: the load it ends
  // is no page of the clip's.
  bool refusedLast = false;
  // The last navigation loads the page shown again.
  bool reloading = false;

protected:
  bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override {
    if (!isPageScheme(url.scheme())) {
      // A frame inside the page never asks; the page's own navigation asks
      // the user once the engine is done with the request.
      if (isMainFrame) {
        refusedLast = true;
        QMetaObject::invokeMethod(
            m_owner,
            [owner = m_owner, address = url.toString()] { Q_EMIT owner->foreignAddressRequested(address); },
            Qt::QueuedConnection);
      }
      return false;
    }
    if (isMainFrame) {
      refusedLast = false;
      reloading = type == NavigationTypeReload;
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
      if (!ok && m_page->refusedLast) {
        Q_EMIT loadingFinished();
        return;
      }
      // A load that failed, was stopped or became a download shows no page
      // of its own (an error page comes under an address of the engine's).
      const QUrl url = m_view->url();
      const bool shown = ok && url.isValid() && !url.scheme().startsWith(QLatin1String("chrome"));
      const NavigationEnd end = !shown              ? NavigationEnd::NotShown
                                : m_page->reloading ? NavigationEnd::Reloaded
                                                    : NavigationEnd::Shown;
      Q_EMIT navigationFinished(shown ? addressOf(url) : m_page->requested, end);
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
