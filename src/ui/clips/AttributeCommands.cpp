/*
 * Carries attribute texts between the clipboard, attribute files and clips. Every paste asks once,
 * through `askAboutLinkChange`, whether link fields may change. `pasteAttributes` or
 * `pasteAsNewClip` then applies the text, and `finishPaste` does what only the clip's controller
 * can do. File loads go through the clipboard, so they follow the same path as a clipboard paste.
 * `SharedEntries` wraps these steps as menu items acting on the current clip.
 */
#include "AttributeCommands.h"

#include "AttributeCopyDialog.h"
#include "AttributeFiles.h"
#include "AttributePaste.h"
#include "BoardWindow.h"
#include "ClipCommands.h"
#include "ClipController.h"
#include "Clipboard.h"
#include "FileDialogs.h"
#include "Messages.h"
#include "PageNavigator.h"

#include <QCoreApplication>

namespace corkle::clipcommands {

QString clipboardText(const BoardParts &parts) {
  return parts.clipboard->text();
}

bool clipboardHoldsAttributes(const BoardParts &parts) {
  return isAttributeText(clipboardText(parts));
}

namespace {
// What the views cannot learn from the board's announcement: the error, a
// label that fits itself around its text, a web page's address. The address
// loads even after an error, as the lines before the bad one stay applied.
bool finishPaste(BoardParts &parts, ClipRecord &clip, const PasteOutcome &outcome, bool showErrors = true) {
  // The address loads before the error check; the label is fitted around its text only on success.
  // The result is false on any error, which is shown only when `showErrors` is set.
  ClipController *controller = parts.controllers->of(clip);
  if (controller && outcome.address) controller->loadAddress(clip, *outcome.address);
  if (!outcome.error.isEmpty()) {
    if (showErrors) showError(parts.window, outcome.error);
    return false;
  }
  if (controller && outcome.fitLabelToText) controller->fitToText(clip);
  return true;
}
} // namespace

PasteOptions askAboutLinkChange(BoardParts &parts, const std::optional<LinkSettings> &change) {
  PasteOptions options;
  // No link change means no question and default options. Answering No sets `keepLink`.
  if (change) options.keepLink = !askYesNo(parts.window, linkChangeQuestion(*change));
  return options;
}

QString pasteAttributesOnClip(BoardParts &parts, ClipRecord &clip, const QString &text,
                              PasteOptions options) {
  const PasteOutcome outcome = pasteAttributes(*parts.board, clip, text, options);
  // Text that is not attribute text skips `finishPaste`. Errors are not shown here but returned,
  // so the caller shows each one once.
  if (outcome.isAttributeText) finishPaste(parts, clip, outcome, false);
  return outcome.error;
}

void pasteClipboardAttributes(BoardParts &parts, ClipRecord &clip) {
  const QString text = clipboardText(parts);
  // Clipboard text that is not attribute text is ignored without a message.
  if (!isAttributeText(text)) return;
  const PasteOptions options = askAboutLinkChange(parts, linkChangeOfPaste(clip, text));
  const QString error = pasteAttributesOnClip(parts, clip, text, options);
  if (!error.isEmpty()) {
    showError(parts.window, error);
    return;
  }
  // After a successful paste the last clip is selected.
  parts.pages->selectClip(ClipStep::Last);
}

void loadAttributeFile(BoardParts &parts, ClipRecord &clip, const QString &path) {
  QString error;
  const std::optional<QString> text = readAttributeFile(path, &error);
  if (!text) {
    showError(parts.window, error);
    return;
  }
  // The text goes onto the clipboard before any check. Text that is not attribute text stays
  // there, and the paste then does nothing.
  parts.clipboard->setText(*text);
  pasteClipboardAttributes(parts, clip);
}

void offerCompanionAttributes(BoardParts &parts, ClipRecord &clip, const QString &dataFile) {
  if (dataFile.isEmpty()) return;
  const std::optional<QString> companion = companionAttributeFile(dataFile);
  if (!companion) return;
  // Asked only when a data file was given and an attribute file lies beside it.
  if (!askYesNo(parts.window, QCoreApplication::translate(
                                  "Attributes", "属性ファイルが見つかりました\r\n読み込みますか？")))
    return;
  loadAttributeFile(parts, clip, *companion);
}

void pasteAttributesAsNewClip(BoardParts &parts) {
  const QString text = clipboardText(parts);
  const NewClipPasteOutcome outcome = pasteAsNewClip(
      *parts.board, text,
      [&parts](ClipKind kind) -> ClipRecord * {
        ClipController *controller = parts.controllers->of(kind);
        if (!controller) return nullptr;
        controller->newClip(false);
        return parts.board->clip(parts.board->currentOf(kind));
      },
      [&parts, &text](const ClipRecord &clip) {
        // The link question for the new clip is asked once `pasteAsNewClip` has a clip to compare
        // the text with.
        return askAboutLinkChange(parts, linkOfNewClipPaste(clip, text));
      });
  if (!outcome.error.isEmpty()) {
    showError(parts.window, outcome.error);
    return;
  }
  // `finishPaste` shows its own error; the last clip is selected only when the paste finished
  // cleanly.
  if (outcome.clip && finishPaste(parts, *outcome.clip, outcome.paste))
    parts.pages->selectClip(ClipStep::Last);
}

// --- the shared menu items -------------------------------------------------------

MenuEntry SharedEntries::attributeCopy() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::CopyAttributes, onCurrent([&parts](ClipRecord &c) {
                AttributeCopyDialog dialog(parts.window, c, parts.paths->localDocDir());
                dialog.placeAt(parts.board->lastPopupPoint);
                // The chosen text reaches the clipboard only when the dialog is accepted.
                if (dialog.exec() == QDialog::Accepted) parts.clipboard->setText(dialog.chosenText());
              }));
}

MenuEntry SharedEntries::attributePaste() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::PasteAttributes,
              onCurrent([&parts](ClipRecord &c) { pasteClipboardAttributes(parts, c); }));
}

MenuEntry SharedEntries::attributeLoad() const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::LoadAttributes, onCurrent([&parts](ClipRecord &c) {
                const QString path =
                    fileDialog(parts.window, false, QString(), 5,
                               QCoreApplication::translate("Attributes", "属性データ読み込み"));
                if (!path.isEmpty()) loadAttributeFile(parts, c, path);
              }));
}

void openFileWithAttributes(BoardParts &parts, ClipRecord &clip,
                            const std::function<QString(const QString &preset)> &choose) {
  // The dialog is preset with the clip's link unless the clip is local.
  const QString path = choose(clip.isLocal() ? QString() : clip.link);
  if (!path.isEmpty()) {
    ClipController *controller = parts.controllers->of(clip);
    // A failed open, or a kind without a controller, ends here without offering an attribute file.
    if (!controller || !controller->openFile(clip, path)) return;
  }
  // A cancelled dialog still offers the attribute file of the clip's own file.
  offerCompanionAttributes(parts, clip, !path.isEmpty() ? path : clip.isLocal() ? QString() : clip.link);
}

MenuEntry SharedEntries::open(ChooseFile choose) const {
  BoardParts &parts = m_parts;
  return item(ClipCommand::Open,
              onCurrent([&parts, choose](ClipRecord &c) { openFileWithAttributes(parts, c, choose); }));
}

} // namespace corkle::clipcommands
