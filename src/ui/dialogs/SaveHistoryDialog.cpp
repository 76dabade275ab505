/*
 * Lists the saved generations newest first with their changes and previews the highlighted one in
 * HistoryPreview. The preview copies the generation's workspace file and LocalDoc files into a
 * temporary folder, links the workspace's other entries beside them, loads that copy into a
 * private BoardModel with the normal loader, and paints each clip of the shown page scaled to the
 * widget. Restore stores the generation number in m_chosen and accepts; the caller reads chosen()
 * afterwards.
 */
#include "SaveHistoryDialog.h"

#include "Board.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <unistd.h>

namespace corkle {

namespace {

// Memo and label clips show their first non-empty line; other kinds, or blank text, fall back to
// the clip name.
QString firstLineOf(const ClipRecord &clip) {
  QString text;
  if (clip.kind == ClipKind::Memo)
    text = static_cast<const MemoRecord &>(clip).text;
  else if (clip.kind == ClipKind::Label)
    text = static_cast<const LabelRecord &>(clip).text;
  // SectionSkipEmpty skips empty sections, so "\r\nTitle\nMore" yields "Title" instead of the
  // empty piece before the first break.
  text = text.section(QRegularExpression(QStringLiteral("[\r\n]")), 0, 0, QString::SectionSkipEmpty);
  return text.isEmpty() ? clip.name() : text;
}

// The loader may rename data files as it numbers the clips anew, so it reads
// a copy of the generation, never the store itself.
bool copyGeneration(const Generation &g, const QString &to) {
  // mkpath creates the target folder and its LocalDoc folder in one step.
  if (!QDir().mkpath(to + QStringLiteral("/LocalDoc"))) return false;
  const auto place = [](const QString &from, const QString &target) {
    // A hard link copies no data; when link fails, for example across file systems, the file is
    // copied instead.
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(target).constData()) == 0 ||
           QFile::copy(from, target);
  };
  // Without the workspace file the copy cannot be loaded, so that failure aborts; failures on
  // single LocalDoc files are ignored.
  if (!place(g.workspaceFile(), to + QStringLiteral("/Corkle.INI"))) return false;
  for (const QString &name : QDir(g.localDocDir()).entryList(QDir::Files))
    place(g.localDocDir() + QLatin1Char('/') + name, to + QStringLiteral("/LocalDoc/") + name);
  return true;
}

} // namespace

SaveHistoryDialog::SaveHistoryDialog(QWidget *parent, const SaveHistory &history, const ScreenInfo &screen)
    : PlacedDialog(parent), m_history(history), m_screen(screen) {
  setObjectName(QStringLiteral("SaveHistoryForm"));
  setWindowTitle(tr("保存履歴"));
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("HistoryList"));
  m_preview = new HistoryPreview(this);
  m_preview->setObjectName(QStringLiteral("HistoryPreview"));
  m_restore = new QPushButton(tr("復元"), this);
  m_restore->setObjectName(QStringLiteral("RestoreButton"));
  auto *close = new QPushButton(tr("閉じる"), this);
  close->setObjectName(QStringLiteral("CloseButton"));

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_restore);
  buttons->addWidget(close);
  auto *body = new QHBoxLayout;
  body->addWidget(m_list, 3);
  body->addWidget(m_preview, 2);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);
  resize(760, 360);

  const QList<Generation> oldestFirst = history.list();
  // history.list() is oldest first; walking it backwards puts the newest at row 0 and lets each
  // entry compare with its predecessor at i - 1.
  for (qsizetype i = oldestFirst.size() - 1; i >= 0; --i) {
    const Generation &g = oldestFirst[i];
    QString changes =
        i > 0 ? history.describeChanges(oldestFirst[i - 1].number, g.number).summary() : tr("最初の履歴");
    if (changes.isEmpty()) changes = tr("クリップの変更なし");
    // m_generations stays parallel to the list rows, so a row index maps straight to its
    // generation.
    m_generations << g;
    m_list->addItem(tr("%1  %2  クリップ %3  %4")
                        .arg(g.number)
                        .arg(g.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                        .arg(g.clipCount)
                        .arg(changes));
  }
  // Only showPreview enables it, once a valid row is current.
  m_restore->setEnabled(false);
  connect(m_list, &QListWidget::currentRowChanged, this, &SaveHistoryDialog::showPreview);
  connect(m_restore, &QPushButton::clicked, this, [this] {
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_generations.size()) return;
    m_chosen = m_generations[row].number;
    accept();
  });
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Making row 0 current triggers showPreview for the newest generation.
  if (m_list->count() > 0) m_list->setCurrentRow(0);
}

SaveHistoryDialog::~SaveHistoryDialog() = default;

void SaveHistoryDialog::showPreview(int row) {
  const bool valid = row >= 0 && row < m_generations.size();
  m_restore->setEnabled(valid);
  // An invalid row keeps the previous picture but disables restore.
  if (valid) m_preview->show(m_generations[row], m_screen, m_history.workspace().dir);
}

HistoryPreview::HistoryPreview(QWidget *parent) : QWidget(parent) {
  setMinimumSize(240, 160);
}

HistoryPreview::~HistoryPreview() = default;

namespace {

// The generation holds the workspace file and LocalDoc; files the clips link
// to elsewhere in the workspace folder are read where they are, so the copy
// gets a link to each other entry of the folder.
void linkOtherEntries(const QString &workspaceDir, const QString &copyDir) {
  // With no workspace folder there are no other entries to link.
  if (workspaceDir.isEmpty()) return;
  const QDir from(workspaceDir);
  const QDir to(copyDir);
  for (const QString &name :
       from.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
    // Names already in the copy and the generation's own files, compared without case, are skipped
    // so the live workspace's versions never replace them.
    if (to.exists(name) || name.compare(QLatin1String("LocalDoc"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Corkle.INI"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Corkle.001"), Qt::CaseInsensitive) == 0)
      continue;
    QFile::link(from.absoluteFilePath(name), to.filePath(name));
  }
}

} // namespace

void HistoryPreview::show(const Generation &generation, const ScreenInfo &screen, const QString &workspaceDir) {
  // A fresh board on every call, so nothing of the previous preview remains even if loading fails.
  m_board = std::make_unique<BoardModel>();
  m_board->screen = screen;
  // QTemporaryDir removes the folder when it leaves scope at the end of this call, so
  // loadWorkspace must read everything the preview needs here.
  QTemporaryDir copy;
  if (copy.isValid() && copyGeneration(generation, copy.path())) {
    linkOtherEntries(workspaceDir, copy.path());
    loadWorkspace(*m_board, WorkspacePaths{copy.path()});
  }
  update();
}

QStringList HistoryPreview::clipsShown() const {
  QStringList names;
  if (!m_board) return names;
  // The bit of the shown page, tested against each clip's layer mask.
  const int page = m_board->pageBit();
  for (const QString &name : m_board->clipsOnAnyPage())
    if (const ClipRecord *c = m_board->clip(name); c && (c->layer & page)) names << name;
  return names;
}

void HistoryPreview::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setPen(palette().mid().color());
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (!m_board) return;
  const QRect board = m_board->window;
  if (board.width() <= 0 || board.height() <= 0) return;
  // One scale for both axes keeps the proportions; the 2 pixels leave the one-pixel frame free.
  // Example: a 240×160 widget and a 1190×790 board give min(238/1190, 158/790) = min(0.2, 0.2) =
  // 0.2.
  const double scale = std::min(double(width() - 2) / board.width(), double(height() - 2) / board.height());
  QFont small = font();
  small.setPixelSize(9);
  p.setFont(small);
  for (const QString &name : clipsShown()) {
    const ClipRecord *c = m_board->clip(name);
    // At least 2 pixels wide and high, so tiny clips stay visible.
    const QRectF r(1 + c->left * scale, 1 + c->top * scale, std::max(2.0, c->width * scale),
                   std::max(2.0, c->height * scale));
    p.fillRect(r, palette().base());
    p.setPen(palette().text().color());
    p.drawRect(r);
    p.drawText(r.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, firstLineOf(*c));
  }
}

} // namespace corkle
