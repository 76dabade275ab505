#include "MenuState.h"

#include "Board.h"

namespace corkle {

namespace {

class StateBuilder {
public:
  StateBuilder &enable(const char *name, bool on) {
    item(name).enabled = on;
    return *this;
  }
  StateBuilder &check(const char *name, bool on) {
    item(name).checked = on;
    return *this;
  }
  StateBuilder &caption(const char *name, const QString &text) {
    item(name).caption = text;
    return *this;
  }
  // The lock tick, the items a lock turns off, the save-prohibition tick and
  // the items it turns off: every kind has them under its own names.
  StateBuilder &lockAndSave(const ClipRecord &c, const char *lockItem,
                            std::initializer_list<const char *> lockedOff, const char *prohibitItem,
                            std::initializer_list<const char *> prohibitedOff) {
    check(lockItem, c.isLocked());
    for (const char *n : lockedOff)
      enable(n, !c.isLocked());
    check(prohibitItem, c.saveProhibited());
    for (const char *n : prohibitedOff)
      enable(n, !c.saveProhibited());
    return *this;
  }
  MenuState take() { return std::move(m_state); }

private:
  MenuItemState &item(const char *name) { return m_state[QString::fromLatin1(name)]; }
  MenuState m_state;
};

QString titled(const QString &what, const ClipRecord &c) {
  return QStringLiteral("// ") + what + QStringLiteral(" [") + c.name() + QLatin1Char(']');
}

MenuState memoState(const MemoRecord &m) {
  return StateBuilder()
      .check("KW1", m.border)
      .check("S1", m.scrollV)
      .check("V1", m.readOnly)
      .caption("N5", titled(QStringLiteral("テキストデータ"), m))
      .lockAndSave(m, "R7", {"O2", "T1"}, "K14", {"K2", "KA1", "L2"})
      .take();
}

MenuState labelState(const LabelRecord &l) {
  return StateBuilder()
      .caption("N39", titled(QStringLiteral("テキストデータ"), l))
      .check("N50", l.transparent)
      .check("N61", l.raised)
      .check("N62", !l.raised)
      .caption("N64", QStringLiteral("フレーム幅(&W) [%1]").arg(l.bevelWidth))
      .check("N51", l.alignment == 0)
      .check("N52", l.alignment == 1)
      .check("N53", l.alignment == 2)
      .check("N55", l.layout == 0)
      .check("N56", l.layout == 1)
      .check("N57", l.layout == 2)
      .lockAndSave(l, "S7", {"A2"}, "K16", {"Save2", "SaveAs2", "L8"})
      .take();
}

MenuState imageState(const ImageRecord &i) {
  return StateBuilder()
      .caption("N36", titled(QStringLiteral("画像データ"), i))
      .check("A1", i.keepAspect)
      .lockAndSave(i, "S8", {"K4", "K5", "K501", "A1"}, "K17", {"Save1", "SaveAs1", "L3"})
      .take();
}

MenuState tableState(const TableRecord &t) {
  return StateBuilder()
      .caption("N66", titled(QStringLiteral("表形式データ"), t))
      .check("V2", t.readOnly)
      .lockAndSave(t, "S12", {}, "K18", {"Save3", "SaveAs3", "L10"})
      .take();
}

MenuState embeddedDocState(const EmbeddedDocRecord &o) {
  const bool clipped = o.mode == 0;
  return StateBuilder()
      .caption("OLE1", QStringLiteral("// OLEオブジェクト [OLE%1]").arg(o.number))
      .check("S4", o.isLocked())
      .check("N66", clipped)
      .enable("A3", !o.isLocked())
      .enable("N66", !o.isLocked())
      .take();
}

MenuState webPageState(const WebPageRecord &w) {
  return StateBuilder()
      .caption("HTML10", titled(QStringLiteral("HTMLデータ"), w))
      .check("S6", w.isLocked())
      .take();
}

MenuState kindState(const ClipRecord &clip) {
  if (auto *o = dynamic_cast<const EmbeddedDocRecord *>(&clip)) return embeddedDocState(*o);
  if (auto *m = dynamic_cast<const MemoRecord *>(&clip)) return memoState(*m);
  if (auto *l = dynamic_cast<const LabelRecord *>(&clip)) return labelState(*l);
  if (auto *i = dynamic_cast<const ImageRecord *>(&clip)) return imageState(*i);
  if (auto *t = dynamic_cast<const TableRecord *>(&clip)) return tableState(*t);
  if (auto *w = dynamic_cast<const WebPageRecord *>(&clip)) return webPageState(*w);
  return {};
}

// "属性貼り付け(&Q)" of each kind's menu. Web pages and tables offer it
// whatever the clipboard holds (a paste of anything else does nothing);
// the other kinds only for an attribute text.
struct AttributePasteItem {
  ClipKind kind;
  const char *name;
  bool always;
};
constexpr AttributePasteItem kAttributePasteItems[] = {
    {ClipKind::Memo, "N12", false},       {ClipKind::Label, "Q4", false}, {ClipKind::Image, "Q5", false},
    {ClipKind::EmbeddedDoc, "S2", false}, {ClipKind::Table, "Q6", true},  {ClipKind::WebPage, "Q2", true},
};

} // namespace

MenuState menuStateFor(const ClipRecord &clip, const MenuContext &context) {
  MenuState state = kindState(clip);
  for (const AttributePasteItem &item : kAttributePasteItems)
    if (item.kind == clip.kind)
      state[QString::fromLatin1(item.name)].enabled = item.always || context.clipboardHoldsAttributes;
  return state;
}

bool embeddedDocsAvailable(const BoardModel &board) {
  return board.settings.oleDefault.enabled && !board.hasDormantEmbeddedDocs();
}

MenuState mainMenuState(const BoardModel &board, const MenuContext &context) {
  MenuState state;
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
