#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace corkle {

namespace {

QString suffixOf(const QString &fileName) {
  return QFileInfo(fileName).suffix().toLower();
}

// The first line that is neither blank nor a comment is the group header.
bool startsAsDesktopEntry(const QByteArray &head) {
  QByteArray text = head;
  if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);
  for (const QByteArray &line : text.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith('#')) continue;
    return trimmed == "[Desktop Entry]";
  }
  return false;
}

} // namespace

ProgramKind programKindOf(const QString &fileName, const QByteArray &head) {
  if (head.startsWith("\x7F"
                      "ELF"))
    return ProgramKind::Binary;
  if (head.startsWith("#!")) return ProgramKind::Script;
  const QString ext = suffixOf(fileName);
  if (ext == QLatin1String("desktop") || startsAsDesktopEntry(head)) return ProgramKind::DesktopEntry;
  if (ext == QLatin1String("exe") || ext == QLatin1String("com") || ext == QLatin1String("bat") ||
      ext == QLatin1String("pif"))
    return ProgramKind::WindowsProgram;
  return ProgramKind::None;
}

QByteArray readFileHead(const QString &path) {
  QFile f(path);
  if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return {};
  return f.read(kProgramHeadBytes);
}

ProgramKind programKindOfFile(const QString &path) {
  return programKindOf(path, readFileHead(path));
}

bool isExecutableDocument(const QString &fileName, const QString &mimeType, const QByteArray &head) {
  static const QSet<QString> extensions = {
      QStringLiteral("exe"),      QStringLiteral("msi"),  QStringLiteral("msp"), QStringLiteral("jar"),
      QStringLiteral("sh"),       QStringLiteral("bash"), QStringLiteral("zsh"), QStringLiteral("csh"),
      QStringLiteral("ksh"),      QStringLiteral("bat"),  QStringLiteral("cmd"), QStringLiteral("com"),
      QStringLiteral("pif"),      QStringLiteral("scr"),  QStringLiteral("cpl"), QStringLiteral("ps1"),
      QStringLiteral("psm1"),     QStringLiteral("vbs"),  QStringLiteral("vbe"), QStringLiteral("wsf"),
      QStringLiteral("wsh"),      QStringLiteral("hta"),  QStringLiteral("lnk"), QStringLiteral("reg"),
      QStringLiteral("appimage"), QStringLiteral("run"),  QStringLiteral("bin"), QStringLiteral("desktop"),
      QStringLiteral("elf"),      QStringLiteral("out"),  QStringLiteral("so"),  QStringLiteral("dll"),
  };
  static const QSet<QString> types = {
      QStringLiteral("application/x-executable"),
      QStringLiteral("application/x-pie-executable"),
      QStringLiteral("application/x-sharedlib"),
      QStringLiteral("application/x-desktop"),
      QStringLiteral("application/x-shellscript"),
      QStringLiteral("application/x-sh"),
      QStringLiteral("application/x-csh"),
      QStringLiteral("application/x-msdownload"),
      QStringLiteral("application/x-ms-dos-executable"),
      QStringLiteral("application/x-ms-ne-executable"),
      QStringLiteral("application/x-dosexec"),
      QStringLiteral("application/vnd.microsoft.portable-executable"),
      QStringLiteral("application/x-msi"),
      QStringLiteral("application/x-ms-installer"),
      QStringLiteral("application/x-bat"),
      QStringLiteral("application/x-java-archive"),
      QStringLiteral("application/java-archive"),
      QStringLiteral("application/x-appimage"),
      QStringLiteral("application/vnd.appimage"),
      QStringLiteral("application/x-iso9660-appimage"),
  };
  if (programKindOf(fileName, head) != ProgramKind::None) return true;
  // "MZ": a DOS or Windows executable, whatever it is called.
  if (head.startsWith("MZ")) return true;
  if (extensions.contains(suffixOf(fileName))) return true;
  return types.contains(mimeType.trimmed().toLower());
}

bool runsWhenOpened(const QString &path) {
  return isExecutableDocument(path, QString(), readFileHead(path));
}

QString cannotOpenMessage(const QString &file) {
  return QCoreApplication::translate("Files", "ファイル %1 を開けません").arg(file);
}

QString programNotOpenedMessage(const QString &file) {
  return QCoreApplication::translate("Files", "ファイル %1 はプログラムのため開きません").arg(file);
}

} // namespace corkle
