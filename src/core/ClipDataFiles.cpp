#include "ClipDataFiles.h"

#include "EmbeddedObject.h"
#include "TableCodec.h"
#include "WholeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corkle {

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
    if (error) *error = QCoreApplication::translate("Files", "フォルダ %1 を作成できません").arg(folder);
    return false;
  }
  return writeFileWhole(path, bytes, error);
}

QByteArray labelFileBytes(const LabelRecord &l) {
  return encodeDataFile(l.text, l.format);
}
std::optional<QByteArray> clipFileBytes(const ClipRecord &c) {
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
    return static_cast<const ImageRecord &>(c).pictureBytes;
  case ClipKind::EmbeddedDoc:
    return encodeEmbeddedObject(static_cast<const EmbeddedDocRecord &>(c).object);
  case ClipKind::WebPage:
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<QByteArray> clipDataBytes(const ClipRecord &c) {
  // A linked picture or document is the user's own file: the board never
  // writes it back.
  const bool usersOwnFile = c.kind == ClipKind::Image || c.kind == ClipKind::EmbeddedDoc;
  if (usersOwnFile && !c.isLocal()) return std::nullopt;
  return clipFileBytes(c);
}

} // namespace corkle
