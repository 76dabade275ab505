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
  static const QRegularExpression whereTheUserLooks(
      QStringLiteral("^(ShowLayer|ActiveClip|ActiveClip_\\d+|Bar1Position|Bar2Position)=.*$"),
      QRegularExpression::MultilineOption);
  // Latin-1 maps each byte to one character and back, whatever the encoding.
  QString latin = QString::fromLatin1(buildWorkspaceProfile(board).serialize());
  latin.remove(whereTheUserLooks);
  return latin.toLatin1();
}

bool changedSinceLastReadOrWrite(const BoardModel &board) {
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

void takeCommonFields(ClipRecord &to, const ClipRecord &from) {
  to.left = from.left;
  to.top = from.top;
  to.width = from.width;
  to.height = from.height;
  to.link = from.link;
  to.layer = from.layer;
  to.comment = from.comment;
  to.locked = from.locked;
  to.flag = from.flag;
  to.execFile = from.execFile;
  to.execDir = from.execDir;
  to.execDoc = from.execDoc;
  to.dataUnreadable = from.dataUnreadable;
  to.dataChanged = from.dataChanged;
}

template <class T> void takeKindFields(ClipRecord &to, ClipRecord &from);

template <> void takeKindFields<MemoRecord>(ClipRecord &t, ClipRecord &f) {
  auto &to = static_cast<MemoRecord &>(t);
  auto &from = static_cast<MemoRecord &>(f);
  to.reduced = from.reduced;
  to.normalWidth = from.normalWidth;
  to.normalHeight = from.normalHeight;
  to.color = from.color;
  to.font = from.font;
  to.border = from.border;
  to.scrollV = from.scrollV;
  to.readOnly = from.readOnly;
  to.text = std::move(from.text);
  to.format = from.format;
}

template <> void takeKindFields<LabelRecord>(ClipRecord &t, ClipRecord &f) {
  auto &to = static_cast<LabelRecord &>(t);
  auto &from = static_cast<LabelRecord &>(f);
  to.color = from.color;
  to.transparent = from.transparent;
  to.font = from.font;
  to.alignment = from.alignment;
  to.layout = from.layout;
  to.raised = from.raised;
  to.bevelWidth = from.bevelWidth;
  to.text = std::move(from.text);
  to.format = from.format;
}

template <> void takeKindFields<ImageRecord>(ClipRecord &t, ClipRecord &f) {
  auto &to = static_cast<ImageRecord &>(t);
  auto &from = static_cast<ImageRecord &>(f);
  to.type = from.type;
  to.keepAspect = from.keepAspect;
  to.naturalWidth = from.naturalWidth;
  to.naturalHeight = from.naturalHeight;
  to.transparent = from.transparent;
  to.pictureBytes = std::move(from.pictureBytes);
}

template <> void takeKindFields<EmbeddedDocRecord>(ClipRecord &t, ClipRecord &f) {
  auto &to = static_cast<EmbeddedDocRecord &>(t);
  auto &from = static_cast<EmbeddedDocRecord &>(f);
  to.mode = from.mode;
  to.object = std::move(from.object);
}

template <> void takeKindFields<WebPageRecord>(ClipRecord &t, ClipRecord &f) {
  auto &to = static_cast<WebPageRecord &>(t);
  auto &from = static_cast<WebPageRecord &>(f);
  to.history = std::move(from.history);
}

template <> void takeKindFields<TableRecord>(ClipRecord &t, ClipRecord &f) {
  auto &to = static_cast<TableRecord &>(t);
  auto &from = static_cast<TableRecord &>(f);
  to.color = from.color;
  to.font = from.font;
  to.colMode = from.colMode;
  to.readOnly = from.readOnly;
  to.rowLink = from.rowLink;
  to.fileCol = from.fileCol;
  to.dirCol = from.dirCol;
  to.docCol = from.docCol;
  to.accCol = from.accCol;
  to.colCount = from.colCount;
  to.rowCount = from.rowCount;
  to.fixedCols = from.fixedCols;
  to.fixedRows = from.fixedRows;
  to.colWidths = from.colWidths;
  to.scrollV = from.scrollV;
  to.scrollH = from.scrollH;
  to.cells = std::move(from.cells);
  to.format = from.format;
}

void takeClip(ClipRecord &to, ClipRecord &from) {
  takeCommonFields(to, from);
  switch (to.kind) {
  case ClipKind::Memo:
    takeKindFields<MemoRecord>(to, from);
    break;
  case ClipKind::Label:
    takeKindFields<LabelRecord>(to, from);
    break;
  case ClipKind::Image:
    takeKindFields<ImageRecord>(to, from);
    break;
  case ClipKind::EmbeddedDoc:
    takeKindFields<EmbeddedDocRecord>(to, from);
    break;
  case ClipKind::WebPage:
    takeKindFields<WebPageRecord>(to, from);
    break;
  case ClipKind::Table:
    takeKindFields<TableRecord>(to, from);
    break;
  }
}

const ClipChanges kEverything = ClipChange::Geometry | ClipChange::Content | ClipChange::Style |
                                ClipChange::Pages | ClipChange::Lock | ClipChange::Comment |
                                ClipChange::Link | ClipChange::ColumnWidths;

} // namespace

void takeReloadedBoard(BoardModel &live, BoardModel &fresh) {
  const int shownPage = live.settings.showLayer;
  const QString current = live.currentClipName;

  live.settings = fresh.settings;
  live.settings.showLayer = shownPage;
  live.verticalBar.max = fresh.verticalBar.max;
  live.horizontalBar.max = fresh.horizontalBar.max;
  live.pageActiveClip = fresh.pageActiveClip;
  live.shortcuts = fresh.shortcuts;
  live.keptWebSections = fresh.keptWebSections;
  live.dormantEmbeddedSections = fresh.dormantEmbeddedSections;
  live.dormantEmbeddedCount = fresh.dormantEmbeddedCount;
  live.diskStamps = fresh.diskStamps;
  live.workspaceDir = fresh.workspaceDir;
  if (live.groupMode) {
    live.groupMode = false;
    live.groupMembers.clear();
    live.announceGroup();
  }

  QStringList closing;
  for (ClipKind kind : kSaveOrder) {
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
      takeClip(*to, *from);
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
  live.savedProfile = comparableProfile(live);

  const ClipRecord *kept = live.clip(current);
  live.setCurrentClip(kept && kept->layer != kClosedLayer ? current : fresh.currentClipName);
  live.announceSettings(SettingsChanges::fromInt(~0));
  live.announcePage();
}

bool rereadClipData(BoardModel &board, ClipRecord &clip, const QString &path) {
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
