#pragma once
// A board window on files of its own in a temporary workspace, for widget
// tests: the test writes the files, then opens the board on them.

#include "BoardWindow.h"
#include "TestFiles.h"
#include "UiFakes.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

struct BoardFixture {
  QTemporaryDir tmp;
  std::unique_ptr<corkle::BoardWindow> form;

  QString local(const QString &name) const { return tmp.filePath(QStringLiteral("LocalDoc/") + name); }
  // The workspace file, written with "\n" and saved with CR LF as the board's own.
  void writeIni(QString ini) {
    QVERIFY(testfiles::writeBytes(tmp.filePath(QStringLiteral("Corkle.INI")),
                                  ini.replace("\n", "\r\n").toUtf8()));
  }
  // Loads and shows the board; services not given are quiet stand-ins.
  void open(corkle::BoardWindow::Services services = {}) {
    if (!services.background) services.background = std::make_unique<NoBackground>();
    if (!services.launcher) services.launcher = std::make_unique<NoLauncher>();
    form = std::make_unique<corkle::BoardWindow>(tmp.path(), true, std::move(services));
    form->loadAndShow();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
  }
  corkle::BoardModel &board() { return form->board(); }
};
