// The board window follows the board's announcements: each change redoes
// the views and overlays it touches, so that commands only change the board.
#include "BoardWindow.h"
#include "ImageView.h"
#include "MemoView.h"
#include "Overlays.h"

namespace corkle {

void BoardWindow::followBoard() {
  connect(&m_board, &BoardModel::clipChanged, this, &BoardWindow::followClipChange);
  connect(&m_board, &BoardModel::clipClosed, this, &BoardWindow::followClosedClip);
  connect(&m_board, &BoardModel::groupChanged, this, &BoardWindow::refreshGroupTabs);
  connect(&m_board, &BoardModel::pageChanged, this, [this] { refreshPageVisibility(); });
  connect(&m_board, &BoardModel::scrolled, this, &BoardWindow::followScroll);
}

void BoardWindow::followClipChange(ClipRecord *clip, ClipChanges changes) {
  const QString name = clip->name();
  if (changes & ClipChange::Content) {
    // Text and pictures are read into their views again only when they change.
    if (MemoView *m = memoView(name)) m->reloadText();
    if (ImageView *i = imageView(name)) i->reloadPicture();
  }
  if (changes & (ClipChange::Content | ClipChange::Style)) {
    applyRecord(clip);
    refreshHeader();
    refreshHint(name);
    refreshClipTab(name);
  } else if (changes & (ClipChange::Geometry | ClipChange::Visibility)) {
    applyGeometry(clip);
  }
  if (changes & (ClipChange::Comment | ClipChange::Link)) {
    refreshHeader();
    refreshHint(name);
  }
  if (changes & ClipChange::Pages) refreshPageVisibility();
}

void BoardWindow::followClosedClip(ClipRecord *clip) {
  m_edit->hide();
  applyGeometry(clip);
  refreshGroupTabs(); // the closed member's tab hides
}

} // namespace corkle
