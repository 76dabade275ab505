#pragma once
// A decimal-comma locale for the tests: de_DE.UTF-8 from the system when it
// has it, else made with localedef into a folder of the test's own and
// reached through LOCPATH (read by glibc at each setlocale, and inherited by
// the programs a test starts).

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <clocale>
#include <memory>
#include <string>

namespace testlocale {

inline constexpr char kGerman[] = "de_DE.UTF-8";

class GermanLocale {
public:
  // Makes the locale usable; on failure, why() says what is missing.
  GermanLocale() {
    if (usable()) return;
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty()) {
      m_why = QStringLiteral("localedef is not installed (package locales)");
      m_localedefMissing = true;
      return;
    }
    m_dir = std::make_unique<QTemporaryDir>();
    QProcess p;
    p.start(localedef, {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                        QStringLiteral("UTF-8"), m_dir->filePath(QString::fromLatin1(kGerman))});
    p.waitForFinished(60000);
    qputenv("LOCPATH", m_dir->path().toLocal8Bit());
    if (!usable())
      m_why = QStringLiteral("localedef could not make %1: %2")
                  .arg(QString::fromLatin1(kGerman), QString::fromLocal8Bit(p.readAllStandardError()));
  }
  bool ok() const { return m_why.isEmpty(); }
  bool localedefMissing() const { return m_localedefMissing; }
  QString why() const { return m_why; }

private:
  static bool usable() {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const bool ok = std::setlocale(LC_ALL, kGerman) != nullptr;
    std::setlocale(LC_ALL, before.c_str());
    return ok;
  }
  std::unique_ptr<QTemporaryDir> m_dir;
  QString m_why;
  bool m_localedefMissing = false;
};

} // namespace testlocale
