#pragma once
// What a web clip does with an address: the schemes it shows itself (every
// other one belongs to another program and is never followed or kept), and
// how a typed or stored address without a scheme is read.

#include <QString>
#include <QStringView>

namespace corkle {

// Schemes the page view shows itself. Everything else (mailto:, a program's
// own scheme) would go to the desktop's handler.
inline bool isPageScheme(QStringView scheme) {
  for (const char *own : {"http", "https", "file", "about", "data", "blob"})
    if (scheme.compare(QLatin1String(own), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The scheme an address starts with ("mailto" for "mailto:x"), or empty for
// a path, a drive letter ("C:\...") or a host with a port ("example.com:8080").
QString schemeOf(const QString &address);

// True for what a web clip may load and keep as its address: a file path or
// an address of a page scheme.
bool isPageAddress(const QString &address);

// A typed or stored address as the page view should load it: an address with
// a scheme and an absolute path stay as they are; a name of a host, with or
// without a path ("www.example.com", "example.com/page"), becomes https.
// Nothing is taken as a path under the program's working folder: other text
// without a scheme gives an empty result.
QString pageAddressFrom(const QString &text);

} // namespace corkle
