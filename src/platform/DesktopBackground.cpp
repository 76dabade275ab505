#include "DesktopBackground.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace corkle {

namespace {

QString runQuick(const QString &program, const QStringList &args) {
  if (QStandardPaths::findExecutable(program).isEmpty()) return {};
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(700)) {
    p.kill();
    p.waitForFinished(100);
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

class LinuxDesktopBackground final : public DesktopBackground {
public:
  QString wallpaper() override {
    if (!m_read) read();
    return m_path;
  }
  bool tiled() override {
    if (!m_read) read();
    return m_tiled;
  }

private:
  void read() {
    m_read = true;
    QString uri = runQuick(QStringLiteral("gsettings"),
                           {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"),
                            QStringLiteral("picture-uri")});
    if (uri.size() >= 2 && uri.startsWith(QLatin1Char('\'')) && uri.endsWith(QLatin1Char('\'')))
      uri = uri.mid(1, uri.size() - 2);
    if (!uri.isEmpty()) {
      const QString path = QUrl(uri).isLocalFile() ? QUrl(uri).toLocalFile() : uri;
      if (QFileInfo(path).isFile()) m_path = path;
      const QString options = runQuick(QStringLiteral("gsettings"),
                                       {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"),
                                        QStringLiteral("picture-options")});
      m_tiled = options.contains(QLatin1String("wallpaper"));
      if (!m_path.isEmpty()) return;
    }
    const QString xfce =
        runQuick(QStringLiteral("xfconf-query"),
                 {QStringLiteral("-c"), QStringLiteral("xfce4-desktop"), QStringLiteral("-p"),
                  QStringLiteral("/backdrop/screen0/monitor0/workspace0/last-image")});
    if (QFileInfo(xfce).isFile()) m_path = xfce;
  }

  bool m_read = false;
  QString m_path;
  bool m_tiled = false;
};

} // namespace

std::unique_ptr<DesktopBackground> makeDesktopBackground() {
  return std::make_unique<LinuxDesktopBackground>();
}

} // namespace corkle
