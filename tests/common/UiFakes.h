#pragma once
// Stand-ins for the desktop services the board window is given, for tests
// that need neither a wallpaper nor a launch.

#include "DesktopBackground.h"
#include "Launcher.h"

#include <QStringList>

class NoBackground : public corkle::DesktopBackground {
public:
  QString wallpaper() override { return {}; }
  bool tiled() override { return false; }
};

class NoLauncher : public corkle::Launcher {
public:
  void open(const QString &, const QStringList &, const QString &) override {}
  void startProgram(const QString &, const QStringList &) override {}
};

// Keeps every launch instead of starting anything.
class RecordingLauncher : public corkle::Launcher {
public:
  struct Launch {
    QString file;
    QStringList arguments;
    QString directory;
  };
  QList<Launch> launches;
  void open(const QString &file, const QStringList &arguments, const QString &directory) override {
    launches.append({file, arguments, directory});
  }
  void startProgram(const QString &program, const QStringList &arguments) override {
    launches.append({program, arguments, QString()});
  }
};
