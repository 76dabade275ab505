#include "Workspace.h"

#include "ClipSections.h"
#include "DataPrefetch.h"
#include "EmbeddedObject.h"
#include "FileLimits.h"
#include "ImageRules.h"
#include "Interaction.h"
#include "ListHelpers.h"
#include "OutsideReload.h"
#include "StackingNames.h"
#include "StoredPaths.h"
#include "TableCodec.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace corkle {

namespace {

struct Loader {
  BoardModel &board;
  const IniFile &ini;
  LocalDoc &localDoc;
  const LoadOptions &options;
  LoadReport &report;
  StackingNames &stacking;
  SectionContext ctx;
  // The clip being read has a LocalDoc file that is not the folder's own.
  bool dataRefused = false;
  // What the clip being read was read from.
  std::optional<DiskStamp> readStamp;

  void status(const QString &text) const {
    if (options.status) options.status(text);
  }

  // Numbers worth trying for a kind: sections of the file and LocalDoc data
  // files, up to the highest of the count key and the LocalDoc numbers.
  // Any other number has neither a section nor a file, so it is skipped.
  std::vector<int> candidates(ClipKind kind, const QString &localExt) const {
    const QString prefix = kindPrefix(kind);
    std::set<int> numbers;
    const int limit = std::max(ini.readInteger(kGeneralSection, kindCountKey(kind), 0),
                               highestFileNumber(kind, localExt, &numbers));
    for (const QString &sec : sectionNames()) {
      if (const int n = sectionNumber(prefix, sec)) numbers.insert(n);
    }
    std::vector<int> out;
    for (int n : numbers)
      if (n <= limit) out.push_back(n);
    return out;
  }

  // The file's sections, listed once for every kind.
  mutable std::optional<QStringList> sections;
  const QStringList &sectionNames() const {
    if (!sections) sections = ini.sections();
    return *sections;
  }

  // The n of "<prefix>n", written without sign or leading zeros; 0 for any
  // other name.
  static int sectionNumber(const QString &prefix, const QString &sec) {
    if (!sec.startsWith(prefix, Qt::CaseInsensitive)) return 0;
    const QStringView digits = QStringView(sec).mid(prefix.size());
    if (digits.isEmpty() || digits.size() > 10 || digits.front() == u'0') return 0;
    qint64 n = 0;
    for (QChar c : digits) {
      if (c < u'0' || c > u'9') return 0;
      n = n * 10 + (c.unicode() - u'0');
    }
    return n <= std::numeric_limits<int>::max() ? int(n) : 0;
  }

  int highestFileNumber(ClipKind kind, const QString &localExt, std::set<int> *numbers) const {
    const QString prefix = kindPrefix(kind);
    int highestFile = 0;
    for (const QString &name : localDoc.fileNames()) {
      if (!name.startsWith(prefix, Qt::CaseInsensitive)) continue;
      const qsizetype dot = name.indexOf(QLatin1Char('.'));
      if (dot < 0) continue;
      if (!localExt.isEmpty() && name.mid(dot).compare(localExt, Qt::CaseInsensitive) != 0) continue;
      bool ok = false;
      const int n = name.mid(prefix.size(), dot - prefix.size()).toInt(&ok);
      if (!ok || n < 1) continue;
      numbers->insert(n);
      highestFile = std::max(highestFile, n);
    }
    return highestFile;
  }

  // Embedded documents switched off: nothing is made of them, but their
  // sections and files stay for a start with them switched on.
  void keepDormantEmbeddedDocs() {
    const ClipKind kind = ClipKind::EmbeddedDoc;
    std::set<int> numbers;
    const int limit = std::max(ini.readInteger(kGeneralSection, kindCountKey(kind), 0),
                               highestFileNumber(kind, kindDataExtension(kind), &numbers));
    board.dormantEmbeddedCount = std::max(0, limit);
    for (const QString &sec : sectionNames()) {
      const int n = sectionNumber(kindPrefix(kind), sec);
      if (n == 0 || n > limit) continue;
      BoardModel::DormantSection kept{sec, {}};
      for (const QString &key : ini.keys(sec))
        kept.keys.emplaceBack(key, ini.readString(sec, key, QString()));
      board.dormantEmbeddedSections.append(kept);
    }
  }

  static void replaceFirst(std::array<QString, 11> &list, const QString &from, const QString &to) {
    for (size_t i = 1; i < list.size(); ++i) {
      if (list[i].compare(from, Qt::CaseInsensitive) == 0) {
        list[i] = to;
        return;
      }
    }
  }

  void setBounds(ClipRecord &c, int l, int t, int w, int h) const {
    clampClipBounds(virtualDesk(board), l, t, w, h);
    c.left = l;
    c.top = t;
    c.width = w;
    c.height = h;
  }

  void loadGrowingKind(ClipKind kind) {
    const QString prefix = kindPrefix(kind);
    const QString ext = kind == ClipKind::Image ? QString() : kindDataExtension(kind);
    if (kind == ClipKind::EmbeddedDoc && !board.settings.oleDefault.enabled) {
      keepDormantEmbeddedDocs();
      return;
    }
    int k = 0;
    for (int i : candidates(kind, ext)) {
      const QString s = prefix + QString::number(i);
      const QString stored = ini.readString(s, QStringLiteral("Link"), QStringLiteral("Local"));
      const bool local = stored == QLatin1String("Local");
      // A linked file inside the workspace folder is stored relative to it.
      const QString link = local ? stored : resolveStoredPath(board.workspaceDir, stored);
      const QString type = ini.readString(s, QStringLiteral("Type"), QStringLiteral("BMP"));
      const QString oldFile = kind == ClipKind::Image ? s + QLatin1Char('.') + type : s + ext;
      const QString dataPath = local ? localDoc.pathFor(oldFile) : link;
      // A local picture's file is named by its type: any other type names a
      // file that is no picture (a desktop launcher, a script).
      if (kind == ClipKind::Image && local && !pictureExtensions().contains(type.toUpper())) {
        if (sectionPresent(ini, s)) report.unreadableFiles << dataPath;
        continue;
      }
      // A LocalDoc entry that is a symbolic link, or a name that leads out
      // of the folder, belongs to somebody else: the clip shows without it,
      // and keeps its section.
      const bool refused =
          local && !localDoc.isOwnFile(oldFile) && (localDoc.exists(oldFile) || QFileInfo::exists(dataPath));
      if (!refused && (local ? !localDoc.exists(oldFile) : !QFileInfo(dataPath).isFile())) {
        if (sectionPresent(ini, s)) report.unreadableFiles << dataPath;
        continue;
      }
      if (refused) report.unreadableFiles << dataPath;
      ++k;
      ClipRecord *c = board.appendClip(kind);
      const QString newName = c->name();
      status(newName + QCoreApplication::translate("Workspace", " 読込中"));
      stacking.rename(s, newName);
      replaceFirst(board.shortcuts, s, newName);
      c->link = link;
      dataRefused = refused;
      readStamp.reset();
      readClip(*c, s, dataPath, type);
      dataRefused = false;
      c->dataChanged = false;
      if (kind != ClipKind::EmbeddedDoc) {
        board.currentClipName = newName;
        board.pageActiveClip[static_cast<size_t>(board.settings.showLayer)] = newName;
      }
      if (local) {
        const QString newFile = localFileName(*c);
        if (newFile.compare(oldFile, Qt::CaseInsensitive) != 0) {
          if (localDoc.rename(oldFile, newFile)) {
            if (options.prefetch) options.prefetch->forget(localDoc.pathFor(newFile));
          } else {
            // The data stays under its old name: the save writes it under the new.
            c->dataChanged = true;
          }
        }
      }
      // Renamed or not, the file holds the bytes the clip was read from.
      if (readStamp && !c->dataChanged && !c->dataUnreadable)
        board.diskStamps.rememberRead(dataPathOf(*c, localDoc), *readStamp);
    }
  }

  void readClip(ClipRecord &c, const QString &s, const QString &dataPath, const QString &type) {
    const BoardSettings &st = board.settings;
    int l, t, w, h;
    switch (c.kind) {
    case ClipKind::Table: {
      auto &tb = static_cast<TableRecord &>(c);
      readBounds(ini, s, ctx, st.tableDefault.width, st.tableDefault.height, &l, &t, &w, &h);
      setBounds(c, l, t, w, h);
      readTableKeys(ini, s, st.tableDefault, tb);
      readBinaryData(c, dataPath);
      readClipFields(ini, s, c, true);
      break;
    }
    case ClipKind::EmbeddedDoc: {
      auto &o = static_cast<EmbeddedDocRecord &>(c);
      readBounds(ini, s, ctx, st.oleDefault.width, st.oleDefault.height, &l, &t, &w, &h);
      setBounds(c, l, t, w, h);
      readOleKeys(ini, s, o);
      readEmbeddedObject(o, dataPath);
      readClipFields(ini, s, c, false);
      break;
    }
    case ClipKind::Image: {
      auto &img = static_cast<ImageRecord &>(c);
      readBinaryData(c, dataPath);
      // The bytes tell what the picture is; a local file found under another
      // type's name is renamed by the caller.
      img.type = c.isLocal() ? pictureTypeFor(img.pictureBytes, type, type.toUpper())
                             : pictureTypeFor(img.pictureBytes, QFileInfo(dataPath).suffix());
      double ratio = 1, ratioY = 1;
      readImageKeys(ini, s, img, &ratio, &ratioY);
      readBounds(ini, s, ctx, 200, 200, &l, &t, &w, &h);
      setBounds(c, l, t, w, h);
      img.naturalWidth = c.width;
      img.naturalHeight = c.height;
      // A picture that keeps its aspect is limited as a whole: clamping its
      // sides one by one would change its shape, and the next load, which
      // reads the shape from the saved ratio, would size it differently.
      if (img.keepAspect)
        ratio = std::min(ratio, 32767.0 / std::max({1, img.naturalWidth, img.naturalHeight}));
      c.width = roundHalfEven(img.naturalWidth * ratio);
      c.height = roundHalfEven(img.naturalHeight * (img.keepAspect ? ratio : ratioY));
      // No screen shows more than this; a damaged ratio must not make a
      // picture larger than any widget can be.
      c.width = std::clamp(c.width, 1, 32767);
      c.height = std::clamp(c.height, 1, 32767);
      readClipFields(ini, s, c, true);
      break;
    }
    case ClipKind::Memo: {
      auto &m = static_cast<MemoRecord &>(c);
      readMemoKeys(ini, s, m);
      readBounds(ini, s, ctx, 200, 200, &l, &t, &w, &h);
      setBounds(c, l, t, w, h);
      m.normalWidth = c.width;
      m.normalHeight = c.height;
      if (m.isMini()) {
        c.width = st.memoDefault.miniWidth;
        c.height = std::abs(m.font.height) + (m.border ? 2 : 0);
      }
      m.dataUnreadable = !readText(dataPath, &m.text, &m.format);
      readClipFields(ini, s, c, true);
      break;
    }
    case ClipKind::Label: {
      auto &lb = static_cast<LabelRecord &>(c);
      readBounds(ini, s, ctx, 200, 200, &l, &t, &w, &h);
      setBounds(c, l, t, w, h);
      readLabelKeys(ini, s, lb);
      lb.dataUnreadable = !readText(dataPath, &lb.text, &lb.format);
      readClipFields(ini, s, c, true);
      break;
    }
    case ClipKind::WebPage:
      break;
    }
  }

  // Kinds whose contents are kept as the bytes of their file until their
  // views decode them; written back unchanged.
  // A data file's bytes: as the start-up read them ahead, else from the disk.
  // A file beyond its kind's limit is not read; the start-up report lists
  // it, and the save leaves it alone.
  // The stamp of the bytes read goes with them: the file may change before
  // the load ends, and the board must then know it holds another version.
  bool readBytes(const QString &path, QByteArray *bytes, qint64 limit) {
    if (dataRefused) return false;
    if (options.prefetch) {
      if (std::optional<StampedRead> ahead = options.prefetch->take(path)) {
        *bytes = std::move(ahead->bytes);
        readStamp = ahead->stamp;
        return true;
      }
    }
    StampedRead read = readFileStamped(path, limit);
    if (read.result == FileRead::TooLarge) report.unreadableFiles << path;
    if (read.result != FileRead::Read) return false;
    *bytes = std::move(read.bytes);
    readStamp = read.stamp;
    return true;
  }

  bool readText(const QString &path, QString *text, TextFileFormat *format) {
    QByteArray bytes;
    if (!readBytes(path, &bytes, kTextDataFileLimit)) {
      text->clear();
      return false;
    }
    *text = decodeDataFile(bytes, format);
    return true;
  }

  void readBinaryData(ClipRecord &c, const QString &path) {
    QByteArray bytes;
    auto *t = dynamic_cast<TableRecord *>(&c);
    const bool ok = readBytes(path, &bytes, t ? kTextDataFileLimit : kBinaryDataFileLimit);
    c.dataUnreadable = !ok;
    if (auto *img = dynamic_cast<ImageRecord *>(&c))
      img->pictureBytes = bytes;
    else if (t) {
      // The board's own file loads whole, up to the largest table: the
      // opening commands' size limit is for files from elsewhere. A file
      // beyond the largest table is reported and never written over.
      if (ok && !decodeTable(*t, decodeDataFile(bytes, &t->format), true)) {
        t->dataUnreadable = true;
        report.unreadableFiles << path;
      }
      normaliseCells(*t);
    }
  }

  // An embedded object from its LocalDoc file, or a linked one from its
  // file. A damaged LocalDoc file is reported and left as it is.
  void readEmbeddedObject(EmbeddedDocRecord &o, const QString &path) {
    QByteArray bytes;
    // A linked file is read only as far as its preview needs.
    bool ok = o.isLocal() ? readBytes(path, &bytes, kBinaryDataFileLimit)
                          : !dataRefused && readLinkedObject(path, &o.object);
    if (ok && o.isLocal()) {
      std::optional<EmbeddedObject> object = decodeEmbeddedObject(bytes);
      ok = object.has_value();
      if (ok) o.object = std::move(*object);
    }
    o.dataUnreadable = !ok;
    if (!ok && !dataRefused) report.unreadableFiles << path;
  }

  // Web clips switched off are not shown, and not lost: their sections
  // are kept for the save.
  void keepHtmlSections() {
    const int n = std::min(ini.readInteger(kGeneralSection, QStringLiteral("HTMLNum"), 0), kHtmlSlots);
    for (int i = 1; i <= n; ++i) {
      const QString s = QStringLiteral("HTML") + QString::number(i);
      if (!ini.hasSection(s)) continue;
      QList<std::pair<QString, QString>> keys;
      for (const QString &key : ini.keys(s)) {
        QString value = ini.readString(s, key, QString());
        // The save writes the current version: an old page number becomes a mask.
        if (key.compare(QLatin1String("Layer"), Qt::CaseInsensitive) == 0 && report.version <= 0.82)
          value = QString::number(intPower(2, std::clamp(value.toInt(), 0, 31) - 1));
        keys.append({key, value});
      }
      board.keptWebSections.append({s, keys});
    }
  }

  void loadHtml() {
    const WebPageDefaults &d = board.settings.htmlDefault;
    board.keptWebSections.clear();
    if (!d.enabled) {
      keepHtmlSections();
      return;
    }
    int n = ini.readInteger(kGeneralSection, QStringLiteral("HTMLNum"), 0);
    n = std::min(n, kHtmlSlots);
    for (int i = 1; i <= n; ++i) {
      const QString s = QStringLiteral("HTML") + QString::number(i);
      status(s + QCoreApplication::translate("Workspace", " 読込中"));
      int l, t, w, h;
      readBounds(ini, s, ctx, d.width, d.height, &l, &t, &w, &h);
      int layer = ini.readInteger(s, QStringLiteral("Layer"), 1);
      if (report.version <= 0.82) layer = intPower(2, std::clamp(layer, 0, 31) - 1);
      if (layer == 0) layer = 1;
      const QString link = ini.readString(s, QStringLiteral("Link"), QString());
      if (!isAcceptedPageAddress(link)) {
        report.unreadableFiles << link;
        continue;
      }
      // The lowest free slot takes it.
      WebPageRecord *slot = nullptr;
      for (int j = 1; j <= kHtmlSlots && !slot; ++j) {
        auto *cand = static_cast<WebPageRecord *>(board.clipAt(ClipKind::WebPage, j));
        if (!cand->inUse()) slot = cand;
      }
      if (!slot) break;
      board.lastPopupPoint = QPoint(l, t);
      slot->link = link;
      // The title the clip had stays until its page reports its own: a clip
      // on a page nobody opens is saved as it was read.
      slot->comment = ini.readString(s, QStringLiteral("Comment"), QString());
      slot->history.clear();
      setBounds(*slot, l, t, w, h);
      slot->layer = layer;
      slot->locked = lockedFromText(ini.readString(s, QStringLiteral("Lock"), QStringLiteral("Free")));
      slot->setFlagValue(ini.readInteger(s, QStringLiteral("Flag"), 0));
      board.currentClipName = slot->name();
      board.pageActiveClip[static_cast<size_t>(board.settings.showLayer)] = slot->name();
    }
  }
};

double parseVersion(const QString &text) {
  // "----" in a backup as well: the file was written by this version.
  return parseFileNumber(text.trimmed()).value_or(0.96);
}

} // namespace

bool isAcceptedPageAddress(const QString &link) {
  const QString upper = link.toUpper();
  if (upper.startsWith(QLatin1String("HTTP://")) || upper.startsWith(QLatin1String("HTTPS://"))) return true;
  const qsizetype dot = link.lastIndexOf(QLatin1Char('.'));
  return dot >= 0 && pageExtensions().contains(upper.mid(dot + 1));
}

namespace {
// The data files the load read without stamping them as it read (a linked
// document, read only as far as its preview needs), as they are now.
void rememberDataFiles(BoardModel &board, const LocalDoc &localDoc) {
  for (ClipKind kind : kSaveOrder) {
    if (kind == ClipKind::WebPage) continue;
    for (int n = 1; n <= board.slotCount(kind); ++n) {
      const ClipRecord *c = board.clipAt(kind, n);
      if (!c || c->dataChanged || c->dataUnreadable) continue;
      const QString path = dataPathOf(*c, localDoc);
      if (!board.diskStamps.knows(path)) board.diskStamps.remember(path);
    }
  }
}
} // namespace

LoadReport loadWorkspace(BoardModel &board, const WorkspacePaths &paths, LoadOptions options) {
  LoadReport report;
  board.resetSlots();
  board.currentClipName.clear();
  board.groupMode = false;
  board.groupMembers.clear();
  board.dragControl.clear();
  board.pendingLinkCommands.clear();

  board.workspaceDir = paths.dir;
  board.diskStamps = DiskStamps();
  // Stamped before reading: a change while it is read shows as one later.
  board.diskStamps.remember(paths.iniPath());
  bool tooLarge = false;
  IniFile ini = IniFile::load(paths.iniPath(), &tooLarge);
  if (!tooLarge && ini.readString(kGeneralSection, QStringLiteral("Version"), QStringLiteral("0.80")) ==
                       QLatin1String("----")) {
    // The last save did not finish: its backup holds the board. Without a
    // backup the unfinished file is still better than nothing.
    if (QFileInfo::exists(paths.backupPath())) {
      ini = IniFile::load(paths.backupPath(), &tooLarge);
      report.backupUsed = true;
    }
  }
  if (tooLarge) {
    report.refusal =
        fileTooLargeMessage(report.backupUsed ? paths.backupPath() : paths.iniPath(), kWorkspaceFileLimit) +
        QCoreApplication::translate("Workspace", "\r\nボードを起動できません");
    return report;
  }
  report.version =
      parseVersion(ini.readString(kGeneralSection, QStringLiteral("Version"), QStringLiteral("0.80")));

  BoardSettings &s = board.settings;
  s = BoardSettings();
  s.applyEnvironmentDefaults(board.screen, paths.dir);
  for (int i = 0; i < kPageCount; ++i)
    board.pageActiveClip[static_cast<size_t>(i)] =
        ini.readString(kWindowSection, QStringLiteral("ActiveClip_") + QString::number(i + 1), QString());
  readWindowSection(ini, s, board.screen);
  for (PageInfo &page : s.pages)
    page.wall = resolveStoredPath(paths.dir, page.wall);
  board.window = boardRectFor(s, board.screen);
  board.horizontalBar = ScrollState{1, std::max(1, s.vWidth), 0, 1};
  board.verticalBar = ScrollState{1, std::max(1, s.vHeight), 0, 1};
  board.horizontalBar.position = std::clamp(s.bar2Position, 1, board.horizontalBar.max);
  board.verticalBar.position = std::clamp(s.bar1Position, 1, board.verticalBar.max);

  StackingNames stacking(readStackingNames(ini));
  board.shortcuts[0] = QStringLiteral("----");
  for (int i = 1; i <= 10; ++i)
    board.shortcuts[static_cast<size_t>(i)] = ini.readString(
        QStringLiteral("ShortCut"), QStringLiteral("ALT+") + QString::number(i % 10), QStringLiteral("----"));
  readLauncherSection(ini, s);
  s.launcherFile = resolveStoredPath(paths.dir, s.launcherFile);

  // The start-up's read-ahead has listed the folder already.
  LocalDoc localDoc = options.prefetch && options.prefetch->dir() == paths.localDocDir()
                          ? LocalDoc(paths.localDocDir(), options.prefetch->fileNames())
                          : LocalDoc(paths.localDocDir());
  Loader loader{board, ini, localDoc, options, report, stacking, {}, {}, {}, {}};
  loader.ctx.settings = &s;
  loader.ctx.centreLeft = roundHalfEven(board.screen.width * 0.5 - 100) - board.window.left();
  loader.ctx.centreTop = roundHalfEven(board.screen.height * 0.5 - 100);

  readTableDefault(ini, s.tableDefault);
  loader.loadGrowingKind(ClipKind::Table);
  readHtmlDefault(ini, s.htmlDefault);
  s.htmlDefault.bookmarkFile = resolveStoredPath(paths.dir, s.htmlDefault.bookmarkFile);
  loader.loadHtml();
  readOleDefault(ini, s.oleDefault);
  loader.loadGrowingKind(ClipKind::EmbeddedDoc);
  readImageDefault(ini, s.imageDefault);
  loader.loadGrowingKind(ClipKind::Image);
  readMemoDefault(ini, s.memoDefault);
  loader.loadGrowingKind(ClipKind::Memo);
  readLabelDefaults(ini, s.labelDefault, s.label2Default);
  loader.loadGrowingKind(ClipKind::Label);

  QStringList stack;
  for (const QString &name : stacking.names())
    if (name.startsWith(QLatin1String("HTML")) || board.clip(name)) stack << name;
  board.bringAllToFront(stack);

  makeCurrent(board, ini.readString(kWindowSection, QStringLiteral("ActiveClip"), QString()),
              RememberOnPage::No);
  layoutScrollBars(board);
  rememberDataFiles(board, localDoc);
  board.savedProfile = comparableProfile(board);
  return report;
}

} // namespace corkle
