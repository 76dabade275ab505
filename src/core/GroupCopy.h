#pragma once
// The group's members as plain text for the clipboard: per member an
// optional serial number and the fields ticked for its kind.

#include "Board.h"

#include <QString>

namespace corkle {

struct CopyFields {
  bool comment = false;
  bool dataName = false;
  bool content = false; // memos and labels only
};

// The ticks of the copy dialog; the defaults are the ticks it opens with.
struct GroupCopyChoice {
  CopyFields memo{true, false, true};
  CopyFields label{true, false, true};
  CopyFields image;
  CopyFields embeddedDoc;
  CopyFields webPage; // comment: the page title; data name: the address
  bool serialNumbers = true;

  // The fields of a kind; tables have none.
  const CopyFields *fieldsFor(ClipKind kind) const;
};

// Every piece stands between CR LF pairs, so the text starts with CR LF and
// two pieces are parted by an empty line. Multi-line texts keep their lines,
// ended by CR LF.
QString groupCopyText(const BoardModel &board, const GroupCopyChoice &choice);

} // namespace corkle
