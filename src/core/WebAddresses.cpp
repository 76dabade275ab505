#include "WebAddresses.h"

#include <QRegularExpression>
#include <QUrl>

namespace corkle {

QString schemeOf(const QString &address) {
  static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = scheme.match(address);
  if (!m.hasMatch()) return {};
  // "C:\page.htm" is a drive, "example.com:8080/page" a host and its port.
  if (m.capturedLength(1) == 1) return {};
  static const QRegularExpression port(QStringLiteral("^[0-9]+([/?#].*)?$"),
                                       QRegularExpression::DotMatchesEverythingOption);
  if (port.match(m.captured(2)).hasMatch()) return {};
  return m.captured(1).toLower();
}

bool isPageAddress(const QString &address) {
  const QString scheme = schemeOf(address);
  return scheme.isEmpty() || isPageScheme(scheme);
}

QString pageAddressFrom(const QString &text) {
  const QString address = text.trimmed();
  if (address.isEmpty() || !schemeOf(address).isEmpty() || address.startsWith(QLatin1Char('/')))
    return address;
  // A host comes first: letters, digits, dots and hyphens, with a dot (or
  // "localhost", or a port) so that a single word is not taken for one.
  static const QRegularExpression host(
      QStringLiteral("^([A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*)(:[0-9]{1,5})?([/?#].*)?$"),
      QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = host.match(address);
  if (!m.hasMatch()) return {};
  const bool named = !m.captured(2).isEmpty() ||
                     m.captured(1).compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
                     !m.captured(3).isEmpty();
  if (!named || address.contains(QLatin1Char(' '))) return {};
  const QString web = QStringLiteral("https://") + address;
  const QUrl url(web, QUrl::StrictMode);
  return url.isValid() && !url.host().isEmpty() ? web : QString();
}

} // namespace corkle
