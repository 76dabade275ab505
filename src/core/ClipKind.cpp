#include "ClipKind.h"

namespace corkle {

int kindIndex(TClipKind kind) {
  return static_cast<int>(kind);
}

QString kindPrefix(TClipKind kind) {
  switch (kind) {
  case TClipKind::ckMemo:
    return QStringLiteral("Memo");
  case TClipKind::ckLabel:
    return QStringLiteral("Label");
  case TClipKind::ckImage:
    return QStringLiteral("Image");
  case TClipKind::ckOLE:
    return QStringLiteral("OLEContainer");
  case TClipKind::ckHTML:
    return QStringLiteral("HTML");
  case TClipKind::ckTable:
    return QStringLiteral("Table");
  }
  return {};
}

QString kindCountKey(TClipKind kind) {
  return kindPrefix(kind) + QStringLiteral("Num");
}

QString kindDataExtension(TClipKind kind) {
  switch (kind) {
  case TClipKind::ckMemo:
  case TClipKind::ckLabel:
    return QStringLiteral(".TXT");
  case TClipKind::ckOLE:
    return QStringLiteral(".OLE");
  case TClipKind::ckTable:
    return QStringLiteral(".CSV");
  case TClipKind::ckImage:
  case TClipKind::ckHTML:
    return {};
  }
  return {};
}

std::optional<TClipKind> KindOfName(const QString &name) {
  if (name.startsWith(QLatin1String("Memo"))) return TClipKind::ckMemo;
  if (name.startsWith(QLatin1String("Image"))) return TClipKind::ckImage;
  if (name.startsWith(QLatin1String("OLE"))) return TClipKind::ckOLE;
  if (name.startsWith(QLatin1String("HTML"))) return TClipKind::ckHTML;
  if (name.startsWith(QLatin1String("Label"))) return TClipKind::ckLabel;
  if (name.startsWith(QLatin1String("Table"))) return TClipKind::ckTable;
  return std::nullopt;
}

int clipNumberOf(const QString &name) {
  const auto kind = KindOfName(name);
  if (!kind) return 0;
  const QString prefix = kindPrefix(*kind);
  if (!name.startsWith(prefix)) return 0;
  bool ok = false;
  const int n = QStringView(name).mid(prefix.size()).toInt(&ok);
  return ok && n > 0 ? n : 0;
}

QString clipName(TClipKind kind, int number) {
  return kindPrefix(kind) + QString::number(number);
}

const QStringList &pictureExtensions() {
  static const QStringList list = {QStringLiteral("BMP"),  QStringLiteral("ICO"), QStringLiteral("JPG"),
                                   QStringLiteral("JPEG"), QStringLiteral("WMF"), QStringLiteral("EMF")};
  return list;
}

const QStringList &pageExtensions() {
  static const QStringList list = {QStringLiteral("HTM"), QStringLiteral("HTML"), QStringLiteral("GIF")};
  return list;
}

} // namespace corkle
