#pragma once
// Opening a program, a document or a web address, as the desktop does.

#include <QString>
#include <QStringList>
#include <memory>

namespace corkle {

class Launcher {
public:
  virtual ~Launcher() = default;
  // "file" is a program, started with the arguments in the directory and
  // never through a shell, or a document or address opened with the
  // desktop's handler (which takes no arguments). Failures are not reported.
  virtual void open(const QString &file, const QStringList &arguments, const QString &directory) = 0;
  // Opens a file with the desktop's handler for its type, never as a
  // program, whatever its name or mode.
  virtual void openDocument(const QString &path) = 0;
  // Starts a program with these arguments as they are (no splitting).
  virtual void startProgram(const QString &program, const QStringList &arguments) = 0;
};

// True for the files that start as programs: the extensions EXE, COM, BAT,
// PIF, an executable file, or a desktop launcher.
bool isProgramFile(const QString &file);

std::unique_ptr<Launcher> makeLauncher();

} // namespace corkle
