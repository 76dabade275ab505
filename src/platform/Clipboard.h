#pragma once
// The system clipboard as the board uses it: text, a bitmap, a metafile
// (EMF or WMF bytes under their MIME types), and text to put on it.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

namespace corkle {

class Clipboard {
public:
  virtual ~Clipboard() = default;
  virtual bool hasText() const = 0;
  virtual QString text() const = 0;
  virtual bool hasImage() const = 0;
  virtual QImage image() const = 0;
  // Metafile bytes with their type ("EMF" or "WMF"); empty when none.
  virtual QByteArray metafile(QString *type) const = 0;
  virtual void setText(const QString &text) = 0;
};

// The desktop's clipboard (X11 through Qt).
std::unique_ptr<Clipboard> makeClipboard();

} // namespace corkle
