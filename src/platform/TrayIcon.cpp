#include "TrayIcon.h"

#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>

namespace corkle {

namespace {

class SystemTrayIcon : public TrayIcon {
public:
  SystemTrayIcon() {
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
      Q_EMIT pointedAt();
      if (reason == QSystemTrayIcon::DoubleClick) Q_EMIT doubleClicked();
    });
  }
  bool isAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
  void show(const QIcon &icon, const QString &tip) override {
    m_icon.setIcon(icon);
    m_icon.setToolTip(tip);
    m_icon.show();
  }
  void hide() override { m_icon.hide(); }
  void setMenu(QMenu *menu) override {
    m_menu = menu;
    m_icon.setContextMenu(menu);
  }
  QMenu *menu() const override { return m_menu; }

private:
  QSystemTrayIcon m_icon;
  // The menus belong to the board; one that went is never opened.
  QPointer<QMenu> m_menu;
};

} // namespace

std::unique_ptr<TrayIcon> makeTrayIcon() {
  return std::make_unique<SystemTrayIcon>();
}

} // namespace corkle
