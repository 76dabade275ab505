#pragma once
// Stand-ins for the desktop services the board window is given, for tests
// that need neither a wallpaper nor a launch.

#include "DesktopBackground.h"
#include "Launcher.h"

class NoBackground : public corkle::DesktopBackground {
public:
  QString wallpaper() override { return {}; }
  bool tiled() override { return false; }
};

class NoLauncher : public corkle::Launcher {
public:
  void open(const QString &, const QString &, const QString &) override {}
  void startProgram(const QString &, const QStringList &) override {}
};
