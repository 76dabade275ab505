#pragma once
// A page view that loads nothing: it records what it was asked to load, and
// the test sends the events a real page would.

#include "WebView.h"

#include <QStringList>
#include <QWidget>

class FakeWebView : public corkle::WebView {
public:
  explicit FakeWebView(QWidget *parent) : m_widget(new QWidget(parent)) {}
  QWidget *widget() const override { return m_widget; }
  void navigate(const QString &address) override { asked << address; }
  // As the engine does: the page shown loads again, or the load under way
  // ends where the page is.
  void reload() override {
    ++reloads;
    if (!shown.isEmpty()) load(shown, QStringLiteral("Reloaded"), corkle::NavigationEnd::Reloaded);
  }
  void stop() override {
    ++stops;
    Q_EMIT navigationFinished(shown, corkle::NavigationEnd::NotShown);
    Q_EMIT loadingFinished();
  }

  // A page loaded at `address` with `title`, as the engine reports it.
  void load(const QString &address, const QString &title,
            corkle::NavigationEnd end = corkle::NavigationEnd::Shown) {
    Q_EMIT loadingStarted();
    Q_EMIT navigationStarted(address);
    Q_EMIT titleChanged(title);
    if (end == corkle::NavigationEnd::Shown) shown = address;
    Q_EMIT navigationFinished(end == corkle::NavigationEnd::NotShown ? address : shown, end);
    Q_EMIT loadingFinished();
  }
  // A link that begins to load and turns into a download.
  void download(const QString &address) {
    Q_EMIT loadingStarted();
    Q_EMIT navigationStarted(address);
    Q_EMIT navigationFinished(address, corkle::NavigationEnd::NotShown);
    Q_EMIT loadingFinished();
  }
  // The last address asked for, loaded.
  void complete(const QString &title) { load(asked.value(asked.size() - 1), title); }

  QStringList asked;
  QString shown; // the page the view shows
  int reloads = 0;
  int stops = 0;

private:
  QWidget *m_widget;
};

// Makes fake views and keeps them, in the order made.
struct FakeWebViews {
  QList<FakeWebView *> made;
  corkle::WebViewFactory factory() {
    return [this](QWidget *parent) {
      auto view = std::make_unique<FakeWebView>(parent);
      made << view.get();
      return std::unique_ptr<corkle::WebView>(std::move(view));
    };
  }
};
