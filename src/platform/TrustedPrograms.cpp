/*
 * Keeps the editing programs the user allowed as a string list under the key "Programs", in an INI
 * file in the user's configuration folder. Paths are stored and compared in canonical form, and
 * trustProgram appends a program only when it is not listed yet.
 */
#include "TrustedPrograms.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace corkle {

namespace {

const QString kKey = QStringLiteral("Programs");

// The program as it lies on disk, so that two spellings of one path agree.
QString canonicalProgram(const QString &program) {
  const QString canonical = QFileInfo(program).canonicalFilePath();
  // A program that does not exist has no canonical path, so its absolute path stands in.
  return canonical.isEmpty() ? QFileInfo(program).absoluteFilePath() : canonical;
}

} // namespace

QString trustedProgramsPath() {
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  // The XDG default applies when XDG_CONFIG_HOME is unset or empty.
  if (config.isEmpty()) config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/corkle/trusted-programs.conf");
}

bool isTrustedProgram(const QString &program) {
  if (program.isEmpty()) return false;
  const QSettings store(trustedProgramsPath(), QSettings::IniFormat);
  return store.value(kKey).toStringList().contains(canonicalProgram(program));
}

void trustProgram(const QString &program) {
  // isTrustedProgram canonicalises too, so two spellings of one program are never stored twice.
  if (program.isEmpty() || isTrustedProgram(program)) return;
  QSettings store(trustedProgramsPath(), QSettings::IniFormat);
  QStringList programs = store.value(kKey).toStringList();
  programs << canonicalProgram(program);
  store.setValue(kKey, programs);
}

} // namespace corkle
