#include "Launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace corkle {

bool isProgramFile(const QString &file) {
  const QFileInfo fi(file);
  const QString ext = fi.suffix().toUpper();
  if (ext == QLatin1String("EXE") || ext == QLatin1String("COM") || ext == QLatin1String("BAT") ||
      ext == QLatin1String("PIF") || ext == QLatin1String("DESKTOP"))
    return true;
  return fi.isFile() && fi.isExecutable();
}

namespace {

QUrl urlOf(const QString &target) {
  const QUrl url(target);
  if (url.isValid() && url.scheme().size() > 1) return url; // a web address or another scheme
  return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

class DesktopLauncher final : public Launcher {
public:
  void open(const QString &file, const QStringList &arguments, const QString &directory) override {
    if (file.isEmpty()) return;
    if (isProgramFile(file)) {
      if (QFileInfo(file).suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0) {
        QProcess::startDetached(QStringLiteral("gio"), {QStringLiteral("launch"), file}, directory);
        return;
      }
      QProcess::startDetached(file, arguments, directory);
      return;
    }
    QDesktopServices::openUrl(urlOf(file));
  }

  void openDocument(const QString &path) override {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  }

  void startProgram(const QString &program, const QStringList &arguments) override {
    QProcess::startDetached(program, arguments);
  }
};

} // namespace

std::unique_ptr<Launcher> makeLauncher() {
  return std::make_unique<DesktopLauncher>();
}

} // namespace corkle
