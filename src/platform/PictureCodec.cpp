/*
 * Chooses a picture family for each file and hands decoding and encoding to it. Decoding trusts
 * the sniffed format over the type hint; on failure the picture keeps only its bytes and sniffed
 * format, so the file can be written back unchanged. Rendering redraws metafiles from their SVG,
 * rebuilding it from the bytes when missing, and otherwise scales the bitmap.
 */
#include "PictureCodec.h"

#include "ImageRules.h"
#include "PictureFamilies.h"

namespace corkle {

using namespace pictures;

namespace {

QString formatForType(const QString &type) {
  // Accepts an extension in any case, with or without its dot: ".jpg" becomes "JPG" and then JPEG;
  // an unknown type gives empty, for which familyOf returns null.
  QString t = type.trimmed().toUpper();
  if (t.startsWith(QLatin1Char('.'))) t.remove(0, 1);
  if (t == QLatin1String("JPG") || t == kJpeg) return kJpeg;
  if (t == kBmp || t == kIco || t == kWmf || t == kEmf) return t;
  return {};
}

// The family that reads and writes a format named by formatForType().
const PictureFamily *familyOf(const QString &format) {
  if (format == kJpeg) return &kJpegFamily;
  if (format == kBmp || format == kIco) return &kBitmapFamily;
  if (format == kWmf) return &kWmfFamily;
  if (format == kEmf) return &kEmfFamily;
  return nullptr;
}

bool isMetafile(const QString &format) {
  return format == kWmf || format == kEmf;
}

} // namespace

QString sniffPictureFormat(const QByteArray &bytes) {
  return pictureFormatOf(bytes);
}

Picture decodePicture(const QByteArray &bytes, const QString &typeHint, QString *error) {
  Picture pic;
  pic.bytes = bytes;
  const QString sniffed = sniffPictureFormat(bytes);
  const QString format = sniffed.isEmpty() ? formatForType(typeHint) : sniffed;
  const PictureFamily *family = familyOf(format);
  QString message;
  bool ok = false;
  if (bytes.isEmpty())
    message = QStringLiteral("The picture file is empty.");
  else if (!family)
    message = QStringLiteral("This is not a kind of picture Corkle can show.");
  else
    ok = family->decode(bytes, format, pic, message);

  if (ok) {
    pic.format = format;
    message.clear();
  } else {
    // Whatever a failed decode filled in, its memoryShare included, is dropped, so a picture that
    // failed keeps no share.
    pic = Picture{};
    pic.bytes = bytes;
    pic.format = sniffed;
  }
  if (error) *error = message;
  return pic;
}

QImage renderPicture(const Picture &picture, QSize size) {
  if (!sizeAllowed(size)) return {};
  if (isMetafile(picture.format)) {
    if (!picture.svg.isEmpty()) return renderSvg(picture.svg, picture.svgView, size);
    // decodePicture sniffs the bytes itself, so picture.format serves here only as the hint.
    const Picture fresh = decodePicture(picture.bytes, picture.format);
    if (!fresh.svg.isEmpty()) return renderSvg(fresh.svg, fresh.svgView, size);
  }
  if (picture.image.isNull()) return {};
  if (picture.image.size() == size) return picture.image;
  return picture.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray encodePicture(const QImage &image, const QString &type, QString *error) {
  const QString format = formatForType(type);
  const PictureFamily *family = familyOf(format);
  QString message;
  QByteArray out;
  if (image.isNull())
    message = QStringLiteral("There is no picture to save.");
  else if (family)
    out = family->encode(image, format, message);
  else
    message = QStringLiteral("Pictures cannot be saved as \"%1\".").arg(type);
  // The error is cleared whenever encoding produced bytes, even if the family left a message.
  if (error) *error = out.isEmpty() ? message : QString();
  return out;
}

} // namespace corkle
