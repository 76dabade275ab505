/*
 * Builds the state that clip menus apply for one clip. kindState picks a builder function by the
 * record's dynamic type. Each builder chains StateBuilder calls that set enabled, checked or
 * caption entries keyed by ClipCommand. menuStateFor then adds the paste-attributes rule, which
 * depends on the clipboard through MenuContext. mainMenuState fills the board menu's state by
 * object name from the board and the same context. Ids that no call names get no entry in the
 * hash.
 */
#include "MenuState.h"

#include "Board.h"

#include <QCoreApplication>

namespace corkle {

namespace {

using C = ClipCommand;

// Each call writes one field of an id's entry, creating the entry on first use, and returns the
// builder so calls chain. A later call for the same id and field overwrites an earlier one. take()
// moves the hash out, so a builder serves one take.
class StateBuilder {
public:
  StateBuilder &enable(C id, bool on) {
    m_state[id].enabled = on;
    return *this;
  }
  StateBuilder &check(C id, bool on) {
    m_state[id].checked = on;
    return *this;
  }
  StateBuilder &caption(C id, const QString &text) {
    m_state[id].caption = text;
    return *this;
  }
  // The lock tick and the items a lock turns off; the save-prohibition tick
  // and the file items it turns off, which a clip whose file could not be
  // read has off as well.
  StateBuilder &lock(const ClipRecord &c, std::initializer_list<C> lockedOff) {
    // Every listed id is disabled while the clip is locked; an empty list, as tables and web pages
    // pass, sets only the tick.
    check(C::Lock, c.isLocked());
    for (C id : lockedOff)
      enable(id, !c.isLocked());
    return *this;
  }
  StateBuilder &saveProhibition(const ClipRecord &c) {
    check(C::SaveProhibited, c.saveProhibited);
    // Either flag turns all three save items off. For example, a clip that is not prohibited but
    // whose data was unreadable gets the tick cleared and Save, SaveAs and SaveLocal disabled.
    for (C id : {C::Save, C::SaveAs, C::SaveLocal})
      enable(id, !c.saveProhibited && !c.dataUnreadable);
    return *this;
  }
  MenuState take() { return std::move(m_state); }

private:
  MenuState m_state;
};

// For a clip named N the caption reads "// " + what + " [N]".
QString titled(const QString &what, const ClipRecord &c) {
  return QStringLiteral("// ") + what + QStringLiteral(" [") + c.name() + QLatin1Char(']');
}

MenuState memoState(const MemoRecord &m) {
  return StateBuilder()
      .check(C::Border, m.border)
      .check(C::ScrollBar, m.scrollV)
      .check(C::ViewOnly, m.readOnly)
      .caption(C::Title, titled(QCoreApplication::translate("PopupMemo", "テキストデータ"), m))
      .lock(m, {C::NaturalSize, C::Reduce})
      .saveProhibition(m)
      .take();
}

// Raised and Sunken are ticked as opposites from one flag, so exactly one of them is on. The frame
// width appears only in its caption: a bevelWidth of 2 gives "[2]".
MenuState labelState(const LabelRecord &l) {
  return StateBuilder()
      .caption(C::Title, titled(QCoreApplication::translate("PopupLabel", "テキストデータ"), l))
      .check(C::Transparent, l.transparent)
      .check(C::Raised, l.raised)
      .check(C::Sunken, !l.raised)
      .caption(C::FrameWidth,
               QCoreApplication::translate("PopupLabel", "フレーム幅(&W) [%1]").arg(l.bevelWidth))
      .check(C::AlignLeft, l.alignment == LabelAlignment::Left)
      .check(C::AlignCentre, l.alignment == LabelAlignment::Centre)
      .check(C::AlignRight, l.alignment == LabelAlignment::Right)
      .check(C::LayoutTop, l.layout == LabelLayout::Top)
      .check(C::LayoutMiddle, l.layout == LabelLayout::Middle)
      .check(C::LayoutBottom, l.layout == LabelLayout::Bottom)
      .lock(l, {C::AutoSize})
      .saveProhibition(l)
      .take();
}

MenuState imageState(const ImageRecord &i) {
  return StateBuilder()
      .caption(C::Title, titled(QCoreApplication::translate("PopupImage", "画像データ"), i))
      .check(C::KeepAspect, i.keepAspect)
      .lock(i, {C::NaturalSize, C::Reduce, C::Zoom, C::KeepAspect})
      .saveProhibition(i)
      .take();
}

MenuState tableState(const TableRecord &t) {
  return StateBuilder()
      .caption(C::Title, titled(QCoreApplication::translate("PopupTable", "表形式データ"), t))
      .check(C::ViewOnly, t.readOnly)
      .lock(t, {})
      .saveProhibition(t)
      .take();
}

// The title names the object by its number, not by the clip name. There is no saveProhibition
// call, so the save items get no entry. NaturalSize is ticked only in ActualSize mode and disabled
// while locked.
MenuState embeddedDocState(const EmbeddedDocRecord &o) {
  const bool clipped = o.mode == EmbeddedMode::ActualSize;
  return StateBuilder()
      .caption(C::Title,
               QCoreApplication::translate("PopupOLEContainer", "// OLEオブジェクト [OLE%1]").arg(o.number))
      .check(C::NaturalSize, clipped)
      .lock(o, {C::AutoSize, C::NaturalSize})
      .take();
}

MenuState webPageState(const WebPageRecord &w) {
  return StateBuilder()
      .caption(C::Title, titled(QCoreApplication::translate("PopupHTML", "HTMLデータ"), w))
      .lock(w, {})
      .take();
}

// The first cast that succeeds decides. A record of none of these types yields an empty state, to
// which menuStateFor still adds the paste-attributes entry.
MenuState kindState(const ClipRecord &clip) {
  if (auto *o = dynamic_cast<const EmbeddedDocRecord *>(&clip)) return embeddedDocState(*o);
  if (auto *m = dynamic_cast<const MemoRecord *>(&clip)) return memoState(*m);
  if (auto *l = dynamic_cast<const LabelRecord *>(&clip)) return labelState(*l);
  if (auto *i = dynamic_cast<const ImageRecord *>(&clip)) return imageState(*i);
  if (auto *t = dynamic_cast<const TableRecord *>(&clip)) return tableState(*t);
  if (auto *w = dynamic_cast<const WebPageRecord *>(&clip)) return webPageState(*w);
  return {};
}

// Web pages and tables offer "属性貼り付け(&Q)" whatever the clipboard holds
// (a paste of anything else does nothing); the other kinds only for an
// attribute text.
bool offersAttributePasteAlways(ClipKind kind) {
  return kind == ClipKind::Table || kind == ClipKind::WebPage;
}

} // namespace

MenuState menuStateFor(const ClipRecord &clip, const MenuContext &context) {
  // The paste-attributes entry is written after the kind's state, so it wins over anything a
  // builder set. A memo with no attribute text on the clipboard gets it disabled; a table gets it
  // enabled either way.
  MenuState state = kindState(clip);
  state[C::PasteAttributes].enabled =
      offersAttributePasteAlways(clip.kind) || context.clipboardHoldsAttributes;
  return state;
}

bool embeddedDocsAvailable(const BoardModel &board) {
  return board.settings.oleDefault.enabled && !board.hasDormantEmbeddedDocs();
}

// Keys are the main menu's object names. Only the enabled field of these four items is set.
MainMenuState mainMenuState(const BoardModel &board, const MenuContext &context) {
  MainMenuState state;
  // "削除クリップの復活(&U)"
  state[QStringLiteral("U2")].enabled = !board.closedClips().isEmpty();
  // "クリップボードデータ属性貼り付け(&Q)"
  state[QStringLiteral("Q1")].enabled = context.clipboardHoldsAttributes;
  // "OLEオブジェクト貼り付け(&O)": off with the switch, and for the rest of a
  // run that started with it off, whose stored objects wait for the next start.
  state[QStringLiteral("O1")].enabled = embeddedDocsAvailable(board);
  // "HTMLデータ貼り付け(&H)"
  state[QStringLiteral("HTMLH1")].enabled = board.settings.htmlDefault.enabled;
  return state;
}

} // namespace corkle
