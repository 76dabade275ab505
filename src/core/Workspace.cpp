#include "Workspace.h"

#include "OutsideReload.h"
#include "StoredPaths.h"
#include "WholeFileWrite.h"

#include "ClipSections.h"
#include "DataPrefetch.h"
#include "EmbeddedObject.h"
#include "FileLimits.h"
#include "ImageRules.h"
#include "IniFile.h"
#include "Interaction.h"
#include "ListHelpers.h"
#include "TableCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <sys/stat.h>

namespace corkle {

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kWindow = QStringLiteral("Window");

// A file or folder in dir whose name matches without regard to case.
QString findInDir(const QString &dir, const QString &name) {
  const QString exact = QDir(dir).filePath(name);
  if (QFileInfo::exists(exact)) return exact;
  const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString &e : entries)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return QDir(dir).filePath(e);
  return exact;
}

// An entry of dir that is a file of its own, or nothing yet. A plain name
// that is no symbolic link cannot lead out of the folder.
bool isOwnEntry(const QString &dir, const QString &fileName) {
  if (!isPlainFileName(fileName)) return false;
  struct stat st {};
  if (::lstat(QFile::encodeName(QDir(dir).filePath(fileName)).constData(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

} // namespace

bool isPlainFileName(const QString &fileName) {
  return !fileName.isEmpty() && fileName != QLatin1String(".") && fileName != QLatin1String("..") &&
         !fileName.contains(QLatin1Char('/')) && !fileName.contains(QChar(0));
}

namespace {
// The name within LocalDoc of a path the folder's QDir made (its own path,
// cleaned, and the name as given); nothing for a path elsewhere.
std::optional<QString> nameInLocalDoc(const QString &localDocDir, const QString &path) {
  const QString prefix = QDir(localDocDir).path() + QLatin1Char('/');
  if (!path.startsWith(prefix)) return std::nullopt;
  return path.mid(prefix.size());
}
} // namespace

bool isForeignLocalDocPath(const QString &localDocDir, const QString &path) {
  const std::optional<QString> name = nameInLocalDoc(localDocDir, path);
  return name && !isOwnEntry(localDocDir, *name);
}

bool releaseLocalDocPath(const QString &localDocDir, const QString &path) {
  const std::optional<QString> name = nameInLocalDoc(localDocDir, path);
  if (!name || isOwnEntry(localDocDir, *name)) return true;
  return isPlainFileName(*name) && QFile::remove(path);
}

// --- paths -------------------------------------------------------------------

QString WorkspacePaths::iniPath() const {
  return findInDir(dir, QStringLiteral("Corkle.INI"));
}
QString WorkspacePaths::backupPath() const {
  return findInDir(dir, QStringLiteral("Corkle.001"));
}
QString WorkspacePaths::localDocDir() const {
  return findInDir(dir, QStringLiteral("LocalDoc"));
}

LocalDoc::LocalDoc(QString dir) : m_dir(std::move(dir)) {
  rescan();
}

LocalDoc::LocalDoc(QString dir, const QStringList &fileNames) : m_dir(std::move(dir)) {
  take(fileNames);
}

void LocalDoc::rescan() {
  take(QDir(m_dir).entryList(QDir::Files | QDir::Hidden));
}

void LocalDoc::take(const QStringList &entries) {
  m_files.clear();
  m_files.reserve(entries.size());
  for (const QString &e : entries) {
    const QString folded = e.toCaseFolded();
    // Two names differing only in case: keep the one in our own spelling.
    if (!m_files.contains(folded) || kindOfName(e)) m_files.insert(folded, e);
  }
}

QString LocalDoc::pathFor(const QString &fileName) const {
  const auto it = m_files.constFind(fileName.toCaseFolded());
  return QDir(m_dir).filePath(it != m_files.constEnd() ? *it : fileName);
}

bool LocalDoc::exists(const QString &fileName) const {
  return m_files.contains(fileName.toCaseFolded());
}

QStringList LocalDoc::fileNames() const {
  return m_files.values();
}

bool LocalDoc::rename(const QString &from, const QString &to) {
  if (!isPlainFileName(from) || !isPlainFileName(to)) return false;
  const QString src = pathFor(from);
  if (exists(to)) return false;
  if (!QFile::rename(src, QDir(m_dir).filePath(to))) return false;
  m_files.remove(from.toCaseFolded());
  m_files.insert(to.toCaseFolded(), to);
  return true;
}

bool LocalDoc::remove(const QString &fileName) {
  if (!isPlainFileName(fileName) || !QFile::remove(pathFor(fileName))) return false;
  m_files.remove(fileName.toCaseFolded());
  return true;
}

bool LocalDoc::isOwnFile(const QString &fileName) const {
  return isPlainFileName(fileName) && isOwnEntry(m_dir, QFileInfo(pathFor(fileName)).fileName());
}

QString localFileName(const ClipRecord &c) {
  if (c.kind == ClipKind::Image)
    return c.name() + QLatin1Char('.') + static_cast<const ImageRecord &>(c).type;
  return c.name() + kindDataExtension(c.kind);
}

QString dataPathOf(const ClipRecord &c, const LocalDoc &localDoc) {
  return c.isLocal() ? localDoc.pathFor(localFileName(c)) : c.link;
}

// --- data files --------------------------------------------------------------

bool readTextDataFile(const QString &path, QString *text, TextFileFormat *format) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    text->clear();
    return false;
  }
  const QByteArray bytes = f.readAll();
  if (f.error() != QFileDevice::NoError) {
    text->clear();
    return false;
  }
  *text = decodeDataFile(bytes, format);
  return true;
}

bool writeDataFile(const QString &path, const QByteArray &bytes, QString *error) {
  // The folder comes with its first file: a new workspace has no LocalDoc
  // until a clip's data is written into it.
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) {
    if (error) *error = QStringLiteral("フォルダ %1 を作成できません").arg(folder);
    return false;
  }
  return writeFileWhole(path, bytes, error);
}

QByteArray labelFileBytes(const LabelRecord &l) {
  return encodeDataFile(l.text, l.format);
}

// --- scroll bars -------------------------------------------------------------

namespace {
void normalise(ScrollState &b) {
  if (b.max < b.min) b.max = b.min;
  if (b.max - b.min + 1 < b.page) b.page = b.max - b.min + 1;
  b.position = std::clamp(b.position, b.min, b.max);
  const int last = b.max - b.min - b.page + 1;
  if (b.position > last) b.position = std::max(b.min, last);
}

QRect boardWindowRect(const BoardSettings &s, const ScreenInfo &screen) {
  return QRect(s.leftMargin, s.topMargin, screen.width - s.leftMargin - s.rightMargin,
               screen.height - s.topMargin - s.bottomMargin);
}
} // namespace

VirtualDesk virtualDesk(const BoardModel &b) {
  return {b.px(), b.py(), b.horizontalBar.max, b.verticalBar.max};
}

void layoutScrollBars(BoardModel &b) {
  b.verticalBar.min = b.horizontalBar.min = 1;
  b.verticalBar.page = b.window.height();
  b.horizontalBar.page = b.window.width();
  if (!b.settings.vEnable) {
    b.verticalBar.max = b.window.height();
    b.horizontalBar.max = b.window.width();
    b.verticalBar.position = b.verticalBar.min;
    b.horizontalBar.position = b.horizontalBar.min;
  }
  normalise(b.verticalBar);
  normalise(b.horizontalBar);
}

// --- loading -----------------------------------------------------------------

namespace {

struct Loader {
  BoardModel &board;
  const IniFile &ini;
  LocalDoc &localDoc;
  const LoadOptions &options;
  LoadReport &report;
  QStringList zList;
  SectionContext ctx;
  // The clip being read has a LocalDoc file that is not the folder's own.
  bool dataRefused = false;

  void status(const QString &text) const {
    if (options.status) options.status(text);
  }

  // Numbers worth trying for a kind: sections of the file and LocalDoc data
  // files, up to the highest of the count key and the LocalDoc numbers.
  // Any other number has neither a section nor a file, so it is skipped.
  std::vector<int> candidates(ClipKind kind, const QString &localExt) const {
    const QString prefix = kindPrefix(kind);
    std::set<int> numbers;
    const int limit = std::max(ini.readInteger(kGeneral, kindCountKey(kind), 0),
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
    const int limit = std::max(ini.readInteger(kGeneral, kindCountKey(kind), 0),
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

  // Where each name stands in the stacking list, so that renaming thousands
  // of clips does not search the list each time. A renamed entry takes a
  // lower number than any section still to come, so the index stays true.
  // Each folded name leads to its first place, and each place to the next
  // place of the same name: no list per name for thousands of names.
  QHash<QString, qsizetype> zFirst;
  std::vector<qsizetype> zNext;
  void indexZList() {
    zFirst.reserve(zList.size());
    zNext.assign(size_t(zList.size()), -1);
    for (qsizetype i = zList.size() - 1; i >= 0; --i) {
      const QString folded = zList.at(i).toCaseFolded();
      const auto it = zFirst.find(folded);
      if (it == zFirst.end()) {
        zFirst.insert(folded, i);
      } else {
        zNext[size_t(i)] = *it;
        *it = i;
      }
    }
  }
  void renameInZList(const QString &from, const QString &to) {
    const auto it = zFirst.find(from.toCaseFolded());
    if (it == zFirst.end()) return;
    const qsizetype at = *it;
    zList[at] = to;
    if (zNext[size_t(at)] >= 0)
      *it = zNext[size_t(at)];
    else
      zFirst.erase(it);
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
      const QString link = ini.readString(s, QStringLiteral("Link"), QStringLiteral("Local"));
      const bool local = link == QLatin1String("Local");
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
      status(newName + QStringLiteral(" 読込中"));
      renameInZList(s, newName);
      replaceFirst(board.shortcuts, s, newName);
      c->link = link;
      dataRefused = refused;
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
  bool readBytes(const QString &path, QByteArray *bytes, qint64 limit) {
    if (dataRefused) return false;
    if (options.prefetch) {
      if (std::optional<QByteArray> ahead = options.prefetch->take(path)) {
        *bytes = std::move(*ahead);
        return true;
      }
    }
    const FileRead result = readFileUpTo(path, limit, bytes);
    if (result == FileRead::TooLarge) report.unreadableFiles << path;
    return result == FileRead::Read;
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
    const int n = std::min(ini.readInteger(kGeneral, QStringLiteral("HTMLNum"), 0), kHtmlSlots);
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
    int n = ini.readInteger(kGeneral, QStringLiteral("HTMLNum"), 0);
    n = std::min(n, kHtmlSlots);
    for (int i = 1; i <= n; ++i) {
      const QString s = QStringLiteral("HTML") + QString::number(i);
      status(s + QStringLiteral(" 読込中"));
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
      slot->flag = ini.readInteger(s, QStringLiteral("Flag"), 0);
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
// The data files the load read, as they are now.
void rememberDataFiles(BoardModel &board, const LocalDoc &localDoc) {
  for (ClipKind kind : kSaveOrder) {
    if (kind == ClipKind::WebPage) continue;
    for (int n = 1; n <= board.slotCount(kind); ++n) {
      const ClipRecord *c = board.clipAt(kind, n);
      if (c && !c->dataChanged && !c->dataUnreadable) board.diskStamps.remember(dataPathOf(*c, localDoc));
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
  if (!tooLarge &&
      ini.readString(kGeneral, QStringLiteral("Version"), QStringLiteral("0.80")) == QLatin1String("----")) {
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
        QStringLiteral("\r\nボードを起動できません");
    return report;
  }
  report.version = parseVersion(ini.readString(kGeneral, QStringLiteral("Version"), QStringLiteral("0.80")));

  BoardSettings &s = board.settings;
  s = BoardSettings();
  s.applyEnvironmentDefaults(board.screen, paths.dir);
  for (int i = 0; i < kPageCount; ++i)
    board.pageActiveClip[static_cast<size_t>(i)] =
        ini.readString(kWindow, QStringLiteral("ActiveClip_") + QString::number(i + 1), QString());
  readWindowSection(ini, s, board.screen);
  board.window = boardWindowRect(s, board.screen);
  board.horizontalBar = ScrollState{1, std::max(1, s.vWidth), 0, 1};
  board.verticalBar = ScrollState{1, std::max(1, s.vHeight), 0, 1};
  board.horizontalBar.position = std::clamp(s.bar2Position, 1, board.horizontalBar.max);
  board.verticalBar.position = std::clamp(s.bar1Position, 1, board.verticalBar.max);

  QStringList zList;
  const int zNum = ini.readInteger(QStringLiteral("Z-Order"), QStringLiteral("Num"), 0);
  {
    // Only keys that exist can name anything, so a damaged count never makes
    // us walk two billion keys.
    std::set<int> present;
    for (const QString &key : ini.keys(QStringLiteral("Z-Order"))) {
      bool ok = false;
      const int i = key.toInt(&ok);
      if (ok && i >= 0 && i < zNum && key == QString::number(i)) present.insert(i);
    }
    for (int i : present)
      zList << ini.readString(QStringLiteral("Z-Order"), QString::number(i), QStringLiteral("----"));
  }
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
  Loader loader{board, ini, localDoc, options, report, zList, {}, {}, {}, {}};
  loader.indexZList();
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
  for (const QString &name : std::as_const(loader.zList))
    if (name.startsWith(QLatin1String("HTML")) || board.clip(name)) stack << name;
  board.bringAllToFront(stack);

  makeCurrent(board, ini.readString(kWindow, QStringLiteral("ActiveClip"), QString()), RememberOnPage::No);
  layoutScrollBars(board);
  rememberDataFiles(board, localDoc);
  board.savedProfile = comparableProfile(board);
  return report;
}

// --- saving ------------------------------------------------------------------

IniFile buildWorkspaceProfile(const BoardModel &board) {
  IniFile ini;
  BoardSettings s = board.settings;
  s.showLayer = board.storedShowLayer();
  s.vWidth = board.horizontalBar.max;
  s.vHeight = board.verticalBar.max;
  s.bar2Position = board.horizontalBar.position;
  s.bar1Position = board.verticalBar.position;
  s.launcherFile = storedPathFor(board.workspaceDir, s.launcherFile);
  s.htmlDefault.bookmarkFile = storedPathFor(board.workspaceDir, s.htmlDefault.bookmarkFile);

  ini.writeString(kGeneral, QStringLiteral("Version"), QStringLiteral("----"));
  writeWindowSection(ini, s);
  writeLauncherSection(ini, s);

  const QStringList z = board.zOrderForSave();
  ini.writeInteger(QStringLiteral("Z-Order"), QStringLiteral("Num"), static_cast<int>(z.size()));
  for (int i = 0; i < z.size(); ++i)
    ini.writeString(QStringLiteral("Z-Order"), QString::number(i), z.at(i));
  for (int i = 1; i <= 10; ++i)
    ini.writeString(QStringLiteral("ShortCut"), QStringLiteral("ALT+") + QString::number(i % 10),
                    board.shortcuts[static_cast<size_t>(i)]);

  auto saved = [&board](ClipKind kind, int n) -> const ClipRecord * {
    const ClipRecord *c = board.clipAt(kind, n);
    if (!c || c->layer == kClosedLayer || board.closedList(kind).contains(c->name())) return nullptr;
    return c;
  };
  auto count = [&](ClipKind kind) { ini.writeInteger(kGeneral, kindCountKey(kind), board.slotCount(kind)); };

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
  if (board.slotCount(ClipKind::EmbeddedDoc) == 0 && board.hasDormantEmbeddedDocs()) {
    for (const BoardModel::DormantSection &sec : board.dormantEmbeddedSections)
      for (const auto &[key, value] : sec.keys)
        ini.writeString(sec.name, key, value);
    ini.writeInteger(kGeneral, kindCountKey(ClipKind::EmbeddedDoc), board.dormantEmbeddedCount);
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
      if ((h->layer & kPageMaskBits) == 0) continue;
      ++j;
      writeHtmlSection(ini, QStringLiteral("HTML") + QString::number(j), *h);
    }
  }
  for (const auto &kept : board.keptWebSections) {
    if (j >= kHtmlSlots) break;
    const QString renamed = QStringLiteral("HTML") + QString::number(++j);
    for (const auto &[key, value] : kept.second)
      ini.writeString(renamed, key, value);
  }
  ini.writeInteger(kGeneral, QStringLiteral("HTMLNum"), j);

  for (int n = 1; n <= board.slotCount(ClipKind::Table); ++n)
    if (auto *c = saved(ClipKind::Table, n)) writeTableSection(ini, static_cast<const TableRecord &>(*c));
  count(ClipKind::Table);
  writeTableDefault(ini, s.tableDefault);

  ini.writeString(kWindow, QStringLiteral("ActiveClip"), board.currentClipName);
  for (int i = 0; i < kPageCount; ++i)
    ini.writeString(kWindow, QStringLiteral("ActiveClip_") + QString::number(i + 1),
                    board.pageActiveClip[static_cast<size_t>(i)]);
  ini.writeString(kGeneral, QStringLiteral("Version"), QStringLiteral("0.96"));
  return ini;
}

namespace {

// The bytes a clip's data file should hold, or nothing when the save leaves
// the file alone.
std::optional<QByteArray> dataBytesOf(const ClipRecord &c) {
  switch (c.kind) {
  case ClipKind::Memo: {
    const auto &m = static_cast<const MemoRecord &>(c);
    return encodeDataFile(m.text, m.format);
  }
  case ClipKind::Label:
    return labelFileBytes(static_cast<const LabelRecord &>(c));
  case ClipKind::Table:
    return tableFileBytes(static_cast<const TableRecord &>(c));
  case ClipKind::Image:
    if (!c.isLocal()) return std::nullopt;
    return static_cast<const ImageRecord &>(c).pictureBytes;
  case ClipKind::EmbeddedDoc:
    if (!c.isLocal()) return std::nullopt;
    return encodeEmbeddedObject(static_cast<const EmbeddedDocRecord &>(c).object);
  case ClipKind::WebPage:
    return std::nullopt;
  }
  return std::nullopt;
}

bool sameFileContents(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  if (f.size() != bytes.size() || !f.open(QIODevice::ReadOnly)) return false;
  return f.readAll() == bytes;
}

struct PlannedWrite {
  ClipRecord *clip;
  QString path;
  QByteArray bytes;
  bool local;
};

// The data files the save will write, in order.
std::vector<PlannedWrite> planClipData(const BoardModel &board, const LocalDoc &localDoc,
                                       const SaveOptions &options) {
  std::vector<PlannedWrite> plan;
  for (ClipKind kind : kSaveOrder) {
    if (kind == ClipKind::WebPage) continue;
    for (int n = 1; n <= board.slotCount(kind); ++n) {
      ClipRecord *c = board.clipAt(kind, n);
      if (c->layer == kClosedLayer || board.closedList(kind).contains(c->name())) continue;
      // What could not be read is not ours to overwrite.
      if (c->dataUnreadable) continue;
      const bool local = c->isLocal();
      if (!local && options.workspaceFolderOnly) continue;
      const QString fileName = local ? localFileName(*c) : QString();
      if (local && !isPlainFileName(fileName)) continue;
      // Only data that changed is written: encoding it again may give other
      // bytes than the file holds (a linked file formatted by hand), and
      // those are the user's. A clip's own file gone from LocalDoc (a picture
      // renamed for its type, a clip restored after a save) is made again.
      if (!c->dataChanged && !(local && !localDoc.exists(fileName))) continue;
      const QString path = dataPathOf(*c, localDoc);
      if (c->saveProhibited() && QFileInfo::exists(path)) continue;
      auto bytes = dataBytesOf(*c);
      if (!bytes) continue;
      plan.push_back({c, path, std::move(*bytes), local});
    }
  }
  return plan;
}

bool writeClipData(BoardModel &board, const LocalDoc &localDoc, const std::vector<PlannedWrite> &plan,
                   QString *error) {
  for (const PlannedWrite &w : plan) {
    // A symbolic link put in LocalDoc is replaced, never written through.
    if (w.local && !releaseLocalDocPath(localDoc.dir(), w.path)) {
      if (error) *error = QStringLiteral("ファイル %1 に書き込めません").arg(w.path);
      return false;
    }
    // A file that already holds these bytes is left as it is: no rewrite,
    // no flush to disk.
    if (!sameFileContents(w.path, w.bytes) && !writeDataFile(w.path, w.bytes, error)) return false;
    board.diskStamps.remember(w.path, &w.bytes);
    w.clip->dataChanged = false;
  }
  return true;
}

} // namespace

// A local picture's file is named by the type of what it holds.
void normalisePictureTypes(BoardModel &board) {
  for (int n = 1; n <= board.slotCount(ClipKind::Image); ++n) {
    auto *img = static_cast<ImageRecord *>(board.clipAt(ClipKind::Image, n));
    if (img && img->isLocal() && !img->dataUnreadable)
      img->type = pictureTypeFor(img->pictureBytes, img->type, img->type);
  }
}

std::optional<QByteArray> clipDataBytes(const ClipRecord &clip) {
  return dataBytesOf(clip);
}

QList<std::pair<QString, QByteArray>> workspaceFilesOf(BoardModel &board, const WorkspacePaths &paths) {
  QList<std::pair<QString, QByteArray>> files;
  const LocalDoc localDoc(paths.localDocDir());
  normalisePictureTypes(board);
  SaveOptions options;
  options.workspaceFolderOnly = true;
  for (const PlannedWrite &w : planClipData(board, localDoc, options))
    files.append({w.path, w.bytes});
  files.append({paths.iniPath(), buildWorkspaceProfile(board).serialize()});
  return files;
}

bool isUnreferencedLocalFile(const QString &fileName, const BoardModel &board, const SlotCounts &counts) {
  const QString base = splitFields(QStringLiteral("."), QFileInfo(fileName).fileName()).value(0);
  struct Rule {
    const char *word;
    int from; // 1-based character where the number starts
    ClipKind kind;
    int count;
  };
  const Rule rules[] = {
      {"Memo", 5, ClipKind::Memo, counts.memo},       {"Image", 6, ClipKind::Image, counts.image},
      {"OLE", 13, ClipKind::EmbeddedDoc, counts.ole}, {"HTML", 5, ClipKind::WebPage, counts.html},
      {"Label", 6, ClipKind::Label, counts.label},    {"Table", 6, ClipKind::Table, counts.table},
  };
  for (const Rule &r : rules) {
    // Without regard to case, as the loader finds them: a file it would read
    // in as a clip must also go when no clip refers to it.
    if (!base.startsWith(QLatin1String(r.word), Qt::CaseInsensitive)) continue;
    bool ok = false;
    const int m = base.mid(r.from - 1).toInt(&ok);
    // A name without a number of its own (MemoOld.TXT) is kept.
    if (!ok || m < 1) return false;
    if (m > r.count) return true;
    if (r.kind == ClipKind::WebPage) return false;
    const ClipRecord *c = board.clipAt(r.kind, m);
    return c && !c->isLocal();
  }
  return false;
}

SaveReport saveWorkspace(BoardModel &board, const WorkspacePaths &paths, SaveOptions options) {
  SaveReport report;
  QDir().mkpath(paths.dir);
  board.workspaceDir = paths.dir;
  LocalDoc localDoc(paths.localDocDir());
  normalisePictureTypes(board);
  const std::vector<PlannedWrite> plan = planClipData(board, localDoc, options);
  const QString iniPath = paths.iniPath();
  if (!options.overwriteOutsideChanges) {
    // Another program (an editor, a sync engine) changed what the save would
    // replace: nothing is written until the user chose.
    // A file gone since is made anew: nothing of it can be lost.
    QStringList targets{iniPath};
    for (const PlannedWrite &w : plan)
      targets << w.path;
    targets.removeIf([](const QString &p) { return !QFileInfo::exists(p); });
    report.changedOnDisk = board.diskStamps.changedAmong(targets);
    if (!report.changedOnDisk.isEmpty()) {
      report.ok = false;
      report.error = QStringLiteral("ファイルが他のプログラムで変更されているため保存しませんでした\r\n") +
                     report.changedOnDisk.join(QStringLiteral("\r\n"));
      return report;
    }
  }
  // The previous file becomes the backup first, copied whole, so that
  // neither is ever half written. Without its backup the save goes no
  // further: the old file stays as it is.
  if (QFileInfo::exists(iniPath)) {
    QFile old(iniPath);
    QByteArray previous;
    if (old.open(QIODevice::ReadOnly)) previous = old.readAll();
    if (!old.isOpen() || old.error() != QFileDevice::NoError) {
      report.ok = false;
      report.error = QStringLiteral("ファイル %1 を読み込めません (%2)").arg(iniPath, old.errorString());
      return report;
    }
    old.close();
    if (!writeDataFile(paths.backupPath(), previous, &report.error)) {
      report.ok = false;
      return report;
    }
  }

  if (!writeClipData(board, localDoc, plan, &report.error)) {
    report.ok = false;
    return report;
  }

  const IniFile ini = buildWorkspaceProfile(board);
  const QByteArray iniBytes = ini.serialize();
  if (!writeDataFile(iniPath, iniBytes, &report.error)) {
    report.ok = false;
    return report;
  }
  board.diskStamps.remember(iniPath, &iniBytes);
  board.savedProfile = comparableProfile(board);

  SlotCounts counts;
  counts.memo = board.slotCount(ClipKind::Memo);
  counts.label = board.slotCount(ClipKind::Label);
  counts.image = board.slotCount(ClipKind::Image);
  counts.ole = ini.readInteger(kGeneral, kindCountKey(ClipKind::EmbeddedDoc), 0);
  counts.table = board.slotCount(ClipKind::Table);
  counts.html = ini.readInteger(kGeneral, QStringLiteral("HTMLNum"), 0);
  localDoc.rescan();
  for (const QString &name : localDoc.fileNames())
    if (isUnreferencedLocalFile(name, board, counts)) {
      board.diskStamps.forget(localDoc.pathFor(name));
      localDoc.remove(name);
    }
  // Closed clips are gone from the saved board now; so are their own files.
  for (ClipKind kind : kSaveOrder) {
    if (kind == ClipKind::WebPage) continue;
    for (const QString &closed : board.closedList(kind))
      if (const ClipRecord *c = board.clip(closed); c && c->isLocal()) localDoc.remove(localFileName(*c));
  }
  return report;
}

} // namespace corkle
