#pragma once
// What the X server shows, read from outside the board as a user sees it,
// and waits for the screen to show what a test has just asked for.

#include "E2eHarness.h"

#include <QImage>
#include <QProcess>
#include <QRect>

// The area of the screen as shown now; null when it cannot be read.
inline QImage screenArea(const XServer &x, const QRect &area) {
  QProcess shot;
  shot.setProcessEnvironment(x.environment());
  shot.start(QStringLiteral("import"),
             {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-crop"),
              QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()),
              QStringLiteral("+repage"), QStringLiteral("png:-")});
  if (!shot.waitForFinished(15000)) {
    shot.kill();
    shot.waitForFinished();
    return {};
  }
  return QImage::fromData(shot.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// Waits until the area shows something else than `before`.
inline bool waitForScreenChange(const XServer &x, const QRect &area, const QImage &before,
                                int timeoutMs = 10000) {
  return waitUntil(
      [&] {
        const QImage now = screenArea(x, area);
        return !now.isNull() && now != before;
      },
      timeoutMs);
}

// Waits until the area shows `expected` again.
inline bool waitForScreen(const XServer &x, const QRect &area, const QImage &expected,
                          int timeoutMs = 10000) {
  return waitUntil([&] { return screenArea(x, area) == expected; }, timeoutMs);
}
