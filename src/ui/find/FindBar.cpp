#include "FindBar.h"

#include "BoardOverlays.h"
#include "BoardWindow.h"
#include "ClipViews.h"
#include "Interaction.h"
#include "MemoView.h"
#include "PageNavigator.h"
#include "TableView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextCursor>
#include <QVBoxLayout>
#include <utility>

namespace corkle {

namespace {

// More rows than anyone reads; the count still says how many there are.
constexpr int kListedMatches = 500;
constexpr int kBarWidth = 520;

} // namespace

FindBar::FindBar(BoardParts &parts)
    : QFrame(parts.window), m_parts(parts), m_search(*parts.board, this), m_edit(new QLineEdit(this)),
      m_list(new QListWidget(this)), m_count(new QLabel(this)) {
  setObjectName(QStringLiteral("FindBar"));
  m_edit->setObjectName(QStringLiteral("FindEdit"));
  m_list->setObjectName(QStringLiteral("FindList"));
  m_count->setObjectName(QStringLiteral("FindCount"));
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(2);
  layout->addWidget(m_edit);
  layout->addWidget(m_count);
  layout->addWidget(m_list);
  m_list->setUniformItemSizes(true);
  m_list->setFocusPolicy(Qt::ClickFocus);
  m_edit->installEventFilter(this);
  m_list->installEventFilter(this);
  connect(m_edit, &QLineEdit::textChanged, this, &FindBar::search);
  connect(m_list, &QListWidget::itemClicked, this,
          [this](QListWidgetItem *item) { goTo(m_list->row(item)); });
  // Views made or restacked for a page turn or a new clip would cover the
  // bar; it goes back on top once they are done.
  BoardModel *board = parts.board;
  connect(board, &BoardModel::pageChanged, this, &FindBar::stayOnTop);
  connect(board, &BoardModel::clipAdded, this, &FindBar::stayOnTop);
  connect(board, &BoardModel::clipRestored, this, &FindBar::stayOnTop);
  connect(board, &BoardModel::clipChanged, this, [this](ClipRecord *, ClipChanges changes) {
    if (changes & (ClipChange::ZOrder | ClipChange::Pages)) stayOnTop();
  });
  hide();
}

void FindBar::open() {
  m_search.prepare();
  place();
  show();
  raise();
  m_edit->setFocus();
  m_edit->selectAll();
}

void FindBar::stayOnTop() {
  if (!isVisible()) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!isVisible()) return;
        raise();
        if (std::exchange(m_refocus, false)) m_edit->setFocus();
      },
      Qt::QueuedConnection);
}

void FindBar::closeBar() {
  hide();
  m_refocus = false;
  m_parts.overlays->focusCurrentClip();
}

void FindBar::place() {
  const int width = std::min(kBarWidth, m_parts.window->width());
  setGeometry((m_parts.window->width() - width) / 2, 0, width, sizeHint().height());
}

void FindBar::search() {
  showResult(m_search.find(m_edit->text(), kListedMatches));
}

void FindBar::showResult(SearchResult result) {
  m_result = std::move(result);
  m_row = -1;
  m_list->clear();
  for (const SearchMatch &m : std::as_const(m_result.matches))
    m_list->addItem(rowText(m));
  if (m_edit->text().isEmpty())
    m_count->clear();
  else if (m_result.total > m_result.matches.size())
    m_count->setText(tr("%1 件 (先頭の %2 件)").arg(m_result.total).arg(m_result.matches.size()));
  else
    m_count->setText(tr("%1 件").arg(m_result.total));
}

QString FindBar::rowText(const SearchMatch &m) const {
  const QString page =
      QStringLiteral("[%1]").arg(m_parts.board->settings.pages[static_cast<size_t>(m.page)].title);
  if (m.clip.isEmpty()) return page;
  return QStringLiteral("%1 %2: %3").arg(page, m.clip, m.context);
}

void FindBar::refreshMatches() {
  // The board may have changed since the words were typed (text edited, a
  // clip closed): the matches are found again, the place in them kept.
  SearchResult fresh = m_search.find(m_edit->text(), kListedMatches);
  if (fresh.matches == m_result.matches) return;
  const int row = m_row;
  showResult(std::move(fresh));
  m_row = std::min(row, static_cast<int>(m_result.matches.size()) - 1);
}

void FindBar::goToNext() {
  refreshMatches();
  const int n = static_cast<int>(m_result.matches.size());
  if (n > 0) goTo(m_row + 1 >= n ? 0 : m_row + 1);
}

void FindBar::goToPrevious() {
  refreshMatches();
  const int n = static_cast<int>(m_result.matches.size());
  if (n > 0) goTo(m_row <= 0 ? n - 1 : m_row - 1);
}

void FindBar::goTo(int row) {
  if (row < 0 || row >= m_result.matches.size()) return;
  m_row = row;
  m_list->setCurrentRow(row);
  showMatch(m_result.matches.at(row));
}

void FindBar::showMatch(const SearchMatch &match) {
  BoardModel &board = *m_parts.board;
  if (match.clip.isEmpty()) {
    if (match.page != board.settings.showLayer) goToPage(board, match.page);
  } else {
    const ClipRecord *c = board.clip(match.clip);
    // Closed since the words were typed: nothing to show.
    if (!c || (c->layer & kPageMaskBits) == 0) return;
    if (board.isOnCurrentPage(*c)) {
      makeCurrent(board, match.clip);
      m_parts.pages->selectClip(ClipStep::Again);
    } else {
      // Laying out the page selects the current clip and scrolls it into view.
      makeCurrent(board, match.clip, RememberOnPage::No);
      goToPage(board, firstPageOf(c->layer));
    }
  }
  // The page's views may be made when the event loop next turns.
  QMetaObject::invokeMethod(
      this,
      [this, match] {
        m_parts.views->flush();
        selectFoundText(match);
        raise();
        m_edit->setFocus();
      },
      Qt::QueuedConnection);
}

void FindBar::selectFoundText(const SearchMatch &match) {
  if (match.clip.isEmpty() || m_parts.board->currentClipName != match.clip) return;
  if (match.field == SearchField::Text) {
    if (auto *memo = m_parts.views->viewAs<MemoView>(match.clip)) {
      QTextCursor cursor(memo->document());
      cursor.setPosition(match.start);
      cursor.setPosition(match.start + match.length, QTextCursor::KeepAnchor);
      memo->setTextCursor(cursor);
      memo->ensureCursorVisible();
    }
  } else if (match.field == SearchField::Cell) {
    if (auto *table = m_parts.views->viewAs<TableView>(match.clip)) {
      const QModelIndex cell = table->model()->index(match.row, match.column);
      table->setCurrentIndex(cell);
      static_cast<QAbstractItemView *>(table)->scrollTo(cell);
    }
  }
}

bool FindBar::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
    return QFrame::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  const bool shift = key->modifiers() & Qt::ShiftModifier;
  const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  const bool ours = plain && (enter || key->key() == Qt::Key_F3 || key->key() == Qt::Key_Escape);
  if (!ours) {
    if (watched == m_edit && !plain && event->type() == QEvent::ShortcutOverride) {
      // Good for what this key sets off only: the board's follow-up is
      // queued before the second turn of the loop clears the wish.
      m_refocus = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            QMetaObject::invokeMethod(
                this, [this] { m_refocus = false; }, Qt::QueuedConnection);
          },
          Qt::QueuedConnection);
    }
    return QFrame::eventFilter(watched, event);
  }
  // Taken here before any shortcut of the board, and never passed on to
  // the board, whose Esc opens its menu.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (key->key() == Qt::Key_Escape)
    closeBar();
  else if (enter && watched == m_list && !shift)
    goTo(m_list->currentRow());
  else if (shift)
    goToPrevious();
  else
    goToNext();
  return true;
}

} // namespace corkle
