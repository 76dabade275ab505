/*
 * Gives the text the header and hint show for each item. It also decides what Enter in the header
 * does with a typed name: first by the clip's kind, then by whether the file exists, then by the
 * word "LOCAL".
 */
#include "ClipHeaderText.h"

#include "Geometry.h"

namespace corkle {

std::optional<QString> clipItemText(const BoardModel &b, const ClipRecord &c, ClipItem item) {
  switch (item) {
  case ClipItem::DataName:
    return c.link;
  case ClipItem::ClipName:
    return c.name();
  case ClipItem::Position:
    // The position text is built from the clip's rectangle, the window's corner and the board's px
    // and py.
    return positionText(QRect(c.left, c.top, c.width, c.height), b.window.topLeft(), b.px(), b.py());
  case ClipItem::Comment: {
    QString s = c.comment;
    if (clipItemShowsTypedText(c, item)) {
      const QString &text = static_cast<const MemoRecord &>(c).text;
      // With no line break, indexOf gives -1 and left(-1) returns the whole text, so a one-line
      // memo shows all of it.
      s = text.left(text.indexOf(QLatin1Char('\n')));
    }
    // An empty comment with an empty first line falls back to the clip's name.
    if (s.isEmpty()) s = c.name();
    return s;
  }
  case ClipItem::None:
    break;
  }
  return std::nullopt;
}

bool clipItemShowsPosition(ClipItem item) {
  return item == ClipItem::Position;
}

bool clipItemShowsTypedText(const ClipRecord &c, ClipItem item) {
  return item == ClipItem::Comment && c.comment.isEmpty() && c.kind == ClipKind::Memo;
}

HeaderFileAction headerFileAction(ClipKind kind, const QString &typed, bool fileExists) {
  switch (kind) {
  case ClipKind::Table:
    return HeaderFileAction::NotYetOffered;
  case ClipKind::EmbeddedDoc:
    return HeaderFileAction::InsertObject;
  case ClipKind::WebPage:
    return HeaderFileAction::Navigate;
  case ClipKind::Memo:
  case ClipKind::Label:
  case ClipKind::Image:
    break;
  }
  // An existing file wins over the "LOCAL" word, which matches in any case ("local", "Local").
  if (fileExists) return HeaderFileAction::LoadFile;
  if (typed.compare(QLatin1String("LOCAL"), Qt::CaseInsensitive) == 0)
    // A picture's data is written to LocalDoc only by its own command.
    return kind == ClipKind::Image ? HeaderFileAction::PutBack : HeaderFileAction::BindToLocalDoc;
  return HeaderFileAction::FileNotFound;
}

} // namespace corkle
