#pragma once
// The system clipboard as the board uses it: text, a bitmap, a metafile
// (EMF, WMF or SVG bytes under their MIME types), and text to put on it.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

namespace corkle {

class Clipboard {
public:
  virtual ~Clipboard() = default;
  virtual bool hasText() const = 0;
  virtual QString text() const = 0;
  virtual bool hasImage() const = 0;
  virtual QImage image() const = 0;
  // Metafile bytes with their type ("EMF", "WMF" or "SVG"); empty when none.
  virtual QByteArray metafile(QString *type) const = 0;
  virtual void setText(const QString &text) = 0;
  // The data of one MIME type; empty when the clipboard has none.
  virtual QByteArray data(const QString &mimeType) const = 0;
  // The local files the clipboard names (text/uri-list).
  virtual QStringList localFiles() const = 0;
  // Replaces the clipboard with data under several MIME types at once.
  using Formats = QList<std::pair<QString, QByteArray>>;
  virtual void setFormats(const Formats &formats) = 0;
  // Replaces the clipboard with a picture, offered also as the bytes of
  // `alongside` (a metafile's) for programs that take those.
  virtual void setImage(const QImage &image, const Formats &alongside) = 0;
};

// The desktop's clipboard (X11 through Qt).
std::unique_ptr<Clipboard> makeClipboard();

} // namespace corkle
