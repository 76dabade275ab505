/*
 * Puts the Clipboard interface on top of Qt's application clipboard. Each read fetches the current
 * QMimeData again and returns empty when there is none. Each write builds a new QMimeData and
 * hands it to QClipboard, replacing everything the clipboard held.
 */
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

namespace corkle {

namespace {
// MIME types searched, in this order, for a vector picture.
const QString kEmf = QStringLiteral("image/x-emf");
const QString kWmf = QStringLiteral("image/x-wmf");
// Drawing programs on Linux put their vector pictures here.
const QString kSvg = QStringLiteral("image/svg+xml");

class SystemClipboard : public Clipboard {
public:
  bool hasText() const override {
    const QMimeData *d = data();
    return d && d->hasText();
  }
  // Reads through QClipboard rather than the mime data, so it gives an empty string when there is
  // no text.
  QString text() const override { return QGuiApplication::clipboard()->text(); }
  bool hasImage() const override {
    const QMimeData *d = data();
    return d && d->hasImage();
  }
  QImage image() const override {
    const QMimeData *d = data();
    return d && d->hasImage() ? qvariant_cast<QImage>(d->imageData()) : QImage();
  }
  QByteArray metafile(QString *type) const override {
    const QMimeData *d = data();
    if (!d) return {};
    // The first type present wins: a clipboard holding both WMF and SVG gives the WMF bytes, and
    // *type is set to "WMF".
    for (const auto &[mime, name] :
         {std::pair{kEmf, "EMF"}, std::pair{kWmf, "WMF"}, std::pair{kSvg, "SVG"}}) {
      if (!d->hasFormat(mime)) continue;
      if (type) *type = QString::fromLatin1(name);
      return d->data(mime);
    }
    // None of the three types is present; *type is left unchanged.
    return {};
  }
  void setText(const QString &text) override { QGuiApplication::clipboard()->setText(text); }
  QByteArray data(const QString &mimeType) const override {
    const QMimeData *d = data();
    return d && d->hasFormat(mimeType) ? d->data(mimeType) : QByteArray();
  }
  QStringList localFiles() const override {
    const QMimeData *d = data();
    QStringList files;
    if (!d || !d->hasUrls()) return files;
    for (const QUrl &url : d->urls())
      if (url.isLocalFile()) files << url.toLocalFile();
    return files;
  }
  void setFormats(const Formats &formats) override {
    // QClipboard takes ownership of this object in setMimeData, so it is not deleted here.
    auto *mime = new QMimeData;
    for (const auto &[type, bytes] : formats)
      mime->setData(type, bytes);
    QGuiApplication::clipboard()->setMimeData(mime);
  }
  void setImage(const QImage &image, const Formats &alongside) override {
    auto *mime = new QMimeData;
    for (const auto &[type, bytes] : alongside)
      mime->setData(type, bytes);
    mime->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(mime);
  }

private:
  // Can be null, which every caller checks for.
  static const QMimeData *data() { return QGuiApplication::clipboard()->mimeData(); }
};
} // namespace

std::unique_ptr<Clipboard> makeClipboard() {
  return std::make_unique<SystemClipboard>();
}

} // namespace corkle
