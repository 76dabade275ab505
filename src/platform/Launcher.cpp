#include "Launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace corkle {

namespace {

QUrl urlOf(const QString &target) {
  const QUrl url(target);
  if (url.isValid() && url.scheme().size() > 1) return url; // a web address or another scheme
  return QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
}

class DesktopLauncher final : public Launcher {
public:
  bool open(const QString &file, const QStringList &arguments, const QString &directory) override {
    if (file.isEmpty()) return false;
    switch (programKindOfFile(file)) {
    case ProgramKind::None:
      return openUrl(urlOf(file), file);
    case ProgramKind::DesktopEntry:
      return QProcess::startDetached(QStringLiteral("gio"), {QStringLiteral("launch"), file}, directory);
    default:
      return QProcess::startDetached(file, arguments, directory);
    }
  }

  bool openDocument(const QString &path) override {
    return openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), path);
  }

  bool startProgram(const QString &program, const QStringList &arguments) override {
    return QProcess::startDetached(program, arguments);
  }

private:
  // The desktop's handler is xdg-open where there is one: unlike a detached
  // start, its exit status tells whether anything could open the file.
  bool openUrl(const QUrl &url, const QString &file) {
    const QString handler = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (handler.isEmpty()) return QDesktopServices::openUrl(url);
    auto *process = new QProcess;
    process->setProgram(handler);
    process->setArguments({QString::fromUtf8(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // A handler still running when the board ends is left to run: its
    // QProcess is never deleted, which would kill it.
    QObject::connect(process, &QProcess::finished, &m_context,
                     [this, process, file](int code, QProcess::ExitStatus status) {
                       process->deleteLater();
                       if (status != QProcess::NormalExit || code != 0) reportFailure(file);
                     });
    process->start();
    if (!process->waitForStarted()) {
      delete process;
      return false;
    }
    return true;
  }

  QObject m_context; // ends the handlers' connections with the launcher
};

} // namespace

std::unique_ptr<Launcher> makeLauncher() {
  return std::make_unique<DesktopLauncher>();
}

} // namespace corkle
