// The views of the clips and the refresh operations that keep the header,
// the tab, the group tabs and the page title in step with the board.
#include "Interaction.h"
#include "Main.h"
#include "MemoView.h"
#include "Messages.h"
#include "Overlays.h"
#include "Painting.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>

namespace corkle {

// Looks up the widget by clip name and casts it. The result is null when the clip has no view or
// its view is not a MemoView, so the memo-only helpers below do nothing for other kinds.
MemoView *TForm1::memoView(const QString &name) const {
  return qobject_cast<MemoView *>(m_views.value(name));
}

// All three overlays are children of the board window. applyZOrder and RaiseOverlays raise them
// after the clip views so they stay on top.
void TForm1::buildOverlays() {
  m_labelPageTitle = new PageTitleLabel(this);
  m_edit = new HeaderEdit(this);
  m_selPanel = new SelPanel(this);
}

void TForm1::createView(TClip *clip) {
  // Views are keyed by clip name, so a second call for the same name keeps the first view. Kinds
  // without a case return before the insert, so they never get an entry.
  if (m_views.contains(clip->name())) return;
  QWidget *view = nullptr;
  switch (clip->kind) {
  case TClipKind::ckMemo:
    view = new MemoView(this, static_cast<TMemoClip *>(clip));
    break;
  default:
    return; // the other kinds are kept in the board and saved, not yet shown
  }
  m_views.insert(clip->name(), view);
  // Set here because HintRefresh needs both the record and its view before it can put a tooltip on
  // the view.
  HintRefresh(clip->name());
}

void TForm1::createViews() {
  // Clip slots are numbered from 1 to slotCount, and each kind is walked in kWalkOrder. The
  // stacking is applied once, after every view exists.
  for (TClipKind kind : kWalkOrder)
    for (int n = 1; n <= m_board.slotCount(kind); ++n)
      createView(m_board.clipAt(kind, n));
  applyZOrder();
}

void TForm1::applyGeometry(TClip *clip) {
  if (auto *m = memoView(clip->name())) m->applyGeometry();
}

void TForm1::applyRecord(TClip *clip) {
  if (auto *m = memoView(clip->name())) m->applyRecord();
}

void TForm1::applyAllGeometry() {
  for (TClipKind kind : kWalkOrder)
    for (int n = 1; n <= m_board.slotCount(kind); ++n)
      applyGeometry(m_board.clipAt(kind, n));
}

void TForm1::applyZOrder() {
  // Views are raised in the board's order, so the last name ends up topmost. Names without a view
  // are skipped.
  for (const QString &name : m_board.zOrder())
    if (QWidget *v = m_views.value(name)) v->raise();
  RaiseOverlays();
}

void TForm1::RaiseOverlays() {
  if (m_labelPageTitle) m_labelPageTitle->raise();
  if (m_edit) m_edit->raise();
  if (m_selPanel) m_selPanel->raise();
}

void TForm1::VisibleCheck() {
  // The header and the tab are hidden before the board works out visibility. SelectClip later
  // shows the tab again if a clip is chosen.
  m_edit->hide();
  m_selPanel->hide();
  corkle::VisibleCheck(m_board);
  applyAllGeometry();
  applyZOrder();
  m_actions.value(QStringLiteral("Corkle1"))->setText(pageMenuTitle(m_board));
  m_labelPageTitle->setText(pageLabelTitle(m_board));
  m_labelPageTitle->adjustSize();
  m_labelPageTitle->setVisible(m_board.settings.showPageTitle);
  update(); // the page's wallpaper
  if (isVisible()) SelectClip(QString());
}

void TForm1::SelectClip(const QString &step) {
  // m_selecting makes a nested call return at once, for example one reached through clipPress
  // below.
  if (!isVisible() || m_selecting) return;
  m_selecting = true;
  const QPoint scroll(m_board.px(), m_board.py());
  const auto target = SelectClipTarget(m_board, step);
  // SelectClipTarget may scroll the board. When px or py changed, every view is placed again at
  // the new offset.
  if (QPoint(m_board.px(), m_board.py()) != scroll) applyAllGeometry();
  if (!target) {
    m_selPanel->hide();
  } else if (step == QLatin1String("L")) {
    SelPanelRefresh(*target);
    m_selPanel->show();
    HeaderRefresh();
  } else {
    SelPanelRefresh(*target);
    m_selPanel->show();
    // As if the clip had been pressed at its top-left corner.
    if (QWidget *v = m_views.value(*target))
      clipPress(*target, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0), v->width(), v->height());
  }
  m_selecting = false;
}

void TForm1::HeaderRefresh() {
  TClip *c = m_board.currentClip();
  if (!c || !m_views.contains(c->name())) {
    m_edit->hide();
    return;
  }
  // The header is a 14 px bar whose top is 16 px above the clip. For example, a clip at top 100
  // gets a header from y 84 to 98, leaving a 2 px gap. Its text changes only when clipItemText
  // returns a value.
  m_edit->setGeometry(c->left, c->top - 16, c->width, 14);
  if (m_board.settings.headerItem >= 1 && m_edit->isHidden()) m_edit->show();
  if (const auto text = clipItemText(m_board, *c, m_board.settings.headerItem)) {
    m_edit->setText(*text);
    m_edit->setCursorPosition(0);
  }
}

void TForm1::HintRefresh(const QString &name) {
  TClip *c = m_board.clip(name);
  QWidget *v = m_views.value(name);
  if (!c || !v) return;
  // The tooltip comes from the hintItem setting. When no text is returned, the old tooltip stays.
  if (const auto text = clipItemText(m_board, *c, m_board.settings.hintItem)) v->setToolTip(*text);
}

void TForm1::SelPanelRefresh(const QString &name) {
  TClip *c = m_board.clip(name);
  if (!c) return;
  // A width of zero or less shrinks the tab to zero width instead of hiding it. Otherwise it sits
  // against the clip's right edge: a clip at left 50 and width 200 with a tab width of 12 gets a
  // tab from x 250 to 262.
  if (m_board.settings.clipTabWidth <= 0)
    m_selPanel->resize(0, m_selPanel->height());
  else
    m_selPanel->setGeometry(c->left + c->width, c->top, m_board.settings.clipTabWidth, c->height);
  m_selPanel->setColor(toQColor(m_board.settings.clipTabColor));
}

void TForm1::CheckGroupPanel() {
  // Tabs of clips that left the group go.
  for (auto it = m_groupTabs.begin(); it != m_groupTabs.end();) {
    if (!m_board.groupMembers.contains(it.key())) {
      delete it.value();
      it = m_groupTabs.erase(it);
    } else {
      ++it;
    }
  }
  // i counts members before the null check, so a member without a record still takes a number.
  // Members [A, missing, C] are numbered 1 and 3.
  int i = 0;
  for (const QString &member : std::as_const(m_board.groupMembers)) {
    ++i;
    TClip *c = m_board.clip(member);
    if (!c) continue;
    QFrame *tab = m_groupTabs.value(member);
    if (!tab) {
      auto *label = new QLabel(this);
      label->setObjectName(QStringLiteral("Panel") + member);
      label->setAlignment(Qt::AlignCenter);
      label->setAutoFillBackground(true);
      QPalette pal = label->palette();
      // The colour is set only when the tab is created, so existing tabs keep their colour if the
      // setting changes later.
      pal.setColor(QPalette::Window, toQColor(m_board.settings.groupTabColor));
      label->setPalette(pal);
      label->show();
      tab = label;
      m_groupTabs.insert(member, tab);
    }
    // The cast holds because every tab inserted into m_groupTabs is a QLabel. The tab sits against
    // the clip's left edge.
    static_cast<QLabel *>(tab)->setText(QString::number(i));
    tab->setGeometry(c->left - m_board.settings.groupTabWidth, c->top, m_board.settings.groupTabWidth,
                     c->height);
    tab->setVisible(c->visible);
    tab->raise();
  }
}

void TForm1::FocusCurrentClip() {
  if (!isVisible()) return;
  TClip *c = m_board.currentClip();
  if (!c) return;
  // Memo, OLE and table clips take focus in their own view. Other kinds give focus to the tab's
  // edit, but only while the tab is shown.
  if (c->kind == TClipKind::ckMemo || c->kind == TClipKind::ckOLE || c->kind == TClipKind::ckTable) {
    if (QWidget *v = m_views.value(c->name())) v->setFocus();
  } else if (m_selPanel->isVisible()) {
    m_selPanel->selEdit()->setFocus();
  }
}

} // namespace corkle

namespace corkle {

void TForm1::HeaderCommit() {
  TClip *c = m_board.currentClip();
  if (!c) return;
  const QString s = m_edit->text();
  // With item 4, an HTML clip gets its link written back into the edit, which drops the typed
  // text. For other kinds the text becomes the comment unless it equals the clip's name.
  switch (m_board.settings.headerItem) {
  case 4:
    if (c->kind == TClipKind::ckHTML) {
      m_edit->setText(c->link);
    } else if (s != c->name()) {
      c->comment = s;
      HintRefresh(c->name());
    }
    break;
  case 1:
    if (c->kind == TClipKind::ckMemo) {
      auto *m = static_cast<TMemoClip *>(c);
      const QFileInfo fi(s);
      // An existing file path loads into the memo, and "LOCAL" in any case sets the link to
      // "Local". Focus goes back to the memo view and the header is read again, so it shows the
      // result.
      if (fi.isFile()) {
        LoadMemoFile(m, s); // refuses files over the limit with its message
      } else if (s.compare(QLatin1String("LOCAL"), Qt::CaseInsensitive) == 0) {
        m->link = QStringLiteral("Local");
      } else {
        ShowMessage(this, QStringLiteral("ファイルが見つかりません"));
      }
      if (QWidget *v = m_views.value(m->name())) v->setFocus();
      HeaderRefresh();
    } else if (c->kind == TClipKind::ckTable) {
      ShowMessage(this, QStringLiteral("将来装備"));
    }
    break;
  default:
    break;
  }
}

} // namespace corkle
