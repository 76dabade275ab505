#include "AttributeFiles.h"

#include "FileLimits.h"
#include "TextCodec.h"
#include "Workspace.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace corkle {

QString attributeFileNameFor(const QString &dataFile) {
  // Only the file's own name is cut: a dot in a folder's name must not lead
  // the attribute file out of that folder. Boards from Windows name folders
  // with "\\".
  const qsizetype nameStart =
      std::max(dataFile.lastIndexOf(QLatin1Char('/')), dataFile.lastIndexOf(QLatin1Char('\\'))) + 1;
  const qsizetype dot = dataFile.indexOf(QLatin1Char('.'), nameStart);
  if (dot < 0) return dataFile + QStringLiteral(".CKA");
  return dataFile.left(dot + 1) + QStringLiteral("CKA");
}

QString proposedAttributeFile(const ClipRecord &clip, const QString &localDocDir) {
  // A web page's "file" is the address it shows.
  if (clip.isLocal() && clip.kind != ClipKind::WebPage)
    return QDir(localDocDir).filePath(clip.name() + QStringLiteral(".CKA"));
  if (!clip.link.isEmpty() && QFileInfo::exists(clip.link)) return attributeFileNameFor(clip.link);
  return clip.link;
}

std::optional<QString> companionAttributeFile(const QString &dataFile) {
  if (dataFile.isEmpty()) return std::nullopt;
  const QString path = attributeFileNameFor(dataFile);
  const QFileInfo info(path);
  if (info.isFile()) return path;
  // A board brought over from Windows may spell the name in another case.
  const QString wanted = info.fileName().toCaseFolded();
  const QDir dir = info.dir();
  for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
    if (name.toCaseFolded() == wanted) return dir.filePath(name);
  return std::nullopt;
}

bool writeAttributeFile(const QString &path, const QString &text, QString *error) {
  return writeDataFile(path, encodeCp932(text), error);
}

std::optional<QString> readAttributeFile(const QString &path, QString *error) {
  QByteArray bytes;
  const FileRead result = readFileUpTo(path, kSmallFileLimit, &bytes);
  if (result != FileRead::Read) {
    if (error) *error = fileReadMessage(result, path, kSmallFileLimit);
    return std::nullopt;
  }
  return decodeProfileText(bytes);
}

} // namespace corkle
