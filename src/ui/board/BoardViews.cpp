// The views of the clips and the refresh operations that keep the header,
// the tab, the group tabs and the page title in step with the board.
#include "BoardWindow.h"
#include "ClipInput.h"
#include "ImageView.h"
#include "Interaction.h"
#include "LabelView.h"
#include "MemoView.h"
#include "Messages.h"
#include "Overlays.h"
#include "PagedScrollBar.h"
#include "Painting.h"
#include "TableView.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>

namespace corkle {

// Each accessor gives null when the named view is missing or of another kind, as qobject_cast
// does; applyRecord relies on that to reach only the matching one.
MemoView *BoardWindow::memoView(const QString &name) const {
  return qobject_cast<MemoView *>(m_views.value(name));
}
LabelView *BoardWindow::labelView(const QString &name) const {
  return qobject_cast<LabelView *>(m_views.value(name));
}
ImageView *BoardWindow::imageView(const QString &name) const {
  return qobject_cast<ImageView *>(m_views.value(name));
}
TableView *BoardWindow::tableView(const QString &name) const {
  return qobject_cast<TableView *>(m_views.value(name));
}

// The scroll bars are created last of the board's children, so they start above the overlays.
void BoardWindow::buildOverlays() {
  m_labelPageTitle = new PageTitleLabel(this);
  m_edit = new HeaderEdit(this);
  m_selPanel = new ClipTab(this);
  m_accKeyPanel = new QLabel(this);
  m_accKeyPanel->setObjectName(QStringLiteral("AccKeyPanel"));
  m_accKeyPanel->setAutoFillBackground(true);
  m_accKeyPanel->setFrameShape(QFrame::Box);
  m_accKeyPanel->hide();
  buildScrollBars();
}

// A view is made at most once for each name, and web pages and embedded objects get none. A label
// gets its view plus a LabelBevel frame over it, which holds the ClipInput and the context menu.
// An image view holds its own input. Memo and table views get no ClipInput here.
void BoardWindow::createView(ClipRecord *clip) {
  if (m_views.contains(clip->name())) return;
  QWidget *view = nullptr;
  switch (clip->kind) {
  case ClipKind::Memo:
    view = new MemoView(this, static_cast<MemoRecord *>(clip));
    break;
  case ClipKind::Label: {
    auto *label = static_cast<LabelRecord *>(clip);
    view = new LabelView(this, label);
    auto *frame = new LabelBevel(this, label->name());
    m_frames.insert(label->name(), frame);
    // The frame lies over its label and takes its mouse.
    auto *input = new ClipInput(this, frame, frame, label->name());
    input->beforePress = [frame] { frame->invalidateBeneath(); };
    input->onDoubleClick = [] {}; // a label's double-click runs its link
    frame->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(frame, &QWidget::customContextMenuRequested, this,
            [this, frame, name = label->name()](QPoint p) { openClipMenu(name, frame->mapToGlobal(p)); });
    break;
  }
  case ClipKind::Image: {
    auto *image = static_cast<ImageRecord *>(clip);
    auto *iv = new ImageView(this, image);
    auto *input = new ClipInput(this, iv, iv, image->name());
    input->onDoubleClick = [this, image] { imageDoubleClick(image); };
    iv->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(iv, &QWidget::customContextMenuRequested, this,
            [this, iv, name = image->name()](QPoint p) { openClipMenu(name, iv->mapToGlobal(p)); });
    view = iv;
    break;
  }
  case ClipKind::Table:
    view = new TableView(this, static_cast<TableRecord *>(clip));
    break;
  default:
    return; // web pages and embedded objects are kept in the board and saved
  }
  // The view is registered first because applyRecord and refreshHint find it through m_views.
  m_views.insert(clip->name(), view);
  applyRecord(clip);
  refreshHint(clip->name());
}

// The current clip gets a view even when it lies off the current page.
void BoardWindow::createViewsForPage() {
  // A view costs a widget tree; clips on pages nobody opened have none yet.
  for (ClipKind kind : kWalkOrder)
    for (int n = 1; n <= m_board.slotCount(kind); ++n) {
      ClipRecord *c = m_board.clipAt(kind, n);
      if (m_board.isOnCurrentPage(*c) || c->name() == m_board.currentClipName) createView(c);
    }
}

// The frame copies the view's geometry and visibility so it keeps covering its label.
void BoardWindow::applyGeometry(ClipRecord *clip) {
  QWidget *v = m_views.value(clip->name());
  if (!v) return;
  v->setGeometry(clip->left, clip->top, clip->width, clip->height);
  v->setVisible(clip->visible);
  if (LabelBevel *f = m_frames.value(clip->name())) {
    f->setGeometry(v->geometry());
    f->setVisible(clip->visible);
  }
}

// Only the cast matching the view's kind succeeds. For a label, the frame takes raised, bevel
// width and opacity from the record (mono colour unless the label is transparent) and repaints
// what lies beneath it. Geometry is applied last, after the kind's own refresh.
void BoardWindow::applyRecord(ClipRecord *clip) {
  if (auto *m = memoView(clip->name())) m->applyRecord();
  if (auto *l = labelView(clip->name())) {
    l->applyRecord();
    if (LabelBevel *f = m_frames.value(clip->name())) {
      auto *rec = static_cast<LabelRecord *>(clip);
      f->setRaised(rec->raised);
      f->setBevelWidth(rec->bevelWidth);
      f->setMonoColor(!rec->transparent);
      f->invalidateBeneath();
    }
  }
  if (auto *i = imageView(clip->name())) i->applyRecord();
  if (auto *t = tableView(clip->name())) t->applyRecord();
  applyGeometry(clip);
}

// Only clips with views are placed, and a view whose record is gone is left as it is.
void BoardWindow::applyAllGeometry() {
  for (auto it = m_views.cbegin(); it != m_views.cend(); ++it)
    if (ClipRecord *c = m_board.clip(it.key())) applyGeometry(c);
}

// The first pass raises labels and images and the second pass raises the rest, so every other clip
// ends above every label and image while each group keeps its zOrder order. For example, the
// zOrder memo, label, table stacks the label, then the memo, then the table on top.
void BoardWindow::applyZOrder() {
  // Labels and pictures are drawn on the board itself, beneath the clips
  // that are windows of their own; a label's frame lies just above it.
  for (int pass = 0; pass < 2; ++pass) {
    for (const QString &name : m_board.zOrder()) {
      const auto kind = kindOfName(name);
      const bool graphic = kind && (*kind == ClipKind::Label || *kind == ClipKind::Image);
      if (graphic != (pass == 0)) continue;
      // Only what shows is stacked: a hidden view is stacked again when its
      // page comes back, as every page change ends here.
      QWidget *v = m_views.value(name);
      if (!v || v->isHidden()) continue;
      v->raise();
      if (LabelBevel *f = m_frames.value(name)) f->raise();
    }
  }
  for (QFrame *tab : std::as_const(m_groupTabs))
    tab->raise();
  // The page title is drawn on the board before any clip.
  m_labelPageTitle->lower();
  raiseOverlays();
}

// True for the header, the tab, the scroll controls, the group tabs, and the views of kinds other
// than label and image.
bool BoardWindow::liesAboveBoardDrawn(QWidget *w) const {
  if (w == m_edit || w == m_selPanel || w == m_verticalBar || w == m_horizontalBar || w == m_rangePanel ||
      w == m_edgePanel)
    return true;
  const QString name = w->objectName();
  // A group tab is found by cutting the five letters of "Panel" from the object name and comparing
  // the widget with the tab stored for that member.
  if (m_groupTabs.value(name.mid(5)) == w) return true; // "Panel" + member
  const auto kind = kindOfName(name);
  return kind && *kind != ClipKind::Label && *kind != ClipKind::Image && m_views.value(name) == w;
}

// Raising and lowering reorder children(), so it runs from bottom to top. The first match is the
// lowest of these controls, and w goes just under it; with no match, w goes to the top.
void BoardWindow::raiseBoardDrawn(QWidget *w) {
  // The front of what is drawn on the board itself is just beneath the
  // lowest control that is a window of its own.
  for (QObject *o : children()) {
    auto *other = qobject_cast<QWidget *>(o);
    if (!other || other == w || other->isWindow() || !liesAboveBoardDrawn(other)) continue;
    w->stackUnder(other);
    return;
  }
  w->raise();
}

// Labels and images rise only to the top of what the board draws, with the frame placed after, and
// so above, its label; other kinds go in front of everything.
void BoardWindow::raiseClipView(const QString &name) {
  QWidget *v = m_views.value(name);
  if (!v) return;
  const auto kind = kindOfName(name);
  if (kind && (*kind == ClipKind::Label || *kind == ClipKind::Image)) {
    raiseBoardDrawn(v);
    if (LabelBevel *f = m_frames.value(name)) raiseBoardDrawn(f);
  } else {
    v->raise();
  }
}

// Each widget is checked, so a call made before all of them exist raises only the ones that do.
void BoardWindow::raiseOverlays() {
  if (m_edit) m_edit->raise();
  if (m_selPanel) m_selPanel->raise();
  for (QWidget *w : {static_cast<QWidget *>(m_verticalBar), static_cast<QWidget *>(m_horizontalBar),
                     static_cast<QWidget *>(m_rangePanel), static_cast<QWidget *>(m_edgePanel)})
    if (w) w->raise();
}

// The steps run in order: hide the header and the tab, let the model decide page visibility, make
// views for newly shown clips, then place and stack them, because applyZOrder skips hidden views.
// The page menu entry and the title take the new page's text. Once the window shows, an empty step
// picks the clip to mark.
void BoardWindow::refreshPageVisibility() {
  m_edit->hide();
  m_selPanel->hide();
  corkle::refreshPageVisibility(m_board);
  createViewsForPage();
  applyAllGeometry();
  applyZOrder();
  m_mainActions.find("Corkle1")->setText(pageMenuTitle(m_board));
  m_labelPageTitle->setText(pageLabelTitle(m_board));
  m_labelPageTitle->adjustSize();
  m_labelPageTitle->setVisible(m_board.settings.showPageTitle);
  update(); // the page's wallpaper
  for (LabelBevel *f : std::as_const(m_frames))
    if (!f->isHidden()) f->invalidateBeneath();
  if (isVisible()) selectClip(QString());
}

// m_selecting makes a call that arrives while a selection is running return at once. With no
// target, the tab hides. Step "L" shows the tab and the header only. Any other step acts as a left
// press at the clip's top-left corner, using the view's own size.
void BoardWindow::selectClip(const QString &step) {
  if (!isVisible() || m_selecting) return;
  m_selecting = true;
  const auto target = selectClipTarget(m_board, step);
  if (!target) {
    m_selPanel->hide();
  } else if (step == QLatin1String("L")) {
    refreshClipTab(*target);
    m_selPanel->show();
    refreshHeader();
  } else {
    refreshClipTab(*target);
    m_selPanel->show();
    // As if the clip had been pressed at its top-left corner.
    if (QWidget *v = m_views.value(*target))
      clipPress(*target, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0), v->width(), v->height());
  }
  m_selecting = false;
}

// The header sits 16 pixels above the clip, 14 high and as wide as it: a clip at (100, 200), 300
// wide, gets a header at (100, 184), 300x14. It is shown only for a header item of 1 or more.
void BoardWindow::refreshHeader() {
  ClipRecord *c = m_board.currentClip();
  if (!c || !m_views.contains(c->name())) {
    m_edit->hide();
    return;
  }
  m_edit->setGeometry(c->left, c->top - 16, c->width, 14);
  if (m_board.settings.headerItem >= 1 && m_edit->isHidden()) m_edit->show();
  if (const auto text = clipItemText(m_board, *c, m_board.settings.headerItem)) {
    m_edit->setText(*text);
    m_edit->setCursorPosition(0);
  }
}

void BoardWindow::refreshHint(const QString &name) {
  ClipRecord *c = m_board.clip(name);
  QWidget *v = m_views.value(name);
  if (!c || !v) return;
  if (const auto text = clipItemText(m_board, *c, m_board.settings.hintItem)) {
    v->setToolTip(*text);
    // The frame lies over its label and takes its mouse, so it shows the hint.
    if (LabelBevel *f = m_frames.value(name)) f->setToolTip(*text);
  }
}

// With a tab width of 0 or less, the tab keeps its height but shrinks to no width. Otherwise it
// sits on the clip's right edge at the clip's height: a clip at (100, 200), 300x150, with width 12
// gives (400, 200), 12x150.
void BoardWindow::refreshClipTab(const QString &name) {
  ClipRecord *c = m_board.clip(name);
  if (!c) return;
  if (m_board.settings.clipTabWidth <= 0)
    m_selPanel->resize(0, m_selPanel->height());
  else
    m_selPanel->setGeometry(c->left + c->width, c->top, m_board.settings.clipTabWidth, c->height);
  m_selPanel->setColor(toQColor(m_board.settings.clipTabColor));
  // A label's frame is placed on the clip again and raised only within what the board draws.
  if (LabelBevel *f = m_frames.value(name)) {
    f->setGeometry(c->left, c->top, c->width, c->height);
    raiseBoardDrawn(f);
  }
}

void BoardWindow::refreshGroupTabs() {
  // Tabs of clips that left the group go.
  for (auto it = m_groupTabs.begin(); it != m_groupTabs.end();) {
    if (!m_board.groupMembers.contains(it.key())) {
      delete it.value();
      it = m_groupTabs.erase(it);
    } else {
      ++it;
    }
  }
  // Numbers count members in groupMembers order from 1, including members without a record. Each
  // tab sits to the left of its clip, groupTabWidth wide: a clip at x = 100 with width 10 gives a
  // tab at x = 90. The tab follows the clip's visible flag.
  int i = 0;
  for (const QString &member : std::as_const(m_board.groupMembers)) {
    ++i;
    ClipRecord *c = m_board.clip(member);
    if (!c) continue;
    QFrame *tab = m_groupTabs.value(member);
    if (!tab) {
      auto *label = new QLabel(this);
      label->setObjectName(QStringLiteral("Panel") + member);
      label->setAlignment(Qt::AlignCenter);
      label->setAutoFillBackground(true);
      QPalette pal = label->palette();
      pal.setColor(QPalette::Window, toQColor(m_board.settings.groupTabColor));
      label->setPalette(pal);
      label->show();
      tab = label;
      m_groupTabs.insert(member, tab);
    }
    static_cast<QLabel *>(tab)->setText(QString::number(i));
    tab->setGeometry(c->left - m_board.settings.groupTabWidth, c->top, m_board.settings.groupTabWidth,
                     c->height);
    tab->setVisible(c->visible);
    tab->raise();
  }
}

// Memo, embedded-document and table clips take focus in their own view. Other kinds use the tab's
// edit, and only while the tab shows.
void BoardWindow::focusCurrentClip() {
  if (!isVisible()) return;
  ClipRecord *c = m_board.currentClip();
  if (!c) return;
  if (c->kind == ClipKind::Memo || c->kind == ClipKind::EmbeddedDoc || c->kind == ClipKind::Table) {
    if (QWidget *v = m_views.value(c->name())) v->setFocus();
  } else if (m_selPanel->isVisible()) {
    m_selPanel->selEdit()->setFocus();
  }
}

} // namespace corkle

namespace corkle {

// Item 4: a web page puts its link back into the header; other kinds store the text as the comment
// unless it equals the clip's name, then refresh the hint. Item 1 treats the text as a file name.
// Other items do nothing.
void BoardWindow::commitHeader() {
  ClipRecord *c = m_board.currentClip();
  if (!c) return;
  const QString s = m_edit->text();
  switch (m_board.settings.headerItem) {
  case 4:
    if (c->kind == ClipKind::WebPage) {
      m_edit->setText(c->link);
    } else if (s != c->name()) {
      c->comment = s;
      refreshHint(c->name());
    }
    break;
  case 1:
    commitHeaderFileName(c, s);
    break;
  default:
    break;
  }
}

// The loader is chosen by the record's type, and a record of any other type loads nothing. Except
// for NotYetOffered, which returns after its message, every case moves focus (a memo to its view,
// a label to the tab's edit while the window and tab show) and refreshes the header.
void BoardWindow::commitHeaderFileName(ClipRecord *c, const QString &s) {
  switch (headerFileAction(c->kind, s, QFileInfo(s).isFile())) {
  case HeaderFileAction::LoadFile:
    // The loaders refuse what they cannot take, with their own message.
    if (auto *m = dynamic_cast<MemoRecord *>(c))
      loadMemoFile(m, s);
    else if (auto *l = dynamic_cast<LabelRecord *>(c))
      loadLabelFile(l, s);
    else if (auto *i = dynamic_cast<ImageRecord *>(c))
      loadPictureFile(i, s);
    break;
  case HeaderFileAction::BindToLocalDoc:
    c->link = QStringLiteral("Local");
    break;
  case HeaderFileAction::FileNotFound:
    showMessage(this, QStringLiteral("ファイルが見つかりません"));
    break;
  case HeaderFileAction::NotYetOffered:
    showMessage(this, QStringLiteral("将来装備"));
    return;
  case HeaderFileAction::PutBack:
  case HeaderFileAction::InsertObject:
  case HeaderFileAction::Navigate:
    break;
  }
  if (c->kind == ClipKind::Memo) {
    if (QWidget *v = m_views.value(c->name())) v->setFocus();
  } else if (c->kind == ClipKind::Label && isVisible() && m_selPanel->isVisible()) {
    m_selPanel->selEdit()->setFocus();
  }
  refreshHeader();
}

} // namespace corkle

namespace corkle {

// An unknown name does nothing. Outside group mode a clip on the page is selected after the close;
// in group mode the selection is left alone.
void BoardWindow::closeClip(const QString &name) {
  ClipRecord *c = m_board.clip(name);
  if (!c) return;
  closeClipOnBoard(m_board, name);
  if (!m_board.groupMode) selectClip(QString());
}

} // namespace corkle
