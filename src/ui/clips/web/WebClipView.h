#pragma once
// A web clip on the board: the page, and the small grab handle at its
// top-left corner that takes the mouse for moving, sizing and the menu
// (the page takes every click of its own). The page view, and with it the
// engine's renderer, is made when the clip first shows.

#include "WebView.h"

#include <QWidget>
#include <memory>

namespace corkle {

struct WebPageRecord;

class WebClipView : public QWidget {
  Q_OBJECT
public:
  WebClipView(QWidget *parent, WebPageRecord *clip, const WebViewFactory *factory);
  ~WebClipView() override;

  QWidget *handle() const { return m_handle; }
  // The page view, once the clip has shown; nullptr before.
  WebView *page() const { return m_page.get(); }
  // Loads the address now, or when the page view is made.
  void navigate(const QString &address);
  // The page view goes, and with it the memory of its page; the clip's
  // address comes back with the next show or navigation.
  void dropPage();
  // Dark while a page loads.
  void setLoading(bool loading);

Q_SIGNALS:
  // Made on first show: the controller connects its events.
  void pageCreated(corkle::WebView *page);

protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void createPage(const QString &address);

  WebPageRecord *m_clip;
  const WebViewFactory *m_factory;
  QWidget *m_handle;
  std::unique_ptr<WebView> m_page;
};

} // namespace corkle
