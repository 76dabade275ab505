#include "BoardWindow.h"

#include "AboutBox.h"
#include "BackgroundLoad.h"
#include "BoardInput.h"
#include "BoardOverlays.h"
#include "BoardScroller.h"
#include "BoardTray.h"
#include "ClipArrivals.h"
#include "ClipViews.h"
#include "Clipboard.h"
#include "ClosedClips.h"
#include "CommandDispatcher.h"
#include "DesktopBackground.h"
#include "EmbeddedDocController.h"
#include "FindBar.h"
#include "GroupMenu.h"
#include "ImageController.h"
#include "Interaction.h"
#include "LabelController.h"
#include "Launcher.h"
#include "MemoController.h"
#include "Messages.h"
#include "OutsideChanges.h"
#include "OutsideReload.h"
#include "PageNavigator.h"
#include "PageWallpaper.h"
#include "SaveHistoryDialog.h"
#include "ScreenFollower.h"
#include "SplashScreen.h"
#include "TableController.h"
#include "TrayIcon.h"
#include "WebController.h"
#include "X11Desktop.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <utility>

namespace corkle {

namespace {
// The files and addresses of a drop: local files as paths, other URLs
// ("http://", "https://") as they are, and plain text that is an address.
QStringList droppedPaths(const QMimeData *data) {
  QStringList paths;
  if (!data) return paths;
  if (data->hasUrls()) {
    for (const QUrl &url : data->urls())
      paths << (url.isLocalFile() ? url.toLocalFile() : url.toString());
  } else if (data->hasText()) {
    const QString text = data->text().trimmed();
    if (text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
        text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
      paths << text;
  }
  paths.removeAll(QString());
  return paths;
}

const QString kVersion = QStringLiteral("0.96");

// The start-up benchmark runs the board with CORKLE_STARTUP_PROBE set and
// waits for this line to time the way to the first paint.
void reportFirstPaint() {
  static bool reported = false;
  if (reported || !qEnvironmentVariableIsSet("CORKLE_STARTUP_PROBE")) return;
  reported = true;
  std::fputs("first-paint\n", stdout);
  std::fflush(stdout);
}
} // namespace

BoardWindow::BoardWindow(const QString &workspaceDir, bool hideIcon, Services services, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_hideIcon(hideIcon) {
  m_paths.dir = workspaceDir;
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Corkle"));
  setWindowFlags(windowFlagsFor(hideIcon));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);

  m_autoSaveTimer = new QTimer(this);
  m_autoSaveTimer->setObjectName(QStringLiteral("Timer1"));
  connect(m_autoSaveTimer, &QTimer::timeout, this, [this] { saveWorkspace(); });

  m_parts.board = &m_board;
  m_parts.window = this;
  m_parts.paths = &m_paths;
  if (!m_services.clipboard) m_services.clipboard = makeClipboard();
  m_parts.launcher = m_services.launcher.get();
  // The desktop's handler may find nothing to open a file with only after
  // it started.
  if (m_parts.launcher)
    m_parts.launcher->setFailureHandler(
        [this](const QString &file) { showError(this, cannotOpenMessage(file)); });
  m_parts.clipboard = m_services.clipboard.get();
  m_controllers = std::make_unique<ClipControllers>();
  m_controllers->add(std::make_unique<MemoController>(m_parts));
  m_controllers->add(std::make_unique<LabelController>(m_parts));
  m_controllers->add(std::make_unique<ImageController>(m_parts));
  m_controllers->add(std::make_unique<TableController>(m_parts));
  m_controllers->add(std::make_unique<EmbeddedDocController>(m_parts));
  m_parts.webViews = &m_services.webViews;
  m_controllers->add(std::make_unique<WebController>(m_parts));
  m_parts.controllers = m_controllers.get();
  m_commands = std::make_unique<CommandDispatcher>(m_parts);
  m_parts.commands = m_commands.get();
  m_groups = std::make_unique<GroupMenu>(m_parts);
  m_parts.groups = m_groups.get();
  m_views = std::make_unique<ClipViews>(m_board, this, *m_controllers);
  m_parts.views = m_views.get();
  m_parts.find = new FindBar(m_parts);
  m_input = std::make_unique<BoardInput>(m_parts);
  m_parts.input = m_input.get();
  m_pages = std::make_unique<PageNavigator>(m_parts);
  m_parts.pages = m_pages.get();
  m_overlays = std::make_unique<BoardOverlays>(m_parts);
  m_parts.overlays = m_overlays.get();
  m_scroller = std::make_unique<BoardScroller>(m_parts);
  m_parts.scroller = m_scroller.get();
  m_arrivals = std::make_unique<ClipArrivals>(m_parts);
  m_parts.arrivals = m_arrivals.get();
  m_closed = std::make_unique<ClosedClips>(m_parts);
  m_parts.closed = m_closed.get();
  setAcceptDrops(true);
  m_tray = std::make_unique<BoardTray>(m_parts, m_services.tray.get());
  m_parts.tray = m_tray.get();
  m_outside =
      std::make_unique<OutsideChanges>(m_parts, [this] { return corkle::saveWorkspace(m_board, m_paths); });

  m_commands->buildMainMenu();
  m_commands->buildTrayMenu();
  m_groups->buildMenu();
  m_controllers->forEach([](ClipController &c) { c.buildMenus(); });
  followBoard();
}

BoardWindow::~BoardWindow() {
  // The views call back into the parts while they go (focus, hints); let
  // them go while every part still exists.
  m_boardClosing = true;
  qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

QMenu *BoardWindow::popupMain() const {
  return m_commands->mainMenu();
}

QAction *BoardWindow::menuAction(const QString &menuName, const QString &itemName) const {
  if (m_commands->mainMenu()->objectName() == menuName) return m_commands->mainActions().find(itemName);
  if (m_groups->menu()->objectName() == menuName) return m_groups->actions().find(itemName);
  QAction *found = nullptr;
  m_controllers->forEach([&](const ClipController &c) {
    if (!found) found = c.menuAction(menuName, itemName);
  });
  return found;
}

ScreenInfo primaryScreenInfo() {
  ScreenInfo info;
  if (QScreen *s = QGuiApplication::primaryScreen()) {
    info.width = s->geometry().width();
    info.height = s->geometry().height();
  }
  return info;
}

void BoardWindow::useStartLoad(std::unique_ptr<BackgroundLoad> load) {
  m_startLoad = std::move(load);
}

void BoardWindow::loadAndShow() {
  m_boardClosing = false;
  m_shutdownPending = false;
  m_splash = new SplashScreen();
  m_splash->setAttribute(Qt::WA_DeleteOnClose);
  m_splash->setVersion(QStringLiteral("Ver.") + kVersion);
  m_splash->show();
  QApplication::processEvents();
  m_quitWithoutSaving = false;
  // The desktop's tools answer while the board loads and makes its first
  // page; the answer is taken when the board is about to show.
  if (m_services.background) m_services.background->startFinding();

  m_board.screen = primaryScreenInfo();
  const auto status = [this](const QString &text) {
    if (m_splash) m_splash->setStatus(text);
  };
  LoadReport report;
  if (std::unique_ptr<BackgroundLoad> start = std::move(m_startLoad);
      start && start->paths().dir == m_paths.dir) {
    BackgroundLoad::Result loaded = start->take(status);
    m_board.adoptLoadedState(*loaded.board);
    report = std::move(loaded.report);
    if (loaded.hideIcon != m_hideIcon) {
      // Not shown yet: the window is made with the type it keeps.
      m_hideIcon = loaded.hideIcon;
      setWindowFlags(windowFlagsFor(m_hideIcon));
    }
  } else {
    LoadOptions options;
    options.status = status;
    report = loadWorkspace(m_board, m_paths, std::move(options));
  }
  if (!report.refusal.isEmpty()) {
    // Nothing of the board was read: it ends before anything could save
    // an empty board over its file.
    if (m_splash) m_splash->close();
    showError(this, report.refusal);
    m_boardClosing = true;
    Q_EMIT ended();
    return;
  }
  // A workspace file that is there but could not be read is never recorded
  // as a generation: the board shown is not what it holds.
  if (QFile ini(m_paths.iniPath()); !ini.exists() || ini.open(QIODevice::ReadOnly))
    m_history = std::make_unique<SaveHistory>(m_paths);
  applyAutoSaveTimer();
  if (m_splash) m_splash->close();
  // A termination that came while the splash was up: the board is whole
  // now, so it is saved and the program ends without showing it.
  if (m_terminationPending) {
    m_started = true;
    if (closeAndEnd()) return;
  }

  showPageAgain(m_board);
  m_views->flush(); // the first paint shows the page laid out
  if (m_services.background) {
    m_savedWallpaper = m_services.background->wallpaper();
    m_savedTileWallpaper = m_services.background->tiled();
  }
  placeBoard();
  winId();
  markAsDesktopWindow(this, m_hideIcon, m_hideIcon);
  show();
  lower();
  m_keepAtBottom = true;
  m_started = true;
  m_scroller->layoutControls();
  m_scroller->scrollBy(0, 0);
  m_scroller->fitTimer()->start();
  new ScreenFollower(
      [this] {
        m_scroller->fitBoardToScreen();
        // Clips beyond the new edge show inside it, and their followers too.
        m_board.announceScrolled();
        update();
      },
      this);
  if (m_board.settings.gridEnable) snapAllToGrid(m_board);
  m_pages->selectClip(ClipStep::Again);
  m_tray->start();
  showStartReports(report);
  m_outside->start();
  if (!m_pendingDrops.isEmpty() && !m_boardClosing)
    m_arrivals->openFiles(std::exchange(m_pendingDrops, {}), m_board.lastPopupPoint);
}

Qt::WindowFlags BoardWindow::windowFlagsFor(bool desktopWindow) const {
  Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint;
  if (desktopWindow) flags |= Qt::Tool;
  return flags;
}

void BoardWindow::setPresence(BoardPresence presence) {
  m_changingPresence = true;
  switch (presence) {
  case BoardPresence::Hidden:
    hide();
    break;
  case BoardPresence::Minimised:
    // A desktop window has no taskbar button and is never minimised.
    if (m_hideIcon && !m_ordinaryWhileMinimised) {
      hide();
      setWindowFlags(windowFlagsFor(false));
      winId();
      markAsDesktopWindow(this, false, false);
      m_ordinaryWhileMinimised = true;
    }
    showMinimized();
    break;
  case BoardPresence::Shown:
    if (m_ordinaryWhileMinimised) {
      hide();
      setWindowFlags(windowFlagsFor(m_hideIcon));
      winId();
      markAsDesktopWindow(this, m_hideIcon, m_hideIcon);
      m_ordinaryWhileMinimised = false;
    }
    setGeometry(m_board.window);
    showNormal();
    lower();
    break;
  }
  m_changingPresence = false;
}

BoardPresence BoardWindow::presence() const {
  if (isHidden()) return BoardPresence::Hidden;
  if (isMinimized()) return BoardPresence::Minimised;
  return BoardPresence::Shown;
}

void BoardWindow::previewWallpaper(std::optional<WallpaperChoice> choice) {
  m_wallpaperPreview = std::move(choice);
  update();
}

void BoardWindow::placeBoard() {
  m_board.window = boardRectFor(m_board.settings, m_board.screen);
  setGeometry(m_board.window);
}

void BoardWindow::applyAutoSaveTimer() {
  // A period below one minute would save without pause.
  m_autoSaveTimer->setInterval(autoSaveIntervalMs(m_board.settings.autoSaveTime));
  if (m_board.settings.autoSave)
    m_autoSaveTimer->start();
  else
    m_autoSaveTimer->stop();
  if (m_autoSavePeriodForTests > 0) m_autoSaveTimer->setInterval(m_autoSavePeriodForTests);
}

void BoardWindow::showStartReports(const LoadReport &report) {
  if (report.backupUsed) {
    saveWorkspace();
    showMessage(this, QCoreApplication::translate(
                          "Board", "管理データが不完全であったため\r\nバックアップを利用しました"));
    if (m_boardClosing) return; // closed while the message was up
  }
  if (!report.unreadableFiles.isEmpty()) {
    showMessage(this, QCoreApplication::translate("Board", "読み込めないデータが") +
                          QString::number(report.unreadableFiles.size()) +
                          QCoreApplication::translate("Board", "件ありました"));
    if (m_boardClosing) return;
    QStringList lines{QCoreApplication::translate("Board", "読み込めなかったファイル一覧")};
    lines += report.unreadableFiles;
    m_services.clipboard->setText(lines.join(QStringLiteral("\r\n")));
  }
}

bool BoardWindow::saveWorkspace() {
  m_controllers->forEach([](ClipController &c) { c.takeBackOutsideEdits(); });
  const SaveReport r = corkle::saveWorkspace(m_board, m_paths);
  // Files another program changed since: the user chooses which version
  // stays, and the other is kept.
  if (!r.ok && !r.changedOnDisk.isEmpty()) return m_outside->settleRefusedSave(r);
  if (!r.ok) showError(this, r.error);
  if (r.ok && m_history) keepGeneration(QStringLiteral("保存"));
  return r.ok;
}

void BoardWindow::keepGeneration(const QString &reason) {
  // The save itself succeeded: a history that cannot be written is said on
  // stderr, never in the way of the board.
  QString error;
  if (m_history->keepGeneration(reason, &error) == 0)
    qWarning("Corkle: the save history was not kept: %s", qPrintable(error));
}

void BoardWindow::showSaveHistory() {
  if (!m_history) {
    showMessage(this, QCoreApplication::translate("Board", "このボードの保存履歴はありません"));
    return;
  }
  SaveHistoryDialog dialog(this, *m_history, m_board.screen);
  dialog.placeAt(m_board.lastPopupPoint);
  if (dialog.exec() != QDialog::Accepted || dialog.chosen() == 0) return;
  // The saves and keeps below must not prune the chosen one away.
  m_history->keepFromPruning(dialog.chosen());
  const auto releasePruning = qScopeGuard([this] { m_history->keepFromPruning(0); });
  // What the board holds now stays restorable: saved first when it has
  // changes, and kept as a generation either way.
  if (changedSinceLastReadOrWrite(m_board)) {
    if (!askYesNo(
            this,
            QCoreApplication::translate(
                "Board", "保存されていない変更があります。\r\n変更を保存して履歴に残してから復元しますか？")))
      return;
    leaveGroupMode(m_board);
    if (!saveWorkspace()) return;
  }
  QString error;
  if (m_history->keepGeneration(QStringLiteral("復元前"), &error) == 0 ||
      !m_history->restore(dialog.chosen(), &error)) {
    showError(this, error);
    return;
  }
  reloadWorkspace();
}

void BoardWindow::reloadWorkspace() {
  // Loaded apart and taken over as a change made outside is: the views
  // follow what the board announces.
  BoardModel fresh;
  fresh.screen = m_board.screen;
  fresh.window = m_board.window;
  const LoadReport report = loadWorkspace(fresh, m_paths);
  if (!report.refusal.isEmpty()) {
    showError(this, report.refusal);
    return;
  }
  takeReloadedBoard(m_board, fresh);
  applyAutoSaveTimer();
  update();
}

// --- the commands that end the program or write the workspace ----------------------

void BoardWindow::showAboutBox() {
  AboutBox box(this);
  box.exec();
}

void BoardWindow::saveNow() {
  leaveGroupMode(m_board);
  saveWorkspace();
}

void BoardWindow::quitWithoutSaving() {
  if (!askYesNo(this, QCoreApplication::translate("Board", "本当に保存をせずに終了してよいのですか？")))
    return;
  m_quitWithoutSaving = true;
  close();
}

void BoardWindow::quitAndSave() {
  m_quitWithoutSaving = false;
  close();
}

// --- the close path ---------------------------------------------------------------

bool BoardWindow::saveBeforeClosing() {
  if (m_boardClosing) return true;
  if (m_started && !m_quitWithoutSaving && !saveWorkspace()) return false;
  // The board never changes the system's wallpaper, so there is nothing to
  // put back; the board leaves the bottom of the stack.
  if (!m_shutdownPending) m_keepAtBottom = false;
  m_boardClosing = true;
  m_outside->stop();
  m_autoSaveTimer->stop();
  hide();
  return true;
}

bool BoardWindow::closeAndEnd() {
  if (!saveBeforeClosing()) return false;
  Q_EMIT ended();
  return true;
}

void BoardWindow::closeEvent(QCloseEvent *event) {
  if (closeAndEnd())
    event->accept();
  else
    event->ignore();
}

void BoardWindow::requestTermination(bool sessionEnding) {
  if (sessionEnding) m_shutdownPending = true;
  // Still loading: closing now would save a half-built board, or none.
  if (!m_started) {
    m_terminationPending = true;
    return;
  }
  closeAndEnd();
}

void BoardWindow::receiveFiles(const QStringList &files) {
  // As files dropped on the taskbar button: the board comes back.
  if (m_started && presence() != BoardPresence::Shown)
    m_tray->bringBack();
  else if (isMinimized())
    showNormal();
  if (files.isEmpty()) return;
  // Files that come while the board loads wait until it is whole.
  if (!m_started || m_boardClosing) {
    m_pendingDrops += files;
    return;
  }
  m_arrivals->openFiles(files, m_board.lastPopupPoint);
}

void BoardWindow::dragEnterEvent(QDragEnterEvent *event) {
  if (!droppedPaths(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void BoardWindow::dropEvent(QDropEvent *event) {
  const QStringList paths = droppedPaths(event->mimeData());
  if (paths.isEmpty()) return;
  event->acceptProposedAction();
  m_arrivals->openFiles(paths, mapToGlobal(event->position().toPoint()));
}

// --- the board surface -----------------------------------------------------------

QPixmap BoardWindow::wallpaperFor(const QString &path) {
  if (path != m_wallpaperPath) {
    m_wallpaperPath = path;
    m_wallpaper = path.isEmpty() ? QPixmap() : QPixmap(path);
  }
  return m_wallpaper;
}

void BoardWindow::paintEvent(QPaintEvent *) {
  reportFirstPaint();
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const WallpaperChoice wall =
      m_wallpaperPreview ? *m_wallpaperPreview
                         : chooseWallpaper(m_board.settings, m_savedWallpaper, m_savedTileWallpaper);
  const QPixmap pix = wallpaperFor(wall.path);
  if (pix.isNull()) return;
  if (wall.tiled) {
    p.drawTiledPixmap(rect(), pix);
  } else {
    // Centred on the screen, as the desktop shows it.
    const QPoint screenCentre(m_board.screen.width / 2, m_board.screen.height / 2);
    const QPoint topLeft = screenCentre - QPoint(pix.width() / 2, pix.height() / 2) - pos();
    p.drawPixmap(topLeft, pix);
  }
}

void BoardWindow::recordPopupPoint(const QPoint &clientPos) {
  m_board.lastPopupPoint = mapToGlobal(clientPos);
}

void BoardWindow::mousePressEvent(QMouseEvent *event) {
  recordPopupPoint(event->position().toPoint());
  QWidget::mousePressEvent(event);
}

void BoardWindow::mouseMoveEvent(QMouseEvent *event) {
  recordPopupPoint(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

void BoardWindow::mouseReleaseEvent(QMouseEvent *event) {
  recordPopupPoint(event->position().toPoint());
  QWidget::mouseReleaseEvent(event);
}

void BoardWindow::contextMenuEvent(QContextMenuEvent *event) {
  recordPopupPoint(event->pos());
  // In group mode the group menu stands in for every menu.
  if (m_board.groupMode)
    m_groups->open(event->globalPos());
  else
    m_commands->mainMenu()->popup(event->globalPos());
}

// Esc on the board itself: its menu (the group menu in group mode) at the
// last popup point, as the right button gives it. Other keys do what they do
// on a clip, so Alt+digit and the scroll keys work on an empty page too.
void BoardWindow::keyPressEvent(QKeyEvent *event) {
  if (event->key() != Qt::Key_Escape) {
    if (!m_input->clipKey(QString(), event)) QWidget::keyPressEvent(event);
    return;
  }
  if (m_board.groupMode)
    m_groups->open(m_board.lastPopupPoint);
  else
    m_commands->mainMenu()->popup(m_board.lastPopupPoint);
}

void BoardWindow::mouseDoubleClickEvent(QMouseEvent *event) {
  recordPopupPoint(event->position().toPoint());
  if (event->button() == Qt::LeftButton && m_board.settings.formMin)
    m_commands->run(BoardCommand::PutBoardAway);
}

void BoardWindow::changeEvent(QEvent *event) {
  // The desktop minimised the board (its window menu, a keyboard shortcut)
  // or restored it (its taskbar button).
  if (event->type() == QEvent::WindowStateChange && !m_changingPresence && !m_boardClosing) {
    const bool wasMinimised = static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized;
    if (wasMinimised && !isMinimized())
      QTimer::singleShot(0, this, [this] { m_tray->followRestoredByDesktop(); });
    else if (!wasMinimised && isMinimized() && m_started)
      QTimer::singleShot(0, this, [this] { m_tray->followMinimisedByDesktop(); });
  }
  // Activation must never lift the board above other windows.
  if (event->type() == QEvent::ActivationChange && m_keepAtBottom && isActiveWindow()) {
    lower();
    // Coming back to the board re-activates its current clip; a press that
    // brought the board forward is already doing that itself.
    if (m_started && !m_boardClosing && QApplication::mouseButtons() == Qt::NoButton)
      m_pages->selectClip(ClipStep::Again);
  }
  QWidget::changeEvent(event);
}

} // namespace corkle
