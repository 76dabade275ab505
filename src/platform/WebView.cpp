/*
 * Passes an address containing "://" unchanged; anything else becomes the file URL of its absolute
 * path.
 */
#include "WebView.h"

#include <QFileInfo>
#include <QUrl>

namespace corkle {

QString addressAsUrlText(const QString &address) {
  if (address.contains(QLatin1String("://"))) return address;
  return QUrl::fromLocalFile(QFileInfo(address).absoluteFilePath()).toString();
}

} // namespace corkle
