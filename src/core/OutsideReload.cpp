/*
 * Compares the board with its files and adopts a fresh load of them in place. comparableProfile
 * strips the lines that only record where the user looks. changedSinceLastReadOrWrite uses it to
 * compare the board's profile with savedProfile, after checking each open clip's data flag.
 * takeReloadedBoard moves the file state across, then walks every slot of each kind in both
 * boards, moving each fresh record's content into the live record and announcing additions,
 * restorations, changes and closings, and finally stores a new savedProfile. rereadClipData
 * refreshes one clip from its file and remembers the stamp.
 */
#include "OutsideReload.h"

#include "EmbeddedObject.h"
#include "FileLimits.h"
#include "ImageRules.h"
#include "Interaction.h"
#include "TableCodec.h"
#include "TextCodec.h"
#include "Workspace.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace corkle {

QByteArray comparableProfile(const BoardModel &board) {
  return comparableProfile(buildWorkspaceProfile(board).serialize());
}

QByteArray comparableProfile(const QByteArray &profileBytes) {
  static const QRegularExpression whereTheUserLooks(
      QStringLiteral("^(ShowLayer|ActiveClip|ActiveClip_\\d+|Bar1Position|Bar2Position)=.*$"),
      QRegularExpression::MultilineOption);
  // Latin-1 maps each byte to one character and back, whatever the encoding.
  QString latin = QString::fromLatin1(profileBytes);
  // The pattern is multiline and stops before the line break, so each matching line leaves an
  // empty line behind. Both sides of a comparison pass through here, so they still match.
  latin.remove(whereTheUserLooks);
  return latin.toLatin1();
}

bool changedSinceLastReadOrWrite(const BoardModel &board) {
  // Web pages are skipped, and so are clips closed either by layer or by the closed list. Data
  // that could not be read does not count as changed. The profile is built only when no clip's
  // data has changed.
  for (ClipKind kind : kSaveOrder) {
    if (kind == ClipKind::WebPage) continue;
    for (int n = 1; n <= board.slotCount(kind); ++n) {
      const ClipRecord *c = board.clipAt(kind, n);
      if (c->layer == kClosedLayer || board.closedList(kind).contains(c->name())) continue;
      if (c->dataChanged && !c->dataUnreadable) return true;
    }
  }
  return comparableProfile(board) != board.savedProfile;
}

namespace {

// Every change flag, announced for each clip kept across a reload since any of its fields may
// differ.
const ClipChanges kEverything = ClipChange::Geometry | ClipChange::Content | ClipChange::Style |
                                ClipChange::Pages | ClipChange::Lock | ClipChange::Comment |
                                ClipChange::Link | ClipChange::ColumnWidths;

} // namespace

void takeReloadedBoard(BoardModel &live, BoardModel &fresh) {
  // Saved before the file state is overwritten, since showLayer and the current clip live in what
  // the move replaces.
  const int shownPage = live.settings.showLayer;
  const QString current = live.currentClipName;

  // What the files say comes over whole; the page shown stays, and so do the
  // window, the scroll positions and what the user is doing.
  static_cast<BoardFileState &>(live) = std::move(static_cast<BoardFileState &>(fresh));
  live.settings.showLayer = shownPage;
  // Scroll ranges follow the fresh board while the positions stay.
  live.verticalBar.max = fresh.verticalBar.max;
  live.horizontalBar.max = fresh.horizontalBar.max;
  if (live.groupMode) {
    live.groupMode = false;
    live.groupMembers.clear();
    live.announceGroup();
  }

  QStringList closing;
  for (ClipKind kind : kSaveOrder) {
    // Walking up to the larger count makes a slot only live has come back without a record, so it
    // is closed after the loop, and a slot only fresh has gets appended.
    const int count = std::max(live.slotCount(kind), fresh.slotCount(kind));
    for (int n = 1; n <= count; ++n) {
      ClipRecord *from = fresh.clipAt(kind, n);
      ClipRecord *to = live.clipAt(kind, n);
      if (!from) {
        closing << to->name();
        continue;
      }
      const bool added = !to;
      if (added) to = live.appendClip(kind);
      const bool wasClosed =
          !added && (to->layer == kClosedLayer || live.closedList(kind).contains(to->name()));
      to->takeFrom(*from);
      // A clip that fresh lists as closed takes the new content but gets no announcement.
      if (fresh.closedList(kind).contains(to->name())) continue;
      if (wasClosed) {
        live.closedList(kind).removeAll(to->name());
        live.announceRestored(to);
      }
      if (added)
        live.announceAdded(to);
      else
        live.announceChanged(to, kEverything);
    }
  }
  for (const QString &name : std::as_const(closing))
    closeClipOnBoard(live, name);
  live.bringAllToFront(fresh.zOrderForSave());
  // Taken after the takeover, so right after a reload nothing counts as unsaved.
  live.savedProfile = comparableProfile(live);

  const ClipRecord *kept = live.clip(current);
  // The old current clip stays if it still exists and is not closed; otherwise the fresh board's
  // current clip is used.
  live.setCurrentClip(kept && kept->layer != kClosedLayer ? current : fresh.currentClipName);
  live.announceSettings(SettingsChanges::fromInt(~0));
  live.announcePage();
}

bool rereadClipData(BoardModel &board, ClipRecord &clip, const QString &path) {
  // Pictures and embedded documents are read under the binary size limit; memos, labels and tables
  // under the text one.
  const bool binary = clip.kind == ClipKind::Image || clip.kind == ClipKind::EmbeddedDoc;
  if (clip.kind == ClipKind::WebPage) return false;
  if (clip.kind == ClipKind::EmbeddedDoc && !clip.isLocal()) {
    // A linked document is read only as far as its preview needs.
    auto &doc = static_cast<EmbeddedDocRecord &>(clip);
    const DiskStamp stamp = stampFile(path);
    EmbeddedObject object;
    if (!readLinkedObject(path, &object)) return false;
    doc.object = std::move(object);
    clip.markDataRead();
    board.diskStamps.rememberRead(path, stamp);
    board.announceChanged(&clip, ClipChange::Content);
    return true;
  }
  StampedRead read = readFileStamped(path, binary ? kBinaryDataFileLimit : kTextDataFileLimit);
  if (read.result != FileRead::Read) return false;
  switch (clip.kind) {
  case ClipKind::Memo: {
    auto &memo = static_cast<MemoRecord &>(clip);
    memo.text = decodeDataFile(read.bytes, &memo.format);
    break;
  }
  case ClipKind::Label: {
    auto &label = static_cast<LabelRecord &>(clip);
    label.text = decodeDataFile(read.bytes, &label.format);
    break;
  }
  case ClipKind::Table: {
    auto &table = static_cast<TableRecord &>(clip);
    TextFileFormat format;
    const QString text = decodeDataFile(read.bytes, &format);
    // The format is decoded into a local and stored only after decodeTable succeeds, so a failure
    // keeps the table's old format.
    if (!decodeTable(table, text, true)) return false;
    table.format = format;
    break;
  }
  case ClipKind::Image: {
    auto &image = static_cast<ImageRecord &>(clip);
    // A linked picture is known by what its bytes are; a local one keeps
    // the type its file is named by.
    if (!image.isLocal()) image.type = pictureTypeFor(read.bytes, QFileInfo(path).suffix());
    image.pictureBytes = std::move(read.bytes);
    break;
  }
  case ClipKind::EmbeddedDoc: {
    std::optional<EmbeddedObject> object = decodeEmbeddedObject(read.bytes);
    if (!object) return false;
    static_cast<EmbeddedDocRecord &>(clip).object = std::move(*object);
    break;
  }
  case ClipKind::WebPage:
    return false;
  }
  clip.markDataRead();
  board.diskStamps.rememberRead(path, read.stamp);
  board.announceChanged(&clip, ClipChange::Content);
  return true;
}

} // namespace corkle
