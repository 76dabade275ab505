#include "BoardWindow.h"

#include "AboutBox.h"
#include "DesktopBackground.h"
#include "Interaction.h"
#include "Launcher.h"
#include "MenuTable.h"
#include "Messages.h"
#include "PageWallpaper.h"
#include "SplashScreen.h"
#include "X11Desktop.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <utility>

namespace corkle {

namespace {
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
  Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint;
  if (hideIcon) flags |= Qt::Tool;
  setWindowFlags(flags);
  setAttribute(Qt::WA_QuitOnClose, false);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);

  m_timer1 = new QTimer(this);
  m_timer1->setObjectName(QStringLiteral("Timer1"));
  connect(m_timer1, &QTimer::timeout, this, [this] { saveWorkspace(); });
  buildPopupMain();
  followBoard();
}

BoardWindow::~BoardWindow() {
  // The views call back into the board while they go (focus, hints); let
  // them go while everything they reach still exists.
  m_boardClosing = true;
  qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
}

void BoardWindow::buildPopupMain() {
  auto later = std::function<void()>();
  const std::vector<MenuEntry> entries = {
      {QStringLiteral("Corkle1"), QStringLiteral("// Corkle"), [this] { showAboutBox(); }, {}, true},
      MenuEntry::separator(),
      {QStringLiteral("M1"),
       QStringLiteral("テキストデータ貼り付け(&M)"),
       later,
       {},
       false,
       {{QStringLiteral("New2"), QStringLiteral("新規作成(&N)"), [this] { newMemo(); }, {}, true},
        {QStringLiteral("F1"), QStringLiteral("ファイル指定(&F)"), [this] { newMemoFromFile(); }},
        MenuEntry::separator(),
        {QStringLiteral("L1"), QStringLiteral("ラベル新規作成(&L)"), [this] { newLabel(); }}}},
      {QStringLiteral("I1"),
       QStringLiteral("画像データ貼り付け(&I)"),
       later,
       {},
       false,
       {{QStringLiteral("N3"), QStringLiteral("新規作成(&N)"), [this] { newPicture(); }},
        {QStringLiteral("F2"),
         QStringLiteral("ファイル指定(&F)"),
         [this] { newPictureFromFile(); },
         {},
         true}}},
      {QStringLiteral("O1"), QStringLiteral("OLEオブジェクト貼り付け(&O)"), later},
      {QStringLiteral("H1"),
       QStringLiteral("HTMLデータ貼り付け(&H)"),
       later,
       {},
       false,
       {{QStringLiteral("N4"), QStringLiteral("新規作成(&N)"), later},
        {QStringLiteral("F3"), QStringLiteral("ファイル指定(&F)"), later},
        {QStringLiteral("U1"), QStringLiteral("URL指定(&U)"), later, {}, true},
        {QStringLiteral("B1"), QStringLiteral("ブックマークより選択(&B)"), later}}},
      {QStringLiteral("G2"),
       QStringLiteral("表形式データ貼り付け(&G)"),
       later,
       {},
       false,
       {{QStringLiteral("N6"), QStringLiteral("新規作成(&N)"), [this] { newTable(); }},
        {QStringLiteral("F4"),
         QStringLiteral("ファイル指定(&F)"),
         [this] { newTableFromFile(); },
         {},
         true}}},
      {QStringLiteral("P1"), QStringLiteral("クリップボードデータ貼り付け(&P)"), later},
      {QStringLiteral("Q1"), QStringLiteral("クリップボードデータ属性貼り付け(&Q)"), later},
      MenuEntry::separator(),
      {QStringLiteral("U2"), QStringLiteral("削除クリップの復活(&U)"), later,
       QKeySequence(QStringLiteral("Ctrl+U"))},
      {QStringLiteral("N23"), QStringLiteral("現在のデータを保存(&S)"), [this] { saveNow(); },
       QKeySequence(QStringLiteral("Ctrl+S"))},
      MenuEntry::separator(),
      {QStringLiteral("T2"), QStringLiteral("設定(&T)"), later, QKeySequence(QStringLiteral("Ctrl+T"))},
      {QStringLiteral("J1"),
       QStringLiteral("頁移動(&J)"),
       later,
       {},
       false,
       {{QStringLiteral("P3"), QStringLiteral("頁を指定して移動(&P)"), [this] { chooseAndShowPage(); },
         QKeySequence(QStringLiteral("Ctrl+J"))},
        {QStringLiteral("F5"), QStringLiteral("次頁に移動(&F)"), [this] { showNextPage(); },
         QKeySequence(QStringLiteral("Ctrl+F"))},
        {QStringLiteral("B2"), QStringLiteral("前頁に移動(&B)"), [this] { showPreviousPage(); },
         QKeySequence(QStringLiteral("Ctrl+B"))}}},
      {QStringLiteral("L3"), QStringLiteral("クリップ選択(&L)"), later,
       QKeySequence(QStringLiteral("Ctrl+L"))},
      MenuEntry::separator(),
      {QStringLiteral("K12"), QStringLiteral("ヘルプ(&H)"), later},
      MenuEntry::separator(),
      {QStringLiteral("N72"), QStringLiteral("最小化(&N)"), later},
      {QStringLiteral("Q3"), QStringLiteral("保存をせずに終了(Q)"), [this] { quitWithoutSaving(); }},
      {QStringLiteral("Exit1"), QStringLiteral("終了(&X)"), [this] { quitAndSave(); }},
  };
  m_popupMain = buildMenu(this, QStringLiteral("PopupMain"), entries, m_mainActions, this);
  buildPopupMemo();
  buildPopupLabel();
  buildPopupImage();
  buildPopupTable();
  buildOverlays();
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
  if (m_services.background) {
    m_savedWallpaper = m_services.background->wallpaper();
    m_savedTileWallpaper = m_services.background->tiled();
  }

  if (QScreen *s = QGuiApplication::primaryScreen()) {
    m_board.screen.width = s->geometry().width();
    m_board.screen.height = s->geometry().height();
  }
  LoadOptions options;
  options.status = [this](const QString &text) {
    if (m_splash) m_splash->setStatus(text);
  };
  options.profile = std::exchange(m_startProfile, std::nullopt);
  const LoadReport report = loadWorkspace(m_board, m_paths, std::move(options));
  applyTimer1();
  if (m_splash) m_splash->close();
  // A termination that came while the splash was up: the board is whole
  // now, so it is saved and the program ends without showing it.
  if (m_terminationPending) {
    m_started = true;
    if (closeAndEnd()) return;
  }

  refreshPageVisibility();
  placeBoard();
  winId();
  markAsDesktopWindow(this, m_hideIcon, m_hideIcon);
  show();
  lower();
  m_keepAtBottom = true;
  m_started = true;
  layoutScrollControls();
  scrollView(0, 0);
  m_timer3->start();
  if (m_board.settings.gridEnable) snapAllToGrid(m_board);
  selectClip(QString());
  showStartReports(report);
}

void BoardWindow::placeBoard() {
  m_board.window = boardRectFor(m_board.settings, m_board.screen);
  setGeometry(m_board.window);
}

void BoardWindow::applyTimer1() {
  // A period below one minute would save without pause.
  m_timer1->setInterval(autoSaveIntervalMs(m_board.settings.autoSaveTime));
  if (m_board.settings.autoSave)
    m_timer1->start();
  else
    m_timer1->stop();
  if (m_autoSavePeriodForTests > 0) m_timer1->setInterval(m_autoSavePeriodForTests);
}

void BoardWindow::showStartReports(const LoadReport &report) {
  if (report.backupUsed) {
    saveWorkspace();
    showMessage(this, QStringLiteral("管理データが不完全であったため\r\nバックアップを利用しました"));
    if (m_boardClosing) return; // closed while the message was up
  }
  if (!report.unreadableFiles.isEmpty()) {
    showMessage(this, QStringLiteral("読み込めないデータが") +
                          QString::number(report.unreadableFiles.size()) + QStringLiteral("件ありました"));
    if (m_boardClosing) return;
    QStringList lines{QStringLiteral("読み込めなかったファイル一覧")};
    lines += report.unreadableFiles;
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
  }
}

bool BoardWindow::saveWorkspace() {
  const SaveReport r = corkle::saveWorkspace(m_board, m_paths);
  if (!r.ok) showError(this, r.error);
  return r.ok;
}

// --- commands ------------------------------------------------------------------

void BoardWindow::showAboutBox() {
  AboutBox box(this);
  box.exec();
}

void BoardWindow::saveNow() {
  leaveGroupMode(m_board);
  saveWorkspace();
}

void BoardWindow::quitWithoutSaving() {
  if (!askYesNo(this, QStringLiteral("本当に保存をせずに終了してよいのですか？"))) return;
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
  m_timer1->stop();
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
  m_pendingDrops += files;
  if (isMinimized()) showNormal();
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
  const WallpaperChoice wall = chooseWallpaper(m_board.settings, m_savedWallpaper, m_savedTileWallpaper);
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

void BoardWindow::mouseDoubleClickEvent(QMouseEvent *event) {
  QWidget::mouseDoubleClickEvent(event);
}

void BoardWindow::contextMenuEvent(QContextMenuEvent *event) {
  recordPopupPoint(event->pos());
  m_popupMain->popup(event->globalPos());
}

void BoardWindow::changeEvent(QEvent *event) {
  // Activation must never lift the board above other windows.
  if (event->type() == QEvent::ActivationChange && m_keepAtBottom && isActiveWindow()) {
    lower();
    // Coming back to the board re-activates its current clip; a press that
    // brought the board forward is already doing that itself.
    if (m_started && !m_boardClosing && QApplication::mouseButtons() == Qt::NoButton) selectClip(QString());
  }
  QWidget::changeEvent(event);
}

} // namespace corkle
