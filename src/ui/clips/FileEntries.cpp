/*
 * Builds the shared file, text and colour menu items. Each handler runs on the current clip
 * through onCurrent and does its work through the FileCommands helpers. The two helpers here find
 * the text or background field from the record's concrete type.
 */
#include "SharedEntries.h"

#include "BoardWindow.h"
#include "ClipController.h"
#include "Clipboard.h"
#include "FileCommands.h"
#include "Messages.h"
#include "Painting.h"

#include <QColorDialog>
#include <QCoreApplication>

namespace corkle::clipcommands {

namespace {

// Only memos and labels have a text here; any other kind gives null, and then copy and paste do
// nothing.
QString *textOf(ClipRecord &clip) {
  if (auto *memo = dynamic_cast<MemoRecord *>(&clip)) return &memo->text;
  if (auto *label = dynamic_cast<LabelRecord *>(&clip)) return &label->text;
  return nullptr;
}

// Memos, labels and tables have a background colour; any other kind gives null, so the colour item
// does nothing for it.
ColorRef *backgroundOf(ClipRecord &clip) {
  if (auto *memo = dynamic_cast<MemoRecord *>(&clip)) return &memo->color;
  if (auto *label = dynamic_cast<LabelRecord *>(&clip)) return &label->color;
  if (auto *table = dynamic_cast<TableRecord *>(&clip)) return &table->color;
  return nullptr;
}

} // namespace

MenuEntry SharedEntries::reload(Reopen reopen) const {
  // The lambdas capture this local reference, which binds them to the BoardParts object itself
  // rather than to this SharedEntries.
  BoardParts &parts = m_parts;
  return item(ClipCommand::Reload, onCurrent([&parts, reopen](ClipRecord &c) {
                // reloadClip puts the link back after a successful open. Without a reopen, a kind
                // that keeps the default openFile returns false, and the clip is left as it was.
                reloadClip(parts, c, [&parts, &reopen, &c](const QString &path) {
                  if (reopen) return reopen(c, path);
                  ClipController *controller = parts.controllers->of(c);
                  return controller && controller->openFile(c, path);
                });
              }));
}

MenuEntry SharedEntries::save() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Save, onCurrent([&parts](ClipRecord &c) {
                // When clipDataBytes gives nothing, no write is attempted and no message is shown.
                if (const std::optional<QByteArray> bytes = clipDataBytes(c))
                  writeClipFile(parts, c, dataFilePath(parts, c), *bytes);
              }));
}

MenuEntry SharedEntries::saveAs(int filterIndex) const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::SaveAs, onCurrent([&parts, filterIndex](ClipRecord &c) {
                // The clip's link changes to the chosen path only after this write succeeds.
                saveClipAs(parts, c, filterIndex,
                           [&parts, &c](const QString &path) { return writeClipData(parts, c, path); });
              }));
}

MenuEntry SharedEntries::saveLocal() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::SaveLocal, onCurrent([&parts](ClipRecord &c) {
                saveClipLocal(parts, c,
                              [&parts, &c](const QString &path) { return writeClipData(parts, c, path); });
              }));
}

MenuEntry SharedEntries::editElsewhere(std::function<QString()> program) const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::EditElsewhere, onCurrent([&parts, program](ClipRecord &c) {
                // A null program callback gives an empty program, so openElsewhere goes straight
                // to the desktop's document handler.
                editClipDataElsewhere(parts, c, program ? program() : QString());
              }));
}

MenuEntry SharedEntries::copyText() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Copy, onCurrent([&parts](ClipRecord &c) {
                // For a kind without text the clipboard is left unchanged.
                if (const QString *text = textOf(c)) parts.clipboard->setText(*text);
              }));
}

MenuEntry SharedEntries::pasteText() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Paste, onCurrent([&parts](ClipRecord &c) {
                QString *text = textOf(c);
                if (!text) return;
                if (!parts.clipboard->hasText()) {
                  showMessage(parts.window,
                              QCoreApplication::translate("ClipCommands", "テキストデータではありません"));
                  return;
                }
                *text = parts.clipboard->text();
                c.markDataChanged();
                parts.board->announceChanged(&c, ClipChange::Content);
              }));
}

MenuEntry SharedEntries::backgroundColour(ClipChanges changes) const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::BackgroundColour, onCurrent([&parts, changes](ClipRecord &c) {
                ColorRef *colour = backgroundOf(c);
                if (!colour) return;
                // A cancelled dialog gives an invalid colour; the clip then keeps its colour and
                // nothing is announced.
                const QColor chosen = QColorDialog::getColor(toQColor(*colour), parts.window);
                if (!chosen.isValid()) return;
                *colour = fromQColor(chosen);
                parts.board->announceChanged(&c, changes);
              }));
}

} // namespace corkle::clipcommands
