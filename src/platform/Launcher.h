#pragma once
// Opening a program, a document or a web address, as the desktop does.

#include "ProgramFiles.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace corkle {

// Each call returns false when the program or the desktop's handler could
// not be started. A handler that starts and then finds nothing to open the
// file with ends later: that failure goes to the failure handler.
class Launcher {
public:
  virtual ~Launcher() = default;
  // A link's file: a program (isProgramFile) is started with the arguments
  // in the directory and never through a shell; a desktop launcher through
  // the desktop; any other file or address is opened as a document (the
  // arguments are not used).
  virtual bool open(const QString &file, const QStringList &arguments, const QString &directory) = 0;
  // Opens a file with the desktop's handler for its type, never as a
  // program, whatever its name, content or mode.
  virtual bool openDocument(const QString &path) = 0;
  // Starts a program with these arguments as they are (no splitting).
  virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;

  using FailureHandler = std::function<void(const QString &file)>;
  void setFailureHandler(FailureHandler handler) { m_failed = std::move(handler); }

protected:
  void reportFailure(const QString &file) const {
    if (m_failed) m_failed(file);
  }

private:
  FailureHandler m_failed;
};

std::unique_ptr<Launcher> makeLauncher();

} // namespace corkle
