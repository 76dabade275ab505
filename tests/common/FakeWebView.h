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
  void reload() override { ++reloads; }
  void stop() override { ++stops; }

  // A page loaded at `address` with `title`, as the engine reports it.
  void load(const QString &address, const QString &title) {
    Q_EMIT loadingStarted();
    Q_EMIT navigationStarted(address);
    Q_EMIT titleChanged(title);
    Q_EMIT navigationFinished(address);
    Q_EMIT loadingFinished();
  }
  // The last address asked for, loaded.
  void complete(const QString &title) { load(asked.value(asked.size() - 1), title); }

  QStringList asked;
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
