#pragma once
// Attributes between clips: the clipboard's attribute text pasted onto a
// clip or made into a new one, attribute files read onto the clipboard, and
// the attribute file offered when a data file is opened.

#include "AttributePaste.h"
#include "BoardParts.h"

#include <functional>
#include <optional>

namespace corkle {

struct ClipRecord;

namespace clipcommands {

QString clipboardText(const BoardParts &parts);
bool clipboardHoldsAttributes(const BoardParts &parts);

// Asks once for a paste whether it may change the link fields it would
// change (none: no question); the answer No keeps them.
PasteOptions askAboutLinkChange(BoardParts &parts, const std::optional<LinkSettings> &change);

// The clip kind's own paste of an attribute text, also for each member of
// a group: the attributes, then what the kind's views do to end it (a label
// fits itself around its text, a web page loads the address). Returns the
// error that stopped it, if any, without showing it.
QString pasteAttributesOnClip(BoardParts &parts, ClipRecord &clip, const QString &text, PasteOptions options);

// Applies the clipboard's attribute text to the clip (the current clip of
// its kind); a value that stops the paste is shown. A paste that would
// change the clip's link asks first.
void pasteClipboardAttributes(BoardParts &parts, ClipRecord &clip);
// Puts the file's text on the clipboard, whatever it holds, and pastes it
// onto the clip. A file that cannot be read leaves the clipboard alone.
void loadAttributeFile(BoardParts &parts, ClipRecord &clip, const QString &path);
// After a data file was opened into the clip (or the user kept the clip's
// own): asks whether to load the attribute file beside it, if there is one.
void offerCompanionAttributes(BoardParts &parts, ClipRecord &clip, const QString &dataFile);
// A clip kind's "開く(&O)": the file the user picks (`choose`, preset with
// the clip's own file) goes into the clip; then the attribute file beside
// it, or beside the clip's own file when the dialog was cancelled.
void openFileWithAttributes(BoardParts &parts, ClipRecord &clip,
                            const std::function<QString(const QString &preset)> &choose);
// The board's "paste the clipboard's attributes": a new memo, picture or
// label that takes them.
void pasteAttributesAsNewClip(BoardParts &parts);

} // namespace clipcommands
} // namespace corkle
