#pragma once
// The board window: borderless, at the bottom of the window stack, covering
// the screen less its margins and painting the page's wallpaper. It owns
// the board state and every road out of the program.

#include "Board.h"
#include "MenuTable.h"
#include "TableCodec.h"
#include "Workspace.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;

namespace corkle {

class DesktopBackground;
class HeaderEdit;
class ImageView;
class LabelView;
class Launcher;
class MemoView;
class ClipTab;
class PagedScrollBar;
class LabelBevel;
class TableView;
class SplashScreen;

class BoardWindow : public QWidget {
  Q_OBJECT
public:
  struct Services {
    std::unique_ptr<DesktopBackground> background;
    std::unique_ptr<Launcher> launcher;
  };

  BoardWindow(const QString &workspaceDir, bool hideIcon, Services services, QWidget *parent = nullptr);
  ~BoardWindow() override;

  // The workspace file as main() read it for the window type; the load
  // takes it instead of reading the file again.
  void useStartProfile(IniFile profile) { m_startProfile = std::move(profile); }

  // Loads the workspace behind the splash and shows the board.
  void loadAndShow();

  BoardModel &board() { return m_board; }
  const WorkspacePaths &paths() const { return m_paths; }
  QMenu *popupMain() const { return m_popupMain; }
  // An item of a menu, by the menu's object name and the item's.
  QAction *menuAction(const QString &menuName, const QString &itemName) const;
  QTimer *timer1() const { return m_timer1; }
  bool boardClosing() const { return m_boardClosing; }
  // Replaces the autosave period (AutoSaveTime minutes) by a period in
  // milliseconds; only the end-to-end tests use it, through the program's
  // environment.
  void setAutoSavePeriodForTests(int milliseconds) { m_autoSavePeriodForTests = milliseconds; }
  const QStringList &pendingDrops() const { return m_pendingDrops; }

  // Saves the board; shows the error and returns false when it fails.
  bool saveWorkspace();

  // --- views of the clips (BoardViews.cpp) ---------------------------------
  QWidget *viewOf(const QString &name) const { return m_views.value(name); }
  MemoView *memoView(const QString &name) const;
  LabelView *labelView(const QString &name) const;
  LabelBevel *frameOf(const QString &labelName) const { return m_frames.value(labelName); }
  ImageView *imageView(const QString &name) const;
  TableView *tableView(const QString &name) const;
  void createView(ClipRecord *clip);
  void applyGeometry(ClipRecord *clip);
  void applyRecord(ClipRecord *clip);
  void applyZOrder();
  void applyAllGeometry();
  QLabel *labelPageTitle() const { return m_labelPageTitle; }
  HeaderEdit *headerEdit() const { return m_edit; }
  ClipTab *selPanel() const { return m_selPanel; }

  // --- refresh operations (BoardViews.cpp) ----------------------------------
  void refreshPageVisibility();
  void selectClip(const QString &step);
  void refreshHeader();
  void refreshHint(const QString &name);
  void refreshClipTab(const QString &name);
  void refreshGroupTabs();
  void raiseOverlays();
  // A clip's view to the front. Labels and pictures (and a label's frame)
  // come to the front of what the board draws itself: beneath the clips
  // that are windows of their own, as the workspace stores the order.
  void raiseClipView(const QString &name);
  void raiseBoardDrawn(QWidget *w);
  void focusCurrentClip();
  void commitHeader();

  // --- mouse and keys on clips (BoardInput.cpp) -----------------------------
  void clipPress(const QString &name, Qt::MouseButton button, Qt::KeyboardModifiers mods, QPoint pos, int w,
                 int h);
  void clipMove(const QString &name, Qt::MouseButtons buttons, QPoint pos, int w, int h,
                QWidget *cursorOwner);
  void clipRelease(const QString &name, QPoint pos);
  void headerPress(QMouseEvent *event);
  void headerMove(QMouseEvent *event);
  void headerRelease(QMouseEvent *event);
  void tabPress(QMouseEvent *event);
  void tabMove(QMouseEvent *event);
  void tabRelease(QMouseEvent *event);
  void memoShiftPress(MemoView *view);
  void memoDoubleClick(MemoView *view);
  void imageDoubleClick(ImageRecord *image);
  void keepAspectOnRelease(const QString &name);
  void dragClipStep(const QString &name, bool left, QPoint pos);
  // The end of every drag: snap, refresh, and a page jump a link queued.
  void finishDrag();
  bool handleClipKey(const QString &name, QKeyEvent *event);
  void openClipMenu(const QString &name, QPoint globalPos, bool editing = false);
  void openClipMenuAtCorner(const QString &name);

  // --- pages (BoardPages.cpp) ------------------------------------------------
  void showNextPage();
  void showPreviousPage();
  void chooseAndShowPage();
  void chooseClipPages();

  // --- the virtual desktop (BoardScroll.cpp) ---------------------------------
  PagedScrollBar *verticalBar() const { return m_verticalBar; }
  PagedScrollBar *horizontalBar() const { return m_horizontalBar; }
  QLabel *rangePanel() const { return m_rangePanel; }
  void layoutScrollControls();
  void fitBoardToScreen();

  // --- closing -----------------------------------------------------------------
  void closeClip(const QString &name);

  // --- labels (LabelCommands.cpp) -------------------------------------------
  QMenu *popupLabel() const { return m_popupLabel; }
  void newLabel();
  bool loadLabelFile(LabelRecord *label, const QString &path);
  bool saveLabelFile(LabelRecord *label, const QString &path);
  void autoSizeLabel(LabelRecord *label);
  void editLabelText(LabelRecord *label);
  void convertMemoToLabel(MemoRecord *memo);
  void convertLabelToMemo(LabelRecord *label);

  // --- pictures (ImageCommands.cpp) -----------------------------------------
  QMenu *popupImage() const { return m_popupImage; }
  void newPicture();
  void newPictureFromFile();
  bool loadPictureFile(ImageRecord *image, const QString &path);
  void reducePicture(ImageRecord *image);
  void showPictureAtNaturalSize(ImageRecord *image);
  void pastePicture(ImageRecord *image);

  // --- tables (TableCommands.cpp) -------------------------------------------
  QMenu *popupTable() const { return m_popupTable; }
  void newTable();
  void newTableFromFile();
  bool loadTableFile(TableRecord *table, const QString &path);
  bool saveTableFile(TableRecord *table, const QString &path);
  bool tableSearchKey(TableView *view, QKeyEvent *event); // false: the key was refused
  void tableSearchEnd();
  QLabel *accKeyPanel() const { return m_accKeyPanel; }

  // --- memos (MemoCommands.cpp) ---------------------------------------------
  QMenu *popupMemo() const { return m_popupMemo; }
  QMenu *popupEdit() const { return m_popupEdit; }
  void newMemo();
  void newMemoFromFile();
  // Loads a file into the memo; false with the message shown when refused.
  bool loadMemoFile(MemoRecord *memo, const QString &path);

Q_SIGNALS:
  // The close path has finished: the program must end, whatever event loop
  // (a modal dialog, the start-up messages) is running.
  void ended();

public Q_SLOTS:
  // A termination signal or the end of the session: the close path runs,
  // also while a modal dialog is open. During the loading it waits until
  // the board is whole, so that the save writes all of it.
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
  void buildPopupMemo();
  void buildPopupLabel();
  void buildPopupImage();
  void buildPopupTable();
  // Ticks, enabled items and captions of the clip's own menu.
  void prepareClipMenu(const ClipRecord &clip);
  LabelRecord *currentLabel() const;
  ImageRecord *currentImage() const;
  TableRecord *currentTable() const;
  QString dataFilePath(ClipRecord *clip) const;
  // Reads a text file the user opens into a clip: refused over 32000 bytes
  // or when unreadable, with the message shown.
  bool readOpenedTextFile(const QString &path, QString *text, TextFileFormat *format);
  // "名前を付けて保存" and "ローカルデータとして保存" of the text kinds.
  void saveClipAs(ClipRecord *clip, int filterIndex, const std::function<bool(const QString &)> &write);
  void saveClipLocal(ClipRecord *clip, const std::function<bool(const QString &)> &write);
  // A new clip: its view, then the refreshes every creation ends with.
  void afterNewClip(ClipRecord *clip);
  void buildOverlays();
  // Subscribes the views and overlays to the board's announcements, once.
  void followBoard();
  void followClipChange(ClipRecord *clip, ClipChanges changes);
  void followClosedClip(ClipRecord *clip);
  void scrollView(int dx, int dy);
  // After the view scrolled: the bars, the range caption and the overlays.
  void followScroll();
  bool liesAboveBoardDrawn(QWidget *w) const;
  void commitHeaderFileName(ClipRecord *clip, const QString &typed);
  void buildScrollBars();
  void syncScrollBars();
  // Views of the clips on the shown page, and of the current clip.
  void createViewsForPage();
  MemoRecord *currentMemo() const;
  bool writeMemoFile(MemoRecord *memo, const QString &path);
  void placeBoard();
  void applyTimer1();
  void showStartReports(const LoadReport &report);
  void recordPopupPoint(const QPoint &clientPos);

  // Menu commands.
  void showAboutBox();
  void saveNow();
  void quitWithoutSaving();
  void quitAndSave();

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

  bool m_boardClosing = false;
  bool m_shutdownPending = false;
  bool m_quitWithoutSaving = false;
  bool m_keepAtBottom = false;
  bool m_started = false;
  bool m_terminationPending = false;
  int m_autoSavePeriodForTests = 0;
  QString m_savedWallpaper;
  std::optional<IniFile> m_startProfile;
  bool m_savedTileWallpaper = false;

  QMenu *m_popupMain = nullptr;
  QMenu *m_popupMemo = nullptr;
  QMenu *m_popupEdit = nullptr;
  QMenu *m_popupLabel = nullptr;
  QMenu *m_popupImage = nullptr;
  QMenu *m_popupTable = nullptr;
  QHash<QString, LabelBevel *> m_frames;
  QLabel *m_accKeyPanel = nullptr;
  PagedScrollBar *m_verticalBar = nullptr;
  PagedScrollBar *m_horizontalBar = nullptr;
  QLabel *m_rangePanel = nullptr;
  QFrame *m_edgePanel = nullptr;
  QTimer *m_timer3 = nullptr;
  PrefixSearch m_search;
  QHash<QString, QWidget *> m_views;
  QHash<QString, QFrame *> m_groupTabs;
  QLabel *m_labelPageTitle = nullptr;
  HeaderEdit *m_edit = nullptr;
  ClipTab *m_selPanel = nullptr;
  bool m_selecting = false;
  ActionRegistry m_mainActions, m_memoActions, m_editActions, m_labelActions, m_imageActions, m_tableActions;
  QTimer *m_timer1 = nullptr;
  QPointer<SplashScreen> m_splash;
  QStringList m_pendingDrops;
  QString m_wallpaperPath;
  QPixmap m_wallpaper;
};

} // namespace corkle
