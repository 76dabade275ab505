#pragma once
// The start-up splash with its loading status line.

#include <QElapsedTimer>
#include <QWidget>

class QLabel;

namespace corkle {

class SplashScreen : public QWidget {
  Q_OBJECT
public:
  explicit SplashScreen(QWidget *parent = nullptr);
  void setStatus(const QString &text);
  void setVersion(const QString &text);
  QLabel *statusLabel() const { return m_status; }

private:
  QLabel *m_status;
  QElapsedTimer m_sinceRepaint;
  QLabel *m_version;
};

} // namespace corkle
