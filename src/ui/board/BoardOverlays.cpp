/*
 * Keeps the header edit, the clip tab, the numbered group tabs, the page title and each clip's
 * hint in step with the board model. The constructor builds the widgets on the board window. It
 * then wires the model's and the views' signals to the follow methods, which decide from what
 * changed which refresh methods to run. The header, the clip tab and the group tabs are placed
 * where the clip shows, found through shownShift, rather than at its saved left and top. Enter in
 * the header reaches commitHeader, which turns the typed text into a comment, a link or a file
 * action, depending on the header's item and the clip's kind.
 */
#include "BoardOverlays.h"

#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipController.h"
#include "ClipViews.h"
#include "Commands.h"
#include "Interaction.h"
#include "Messages.h"
#include "Overlays.h"
#include "Painting.h"
#include "ShownPlace.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

namespace corkle {

// All five widgets are children of the board window, which deletes them. The header and the clip
// tab are marked to stay above clip views, and follow runs last because its lambdas use every one
// of these members.
BoardOverlays::BoardOverlays(BoardParts &parts)
    : m_parts(parts), m_header(new HeaderEdit(parts.window, parts)),
      m_clipTab(new ClipTab(parts.window, parts)), m_pageTitle(new PageTitleLabel(parts.window, parts)),
      m_searchPanel(new QLabel(parts.window)) {
  m_searchPanel->setObjectName(QStringLiteral("AccKeyPanel"));
  m_searchPanel->setAutoFillBackground(true);
  m_searchPanel->setFrameShape(QFrame::Box);
  m_searchPanel->hide();
  ClipViews::markAboveClips(m_header);
  ClipViews::markAboveClips(m_clipTab);
  follow();
}

void BoardOverlays::follow() {
  BoardModel &board = *m_parts.board;
  const ClipViews &views = *m_parts.views;
  // The header is the context of every connection, so all of them end when the header is deleted.
  QObject *context = m_header;
  QObject::connect(&board, &BoardModel::currentClipChanged, context, [this] { followCurrentClip(); });
  QObject::connect(&board, &BoardModel::groupChanged, context, [this] { refreshGroupTabs(); });
  QObject::connect(&board, &BoardModel::scrolled, context, [this] { followScroll(); });
  QObject::connect(&board, &BoardModel::clipChanged, context,
                   [this](ClipRecord *c, ClipChanges changes) { followChange(*c, changes); });
  QObject::connect(&board, &BoardModel::clipClosed, context, [this](ClipRecord *c) { followClosed(*c); });
  QObject::connect(&board, &BoardModel::pageChanged, context, [this] { refreshPageTitle(); });
  // When a view appears after its clip, its hint can only be set now. If it belongs to the current
  // clip, the header can only be placed now too, since refreshHeader hides the header while the
  // clip has no view.
  QObject::connect(&views, &ClipViews::viewCreated, context, [this](const QString &name) {
    refreshHint(name);
    if (name == m_parts.board->currentClipName) followCurrentClip();
  });
  QObject::connect(&views, &ClipViews::pageLaidOut, context, [this] {
    refreshGroupTabs();
    followCurrentClip();
  });
  // Restacking puts clip views on top, so the group tabs, then the header and the clip tab, are
  // raised again; the header and the tab end frontmost.
  QObject::connect(&views, &ClipViews::restacked, context, [this] {
    for (QLabel *tab : std::as_const(m_groupTabs))
      tab->raise();
    // The page title is drawn on the board before any clip.
    m_pageTitle->lower();
    raise();
  });
}

// Each change flag leads to the least work. Text-like changes refresh the hint, and the header
// only for the current clip. Geometry, content, style or page changes on the current clip move the
// header and the tab. Geometry also moves a group tab and any hint that shows a position. For
// example, a Geometry change on a group member that is not current only places its group tab, and
// perhaps its hint.
void BoardOverlays::followChange(const ClipRecord &clip, ClipChanges changes) {
  const BoardModel &board = *m_parts.board;
  const QString &name = clip.name();
  const bool current = name == board.currentClipName;
  if (changes & (ClipChange::Content | ClipChange::Style | ClipChange::Comment | ClipChange::Link)) {
    if (current) refreshHeader();
    refreshHint(name);
  }
  if (current &&
      (changes & (ClipChange::Geometry | ClipChange::Content | ClipChange::Style | ClipChange::Pages)))
    followCurrentClip();
  if (changes & ClipChange::Geometry) {
    if (board.groupMembers.contains(name)) placeGroupTab(clip);
    if (hintShowsPosition()) refreshHint(name);
  }
  // Typing announces every key: only a header or hint showing the text follows.
  if (changes & ClipChange::Edited) {
    if (current && clipItemShowsTypedText(clip, board.settings.headerItem)) refreshHeader();
    if (clipItemShowsTypedText(clip, board.settings.hintItem)) refreshHint(name);
  }
}

void BoardOverlays::followClosed(const ClipRecord &clip) {
  // The clip that is current now took the closed one's place already.
  if (clip.name() == m_parts.board->currentClipName)
    hideFollowers();
  else
    followCurrentClip();
  refreshGroupTabs(); // the closed member's tab hides
}

// Scrolling changes where every clip shows, so the header, the tab and the group tabs are placed
// again, and a hint that shows a position is rewritten for each clip on the page.
void BoardOverlays::followScroll() {
  followCurrentClip();
  refreshGroupTabs();
  if (hintShowsPosition()) followHintSetting();
}

bool BoardOverlays::hintShowsPosition() const {
  return clipItemShowsPosition(m_parts.board->settings.hintItem);
}

// With the setting off, the header hides. With it on, refreshHeader places and shows the header
// for the current clip, or hides it when there is none.
void BoardOverlays::followHeaderSetting() {
  if (showsHeader(m_parts.board->settings.headerItem))
    refreshHeader();
  else
    m_header->hide();
}

void BoardOverlays::followHintSetting() {
  for (const QString &name : m_parts.board->clipsOnPage())
    refreshHint(name);
}

void BoardOverlays::followTabSettings() {
  refreshClipTab(m_parts.board->currentClipName);
  refreshGroupTabs();
}

void BoardOverlays::hideFollowers() {
  m_header->hide();
  m_clipTab->hide();
}

// The tab is shown for any current clip on the shown page; the header is shown only by
// refreshHeader, and only when the setting has one.
void BoardOverlays::followCurrentClip() {
  const BoardModel &board = *m_parts.board;
  const ClipRecord *c = board.currentClip();
  if (!c || !board.isOnCurrentPage(*c)) {
    hideFollowers();
    return;
  }
  refreshClipTab(c->name());
  m_clipTab->show();
  refreshHeader();
}

void BoardOverlays::raise() {
  m_header->raise();
  m_clipTab->raise();
}

// The label's size follows its text, and its visibility is read from showPageTitle on each
// refresh.
void BoardOverlays::refreshPageTitle() {
  m_pageTitle->setText(pageLabelTitle(*m_parts.board));
  m_pageTitle->adjustSize();
  m_pageTitle->setVisible(m_parts.board->settings.showPageTitle);
}

namespace {
// The header and the tab go where the clip shows, which may not be its
// saved place.
QPoint shownShift(const BoardModel &board, const ClipRecord &clip) {
  // Example: a clip saved at (100, 50) that shows at (80, 50) gives (-20, 0), and the header, tab
  // and group tab rects are moved by that amount.
  return shownRectOf(board, clip).topLeft() - QPoint(clip.left, clip.top);
}
} // namespace

// The header hides when there is no current clip or when that clip has no view yet. The geometry
// is set even while the header stays hidden, so a later show finds it in place.
void BoardOverlays::refreshHeader() {
  const BoardModel &board = *m_parts.board;
  ClipRecord *c = board.currentClip();
  if (!c || !m_parts.views->contains(c->name())) {
    m_header->hide();
    return;
  }
  m_header->setGeometry(headerRectOf(*c).translated(shownShift(board, *c)));
  if (showsHeader(board.settings.headerItem) && m_header->isHidden()) m_header->show();
  // Text is set only when the item yields some; otherwise the old text stays. The cursor goes to 0
  // so that long text shows from its start.
  if (const auto text = clipItemText(board, *c, board.settings.headerItem)) {
    m_header->setText(*text);
    m_header->setCursorPosition(0);
  }
}

// An unknown clip, or one without a view, is skipped; the viewCreated connection calls this again
// once the view exists.
void BoardOverlays::refreshHint(const QString &name) {
  ClipRecord *c = m_parts.board->clip(name);
  QWidget *v = m_parts.views->viewOf(name);
  if (!c || !v) return;
  if (const auto text = clipItemText(*m_parts.board, *c, m_parts.board->settings.hintItem)) {
    v->setToolTip(*text);
    // A label's frame lies over it and takes its mouse, so it shows the hint.
    if (QWidget *cover = m_parts.views->coverOf(name)) cover->setToolTip(*text);
  }
}

// Places the tab beside the named clip, which need not be the current one. The colour is read from
// the settings each time, so a changed setting shows on the next refresh.
void BoardOverlays::refreshClipTab(const QString &name) {
  ClipRecord *c = m_parts.board->clip(name);
  if (!c) return;
  m_clipTab->setGeometry(
      clipTabRectOf(*c, m_parts.board->settings).translated(shownShift(*m_parts.board, *c)));
  m_clipTab->setColor(toQColor(m_parts.board->settings.clipTabColor));
}

void BoardOverlays::refreshGroupTabs() {
  const BoardModel &board = *m_parts.board;
  // Tabs of clips that left the group go.
  for (auto it = m_groupTabs.begin(); it != m_groupTabs.end();) {
    if (!board.groupMembers.contains(it.key())) {
      delete it.value();
      it = m_groupTabs.erase(it);
    } else {
      ++it;
    }
  }
  // Numbers follow the order of groupMembers from 1. A member with no record still counts, so it
  // leaves a gap in the numbers.
  int i = 0;
  for (const QString &member : board.groupMembers) {
    ++i;
    ClipRecord *c = board.clip(member);
    if (!c) continue;
    QLabel *tab = m_groupTabs.value(member);
    // The group tab colour is taken only when a tab is made; an existing tab keeps its palette.
    if (!tab) {
      tab = new QLabel(m_parts.window);
      tab->setObjectName(QStringLiteral("Panel") + member);
      tab->setAlignment(Qt::AlignCenter);
      tab->setAutoFillBackground(true);
      QPalette pal = tab->palette();
      pal.setColor(QPalette::Window, toQColor(board.settings.groupTabColor));
      tab->setPalette(pal);
      ClipViews::markAboveClips(tab);
      tab->show();
      m_groupTabs.insert(member, tab);
    }
    tab->setText(QString::number(i));
    placeGroupTab(*c);
    tab->raise();
  }
}

// A group member may still lack a tab when followChange calls this; the tab is made by
// refreshGroupTabs. A tab shows only while its clip lies on the current page.
void BoardOverlays::placeGroupTab(const ClipRecord &clip) {
  QLabel *tab = m_groupTabs.value(clip.name());
  if (!tab) return;
  tab->setGeometry(
      groupTabRectOf(clip, m_parts.board->settings).translated(shownShift(*m_parts.board, clip)));
  tab->setVisible(m_parts.board->isOnCurrentPage(clip));
}

void BoardOverlays::focusCurrentClip() {
  if (ClipRecord *c = m_parts.board->currentClip()) clipcommands::focusClip(m_parts, *c);
}

// headerCommitFor decides from the clip, the header's item and the text. It can put the link back
// into the header, store and announce a comment so the hint and the header follow, or act on a
// file name.
void BoardOverlays::commitHeader() {
  ClipRecord *c = m_parts.board->currentClip();
  if (!c) return;
  const QString s = m_header->text();
  switch (headerCommitFor(*c, m_parts.board->settings.headerItem, s)) {
  case HeaderCommit::ShowLinkAgain:
    m_header->setText(c->link);
    break;
  case HeaderCommit::StoreComment:
    c->comment = s;
    m_parts.board->announceChanged(c, ClipChange::Comment);
    break;
  case HeaderCommit::FileName:
    commitHeaderFileName(*c, s);
    break;
  case HeaderCommit::Nothing:
    break;
  }
}

// headerFileAction chooses from the clip's kind, the typed text and whether the text names an
// existing file. Every case except NotYetOffered ends by focusing the clip and refreshing the
// header. NotYetOffered returns after its message, so the typed text stays in the header.
void BoardOverlays::commitHeaderFileName(ClipRecord &c, const QString &s) {
  switch (headerFileAction(c.kind, s, QFileInfo(s).isFile())) {
  case HeaderFileAction::LoadFile:
    // The loaders refuse what they cannot take, with their own message.
    if (ClipController *controller = m_parts.controllers->of(c)) controller->openFile(c, s);
    break;
  // The record is marked changed as well, and the Link announcement then lets the header and the
  // hints follow.
  case HeaderFileAction::BindToLocalDoc:
    c.link = QStringLiteral("Local");
    c.dataChanged = true;
    m_parts.board->announceChanged(&c, ClipChange::Link);
    break;
  case HeaderFileAction::FileNotFound:
    showMessage(m_parts.window, QCoreApplication::translate("Board", "ファイルが見つかりません"));
    break;
  case HeaderFileAction::NotYetOffered:
    showMessage(m_parts.window, QCoreApplication::translate("Board", "将来装備"));
    return;
  case HeaderFileAction::InsertObject:
    if (ClipController *controller = m_parts.controllers->of(c)) controller->chooseContent(c);
    break;
  case HeaderFileAction::Navigate:
    // Navigate goes through the same openFile as LoadFile; a clip with no controller gets nothing
    // done.
    if (ClipController *controller = m_parts.controllers->of(c)) controller->openFile(c, s);
    break;
  case HeaderFileAction::PutBack:
    break;
  }
  clipcommands::focusClip(m_parts, c);
  // What was typed gives way to what the clip now shows, changed or not.
  refreshHeader();
}

} // namespace corkle
