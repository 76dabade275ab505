/*
 * Maps each clip kind to its name prefix, settings count key and data-file extension, and answers
 * fixed questions about kinds. A clip's name is its prefix followed by a number. kindOfName and
 * clipNumberOf parse such names back.
 */
#include "ClipKind.h"

namespace corkle {

// The index follows the enum order (Memo 0 through Table 5), not the walk or save order.
int kindIndex(ClipKind kind) {
  return static_cast<int>(kind);
}

QString kindPrefix(ClipKind kind) {
  switch (kind) {
  case ClipKind::Memo:
    return QStringLiteral("Memo");
  case ClipKind::Label:
    return QStringLiteral("Label");
  case ClipKind::Image:
    return QStringLiteral("Image");
  case ClipKind::EmbeddedDoc:
    // The embedded prefix is "OLEContainer", while kindOfName only checks for "OLE", so
    // "OLEContainer3" still reads back as an embedded document.
    return QStringLiteral("OLEContainer");
  case ClipKind::WebPage:
    return QStringLiteral("HTML");
  case ClipKind::Table:
    return QStringLiteral("Table");
  }
  return {};
}

QString kindCountKey(ClipKind kind) {
  return kindPrefix(kind) + QStringLiteral("Num");
}

QString kindDataExtension(ClipKind kind) {
  switch (kind) {
  case ClipKind::Memo:
  case ClipKind::Label:
    return QStringLiteral(".TXT");
  case ClipKind::EmbeddedDoc:
    return QStringLiteral(".OLE");
  case ClipKind::Table:
    return QStringLiteral(".CSV");
  case ClipKind::Image:
  case ClipKind::WebPage:
    return {};
  }
  return {};
}

std::optional<ClipKind> kindOfName(const QString &name) {
  // The match is case-sensitive. No prefix begins another, so the order of the tests does not
  // change the result.
  if (name.startsWith(QLatin1String("Memo"))) return ClipKind::Memo;
  if (name.startsWith(QLatin1String("Image"))) return ClipKind::Image;
  if (name.startsWith(QLatin1String("OLE"))) return ClipKind::EmbeddedDoc;
  if (name.startsWith(QLatin1String("HTML"))) return ClipKind::WebPage;
  if (name.startsWith(QLatin1String("Label"))) return ClipKind::Label;
  if (name.startsWith(QLatin1String("Table"))) return ClipKind::Table;
  return std::nullopt;
}

int clipNumberOf(const QString &name) {
  const auto kind = kindOfName(name);
  if (!kind) return 0;
  const QString prefix = kindPrefix(*kind);
  // A name matched on "OLE" alone, such as "OLE7", lacks the full "OLEContainer" prefix and gives
  // 0 here.
  if (!name.startsWith(prefix)) return 0;
  bool ok = false;
  const int n = QStringView(name).mid(prefix.size()).toInt(&ok);
  // Only positive numbers count: "Memo12" gives 12, while "Memo", "Memo0" and "Memo-3" give 0.
  return ok && n > 0 ? n : 0;
}

QString clipName(ClipKind kind, int number) {
  return kindPrefix(kind) + QString::number(number);
}

const QStringList &pictureExtensions() {
  // The list is built once, on first call, and the same object is returned each time.
  static const QStringList list = {QStringLiteral("BMP"),  QStringLiteral("ICO"), QStringLiteral("JPG"),
                                   QStringLiteral("JPEG"), QStringLiteral("WMF"), QStringLiteral("EMF")};
  return list;
}

const QStringList &pageExtensions() {
  static const QStringList list = {QStringLiteral("HTM"), QStringLiteral("HTML"), QStringLiteral("GIF")};
  return list;
}

bool takesKeyboard(ClipKind kind) {
  return kind == ClipKind::Memo || kind == ClipKind::EmbeddedDoc || kind == ClipKind::Table;
}

bool drawnOnBoard(ClipKind kind) {
  return kind == ClipKind::Label || kind == ClipKind::Image;
}

} // namespace corkle
