/*
 * Builds the clipboard text of the group. Members are visited in group order, and each contributes
 * pieces chosen by the CopyFields that GroupCopyChoice holds for its kind. Every piece is wrapped
 * in CR LF on both sides.
 */
#include "GroupCopy.h"

namespace corkle {

const CopyFields *GroupCopyChoice::fieldsFor(ClipKind kind) const {
  switch (kind) {
  case ClipKind::Memo:
    return &memo;
  case ClipKind::Label:
    return &label;
  case ClipKind::Image:
    return &image;
  case ClipKind::EmbeddedDoc:
    return &embeddedDoc;
  case ClipKind::WebPage:
    return &webPage;
  case ClipKind::Table:
    break;
  }
  // Tables reach this point and get nullptr, which makes groupCopyText skip their fields.
  return nullptr;
}

namespace {

const QString kBreak = QStringLiteral("\r\n");

// The text a memo or label holds, with the line breaks of the clipboard.
QString contentOf(const ClipRecord &c) {
  QString text;
  if (c.kind == ClipKind::Memo)
    text = static_cast<const MemoRecord &>(c).text;
  else if (c.kind == ClipKind::Label)
    text = static_cast<const LabelRecord &>(c).text;
  text.replace(kBreak, QStringLiteral("\n"));
  // Line breaks are first reduced to LF and then all widened to CR LF, so existing CR LF pairs are
  // not doubled. For example, "a\r\nb\nc" becomes "a\r\nb\r\nc".
  text.replace(QLatin1Char('\n'), kBreak);
  return text;
}

} // namespace

QString groupCopyText(const BoardModel &b, const GroupCopyChoice &choice) {
  QString out;
  auto piece = [&out](const QString &text) { out += kBreak + text + kBreak; };
  for (qsizetype i = 0; i < b.groupMembers.size(); ++i) {
    // The serial number follows the member's place in the group and is written even when the
    // member's clip no longer exists.
    if (choice.serialNumbers) piece(QStringLiteral("No.") + QString::number(i + 1));
    const ClipRecord *c = b.clip(b.groupMembers.at(i));
    // A name that no longer names a clip still keeps its number, so the numbering does not close
    // up.
    if (!c) continue;
    const CopyFields *fields = choice.fieldsFor(c->kind);
    if (!fields) continue;
    if (fields->comment) piece(c->comment);
    if (fields->dataName) piece(c->link);
    // The content tick is honoured only for memos and labels.
    if (fields->content && (c->kind == ClipKind::Memo || c->kind == ClipKind::Label)) piece(contentOf(*c));
  }
  return out;
}

} // namespace corkle
