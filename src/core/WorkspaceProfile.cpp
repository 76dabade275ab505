/*
 * Turns the board into the workspace file's INI sections. It works on a copy of the board's
 * settings, filling in the scroll bar ranges and positions and the shown layer, and storing paths
 * relative to the workspace folder. It then writes the general, window, launcher, z-order and
 * shortcut sections, then each clip kind's sections, count and defaults. Web pages are renumbered,
 * and links are written in a later pass. It ends with the active clips and the version.
 */
#include "WorkspaceProfile.h"

#include "ClipSections.h"
#include "StoredPaths.h"

namespace corkle {

IniFile buildWorkspaceProfile(const BoardModel &board) {
  IniFile ini;
  // A copy, so the path rewriting below leaves the board's own settings untouched.
  BoardSettings s = board.settings;
  s.showLayer = board.storedShowLayer();
  // The horizontal bar's range and position go to vWidth and bar2Position, and the vertical bar's
  // go to vHeight and bar1Position.
  s.vWidth = board.horizontalBar.max;
  s.vHeight = board.verticalBar.max;
  s.bar2Position = board.horizontalBar.position;
  s.bar1Position = board.verticalBar.position;
  s.launcherFile = storedPathFor(board.workspaceDir, s.launcherFile);
  s.htmlDefault.bookmarkFile = storedPathFor(board.workspaceDir, s.htmlDefault.bookmarkFile);
  for (PageInfo &page : s.pages)
    page.wall = storedPathFor(board.workspaceDir, page.wall);

  // A placeholder for now; the real version overwrites it at the end.
  ini.writeString(kGeneralSection, QStringLiteral("Version"), QStringLiteral("----"));
  writeWindowSection(ini, s);
  writeLauncherSection(ini, s);

  const QStringList z = board.zOrderForSave();
  ini.writeInteger(QStringLiteral("Z-Order"), QStringLiteral("Num"), static_cast<int>(z.size()));
  for (int i = 0; i < z.size(); ++i)
    ini.writeString(QStringLiteral("Z-Order"), QString::number(i), z.at(i));
  // i % 10 maps 1..9 to ALT+1..ALT+9 and 10 to ALT+0, so ALT+0 is read from shortcuts[10] and
  // shortcuts[0] is never written.
  for (int i = 1; i <= 10; ++i)
    ini.writeString(QStringLiteral("ShortCut"), QStringLiteral("ALT+") + QString::number(i % 10),
                    board.shortcuts[static_cast<size_t>(i)]);

  // Yields the clip to save at slot n, or null for an empty slot, a clip on the closed layer, or a
  // clip named in that kind's closed list.
  auto saved = [&board](ClipKind kind, int n) -> const ClipRecord * {
    const ClipRecord *c = board.clipAt(kind, n);
    if (!c || c->layer == kClosedLayer || board.closedList(kind).contains(c->name())) return nullptr;
    return c;
  };
  // The count written is the number of slots, not the number of sections saved, so skipped slots
  // still count.
  auto count = [&](ClipKind kind) {
    ini.writeInteger(kGeneralSection, kindCountKey(kind), board.slotCount(kind));
  };

  for (int n = 1; n <= board.slotCount(ClipKind::Memo); ++n)
    if (auto *c = saved(ClipKind::Memo, n)) writeMemoSection(ini, static_cast<const MemoRecord &>(*c));
  count(ClipKind::Memo);
  writeMemoDefault(ini, s.memoDefault);

  for (int n = 1; n <= board.slotCount(ClipKind::Label); ++n)
    if (auto *c = saved(ClipKind::Label, n)) writeLabelSection(ini, static_cast<const LabelRecord &>(*c));
  count(ClipKind::Label);
  writeLabelDefaults(ini, s.labelDefault, s.label2Default);

  for (int n = 1; n <= board.slotCount(ClipKind::Image); ++n)
    if (auto *c = saved(ClipKind::Image, n)) writeImageSection(ini, static_cast<const ImageRecord &>(*c));
  count(ClipKind::Image);
  writeImageDefault(ini, s.imageDefault);

  writeOleDefault(ini, s.oleDefault);
  // With no embedded-document slots this run, the sections kept from the last load are written
  // back key by key under their old names, along with their old count.
  if (board.slotCount(ClipKind::EmbeddedDoc) == 0 && board.hasDormantEmbeddedDocs()) {
    for (const BoardModel::DormantSection &sec : board.dormantEmbeddedSections)
      for (const auto &[key, value] : sec.keys)
        ini.writeString(sec.name, key, value);
    ini.writeInteger(kGeneralSection, kindCountKey(ClipKind::EmbeddedDoc), board.dormantEmbeddedCount);
  } else {
    for (int n = 1; n <= board.slotCount(ClipKind::EmbeddedDoc); ++n)
      if (auto *c = saved(ClipKind::EmbeddedDoc, n))
        writeOleSection(ini, static_cast<const EmbeddedDocRecord &>(*c));
    count(ClipKind::EmbeddedDoc);
  }

  writeHtmlDefault(ini, s.htmlDefault);
  int j = 0;
  // Pages shown this run (only while web clips are on and kept), then the
  // sections read while they were off, unchanged.
  if (s.htmlDefault.enabled && s.htmlDefault.restore) {
    for (int i = 1; i <= kHtmlSlots; ++i) {
      const auto *h = static_cast<const WebPageRecord *>(board.clipAt(ClipKind::WebPage, i));
      // Only pages on some page are saved, and they are numbered without gaps: shown slots 2 and 5
      // become HTML1 and HTML2.
      if ((h->layer & kPageMaskBits) == 0) continue;
      ++j;
      writeHtmlSection(ini, QStringLiteral("HTML") + QString::number(j), *h);
    }
  }
  for (const auto &kept : board.keptWebSections) {
    // The kept sections fill only the numbers left up to kHtmlSlots; the rest are dropped.
    if (j >= kHtmlSlots) break;
    // A section without keys writes nothing: counting it would name a
    // section the file does not hold, and the next load would count it out.
    if (kept.second.isEmpty()) continue;
    const QString renamed = QStringLiteral("HTML") + QString::number(++j);
    for (const auto &[key, value] : kept.second)
      ini.writeString(renamed, key, value);
  }
  // HTMLNum counts both the shown pages and the kept sections.
  ini.writeInteger(kGeneralSection, QStringLiteral("HTMLNum"), j);

  for (int n = 1; n <= board.slotCount(ClipKind::Table); ++n)
    if (auto *c = saved(ClipKind::Table, n)) writeTableSection(ini, static_cast<const TableRecord &>(*c));
  count(ClipKind::Table);
  writeTableDefault(ini, s.tableDefault);

  // A clip linked to a file inside the workspace folder names it relative
  // to the folder.
  for (ClipKind kind : kSaveOrder) {
    // Web pages are skipped here; their sections were written above.
    if (kind == ClipKind::WebPage) continue;
    for (int n = 1; n <= board.slotCount(kind); ++n)
      if (const ClipRecord *c = saved(kind, n); c && !c->isLocal())
        ini.writeString(c->name(), QStringLiteral("Link"), storedPathFor(board.workspaceDir, c->link));
  }

  ini.writeString(kWindowSection, QStringLiteral("ActiveClip"), board.currentClipName);
  // The keys are 1-based, ActiveClip_1 to ActiveClip_<kPageCount>, one for each page.
  for (int i = 0; i < kPageCount; ++i)
    ini.writeString(kWindowSection, QStringLiteral("ActiveClip_") + QString::number(i + 1),
                    board.pageActiveClip[static_cast<size_t>(i)]);
  ini.writeString(kGeneralSection, QStringLiteral("Version"), QStringLiteral("0.96"));
  return ini;
}
} // namespace corkle
