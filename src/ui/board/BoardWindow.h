#pragma once
// The board window: borderless, at the bottom of the window stack, covering
// the screen less its margins and painting the page's wallpaper. It owns
// the board state and the parts that show and work it, and every road out
// of the program.

#include "Board.h"
#include "BoardParts.h"
#include "BoardPresence.h"
#include "Clipboard.h"
#include "PageWallpaper.h"
#include "SaveHistory.h"
#include "TrayIcon.h"
#include "Workspace.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QTimer;

namespace corkle {

class BackgroundLoad;
class Clipboard;
class DesktopBackground;
class Launcher;
class OutsideChanges;
class SplashScreen;

// The size of the screen the board is placed on.
ScreenInfo primaryScreenInfo();

class BoardWindow : public QWidget {
  Q_OBJECT
public:
  struct Services {
    std::unique_ptr<DesktopBackground> background;
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Clipboard> clipboard;     // none: the desktop's
    std::unique_ptr<TrayIcon> tray = nullptr; // none: a desktop without a notification area
    WebViewFactory webViews = {};             // none: web clips show no page
  };

  BoardWindow(const QString &workspaceDir, bool hideIcon, Services services, QWidget *parent = nullptr);
  ~BoardWindow() override;

  // The load main() started on another thread before the window was made;
  // loadAndShow() takes the board it built, and the window type the
  // workspace file asks for, instead of loading again.
  void useStartLoad(std::unique_ptr<BackgroundLoad> load);

  // Loads the workspace behind the splash and shows the board.
  void loadAndShow();

  BoardModel &board() { return m_board; }
  const WorkspacePaths &paths() const { return m_paths; }
  ClipViews &views() const { return *m_views; }
  BoardOverlays &overlays() const { return *m_overlays; }
  BoardInput &input() const { return *m_input; }
  PageNavigator &pages() const { return *m_pages; }
  BoardScroller &scroller() const { return *m_scroller; }
  ClipControllers &controllers() const { return *m_controllers; }
  CommandDispatcher &commands() const { return *m_commands; }
  ClipArrivals &arrivals() const { return *m_arrivals; }
  ClosedClips &closedClips() const { return *m_closed; }
  BoardTray &tray() const { return *m_tray; }
  GroupMenu &groups() const { return *m_groups; }
  OutsideChanges &outsideChanges() const { return *m_outside; }
  QMenu *popupMain() const;
  // An item of a menu, by the menu's object name and the item's.
  QAction *menuAction(const QString &menuName, const QString &itemName) const;
  QTimer *autoSaveTimer() const { return m_autoSaveTimer; }
  bool boardClosing() const { return m_boardClosing; }
  // Replaces the autosave period (AutoSaveTime minutes) by a period in
  // milliseconds; only the end-to-end tests use it, through the program's
  // environment.
  void setAutoSavePeriodForTests(int milliseconds) { m_autoSavePeriodForTests = milliseconds; }
  const QStringList &pendingDrops() const { return m_pendingDrops; }

  // Saves the board; shows the error and returns false when it fails.
  // Each save that succeeds is kept in the save history.
  bool saveWorkspace();
  // The save history of this workspace; none when the board started from a
  // workspace file it could not read.
  SaveHistory *saveHistory() const { return m_history.get(); }
  // "保存履歴(&V)…": lists the generations and puts a chosen one back.
  void showSaveHistory();
  // Reads the workspace from disk again, as the start does, in place of
  // the board shown.
  void reloadWorkspace();

  // Shown, hidden or minimised. A board that is a desktop window becomes an
  // ordinary one while minimised, so that the taskbar can bring it back.
  void setPresence(BoardPresence presence);
  BoardPresence presence() const;

  // The wallpaper the page editor previews in place of the page's own;
  // none puts the page's own back.
  void previewWallpaper(std::optional<WallpaperChoice> choice);
  // The desktop's own wallpaper, shown behind pages that name none.
  WallpaperChoice desktopWallpaper() const { return {m_savedWallpaper, m_savedTileWallpaper}; }

  // The commands that end the program or write the workspace.
  void showAboutBox();
  void saveNow();
  void quitWithoutSaving();
  void quitAndSave();

Q_SIGNALS:
  // The close path has finished: the program must end, whatever event loop
  // (a modal dialog, the start-up messages) is running.
  void ended();

public Q_SLOTS:
  // A termination signal or the end of the session: the close path runs,
  // also while a modal dialog is open. During the loading it waits until
  // the board is whole, so that the save writes all of it.
  void requestTermination(bool sessionEnding);
  // Files handed over by a later start (none when it was only started
  // again): they arrive as a drop at the last popup point, and a board that
  // was put away comes back.
  void receiveFiles(const QStringList &files);

protected:
  void closeEvent(QCloseEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void changeEvent(QEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  // Subscribes the views and overlays to the board's announcements, once.
  void followBoard();
  void followSettings(SettingsChanges changes);
  Qt::WindowFlags windowFlagsFor(bool desktopWindow) const;
  void placeBoard();
  void applyAutoSaveTimer();
  void showStartReports(const LoadReport &report);
  void keepGeneration(const QString &reason);
  void recordPopupPoint(const QPoint &clientPos);
  // The close query: saves unless quitting without saving; false keeps the
  // board open.
  bool saveBeforeClosing();
  // The close query, then the end of the program; false when the board stays.
  bool closeAndEnd();
  QPixmap wallpaperFor(const QString &path);

  BoardModel m_board;
  WorkspacePaths m_paths;
  Services m_services;
  bool m_hideIcon;

  BoardParts m_parts;
  std::unique_ptr<ClipControllers> m_controllers;
  std::unique_ptr<CommandDispatcher> m_commands;
  std::unique_ptr<GroupMenu> m_groups;
  std::unique_ptr<ClipViews> m_views;
  std::unique_ptr<BoardInput> m_input;
  std::unique_ptr<PageNavigator> m_pages;
  std::unique_ptr<BoardOverlays> m_overlays;
  std::unique_ptr<BoardScroller> m_scroller;
  std::unique_ptr<ClipArrivals> m_arrivals;
  std::unique_ptr<ClosedClips> m_closed;
  std::unique_ptr<BoardTray> m_tray;
  std::unique_ptr<OutsideChanges> m_outside;

  bool m_boardClosing = false;
  bool m_shutdownPending = false;
  bool m_quitWithoutSaving = false;
  bool m_keepAtBottom = false;
  bool m_started = false;
  bool m_terminationPending = false;
  bool m_ordinaryWhileMinimised = false;
  bool m_changingPresence = false;
  std::optional<WallpaperChoice> m_wallpaperPreview;
  int m_autoSavePeriodForTests = 0;
  QString m_savedWallpaper;
  bool m_savedTileWallpaper = false;
  std::unique_ptr<BackgroundLoad> m_startLoad;
  std::unique_ptr<SaveHistory> m_history;
  QTimer *m_autoSaveTimer = nullptr;
  QPointer<SplashScreen> m_splash;
  QStringList m_pendingDrops;
  QString m_wallpaperPath;
  QPixmap m_wallpaper;
};

} // namespace corkle
