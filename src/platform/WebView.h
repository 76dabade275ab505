#pragma once
// A web page view as a web clip needs it: navigate, reload and stop, and
// the events of a navigation. The real one runs the web engine; tests use
// a fake behind the same interface.

#include "WebHistory.h"

#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QWidget;

namespace corkle {

class WebView : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  // The widget that shows the page; owned by the widget given at creation.
  virtual QWidget *widget() const = 0;
  // A file path or a web address.
  virtual void navigate(const QString &address) = 0;
  virtual void reload() = 0;
  virtual void stop() = 0;

Q_SIGNALS:
  // A navigation of the page itself begins (a link, a redirect, navigate()).
  void navigationStarted(const QString &address);
  // It ended: how, and the address the page is at then.
  void navigationFinished(const QString &address, corkle::NavigationEnd end);
  void titleChanged(const QString &title);
  void loadingStarted();
  void loadingFinished();
  // The page took the keyboard focus (a click into it).
  void focusTaken();
  // The page asked for an address of another program (mailto:, a program's
  // own scheme). The page did not follow it and stays where it was; the
  // signal comes after the engine's request has returned.
  void foreignAddressRequested(const QString &address);
};

// Makes a view whose widget is a child of `parent`.
using WebViewFactory = std::function<std::unique_ptr<WebView>(QWidget *parent)>;

// What an address typed or stored means to the engine: an address with a
// scheme as it is, a file path as a file.
inline QString addressAsUrlText(const QString &address) {
  if (QUrl(address).scheme().size() > 1) return address;
  return QUrl::fromLocalFile(QFileInfo(address).absoluteFilePath()).toString();
}

} // namespace corkle
