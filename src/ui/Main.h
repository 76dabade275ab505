#pragma once
// The board window: borderless, at the bottom of the window stack, covering
// the screen less its margins and painting the page's wallpaper. It owns
// the board state and every road out of the program.

#include "Board.h"
#include "Workspace.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace corkle {

class DesktopBackground;
class Launcher;
class TForm9;

class TForm1 : public QWidget {
  Q_OBJECT
public:
  struct Services {
    std::unique_ptr<DesktopBackground> background;
    std::unique_ptr<Launcher> launcher;
  };

  TForm1(const QString &workspaceDir, bool hideIcon, Services services, QWidget *parent = nullptr);
  ~TForm1() override;

  // Loads the workspace behind the splash and shows the board.
  void FormCreate();

  TBoard &board() { return m_board; }
  const WorkspacePaths &paths() const { return m_paths; }
  QMenu *popupMain() const { return m_popupMain; }
  QAction *action(const QString &name) const { return m_actions.value(name); }
  QTimer *timer1() const { return m_timer1; }
  bool boardClosing() const { return m_boardClosing; }
  const QStringList &pendingDrops() const { return m_pendingDrops; }

  // Saves the board; shows the error and returns false when it fails.
  bool SaveWorkspace();

public Q_SLOTS:
  // A termination signal or the end of the session: the close path runs,
  // also while a modal dialog is open.
  void requestTermination(bool sessionEnding);
  // Files handed over by a later start.
  void receiveFiles(const QStringList &files);

protected:
  void closeEvent(QCloseEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  void buildPopupMain();
  void placeBoard();
  void applyTimer1();
  void showStartReports(const LoadReport &report);
  void recordPopupPoint(const QPoint &clientPos);

  // Menu commands.
  void Corkle1Click();
  void N23Click();
  void Q3Click();
  void Exit1Click();

  // The close query: saves unless quitting without saving; false keeps the
  // board open.
  bool FormCloseQuery();

  QPixmap wallpaperFor(const QString &path);

  TBoard m_board;
  WorkspacePaths m_paths;
  Services m_services;
  bool m_hideIcon;

  bool m_boardClosing = false;
  bool m_shutdownPending = false;
  bool m_quitWithoutSaving = false;
  bool m_keepAtBottom = false;
  bool m_started = false;
  QString m_savedWallpaper;
  bool m_savedTileWallpaper = false;

  QMenu *m_popupMain = nullptr;
  QHash<QString, QAction *> m_actions;
  QTimer *m_timer1 = nullptr;
  QPointer<TForm9> m_splash;
  QStringList m_pendingDrops;
  QString m_wallpaperPath;
  QPixmap m_wallpaper;
};

} // namespace corkle
