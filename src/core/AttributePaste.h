#pragma once
// An attribute text applied to a clip: each kind takes the attributes it
// knows, in the order of the lines, and ignores the rest, so attributes
// copied from one kind can be pasted onto another.

#include "AttributeText.h"
#include "Board.h"

#include <functional>
#include <optional>

namespace corkle {

struct PasteOutcome {
  // False when the text is no attribute text: nothing changed.
  bool isAttributeText = false;
  // A value that could not be read (a number that is none, too few fields)
  // stopped the paste at its line; what the lines before it set stays set.
  // The message is for the user's error box.
  QString error;
  // What the paste changed; announced once, when it ends (also on an error).
  ClipChanges changes;
  // A web page clip: the address the text asks it to load (the last one).
  // Loading it is the view's task; it goes even when a later line failed.
  std::optional<QString> address;
  // A label given a launch program but no size is fitted around its text;
  // measuring the text is the view's task. Never set after an error.
  bool fitLabelToText = false;
};

// What a clip runs when it is double-clicked: its own program, directory
// and arguments, and for a table, the columns a row's link is taken from.
struct LinkSettings {
  QString program, directory, arguments;
  bool rowLink = false;
  QString fileCol, dirCol, docCol;
  bool operator==(const LinkSettings &) const = default;
};
LinkSettings linkSettingsOf(const ClipRecord &clip);

// The link fields the text would leave on the clip, when they differ from
// the clip's own: a text from elsewhere can make the next double-click run
// any program, so the user is asked first.
std::optional<LinkSettings> linkChangeOfPaste(const ClipRecord &clip, const QString &text);
// The question that shows the new program and arguments.
QString linkChangeQuestion(const LinkSettings &link);
// The same for a clip the text is about to be pasted on as a new clip: only
// a program or arguments count, and a built-in command ("!Load", as a
// bookmark's label holds) runs no program, so it is not asked about.
std::optional<LinkSettings> linkOfNewClipPaste(const ClipRecord &newClip, const QString &text);

struct PasteOptions {
  // Everything but the link fields is applied; those stay as they were.
  bool keepLink = false;
};

// Applies the text to the clip (the current clip of its kind) and announces
// the change through the board.
PasteOutcome pasteAttributes(BoardModel &board, ClipRecord &clip, const QString &text,
                             PasteOptions options = {});

// The board's "paste attributes as a new clip": a text copied from a memo,
// a picture or a label makes a new clip of that kind, which then takes the
// attributes; a new memo's text becomes the text's comment. Other kinds
// make nothing. `create` makes the new clip (with whatever its views need)
// and returns it, current; `options` then says how the text is pasted on it.
struct NewClipPasteOutcome {
  ClipRecord *clip = nullptr; // the new clip, or null when none was made
  PasteOutcome paste;
  QString error; // set when the text stopped the command (also paste.error)
};
NewClipPasteOutcome pasteAsNewClip(BoardModel &board, const QString &text,
                                   const std::function<ClipRecord *(ClipKind)> &create,
                                   const std::function<PasteOptions(const ClipRecord &)> &options = {});

// The message of a value with too few fields (the index is of the field
// missing, from 0).
QString missingFieldMessage(int index);

} // namespace corkle
