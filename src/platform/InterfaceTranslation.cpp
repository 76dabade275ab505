/*
 * Keeps the user's interface language in an INI file under their configuration folder, and
 * switches the interface by installing or removing one English translator loaded from the
 * resources. Japanese needs no translator, so choosing it only removes the English one; g_current
 * records whichever language was last installed successfully. Codes are checked with
 * languageFromCode both when stored and when read back.
 */
#include "InterfaceTranslation.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QTranslator>

namespace corkle {

namespace {

const QString kLanguageKey = QStringLiteral("Language");

// One translator for the life of the application.
QTranslator *englishTranslator() {
  // Built on the first call; when the resource fails to load it is deleted and left null, so each
  // later call tries loading again.
  static QTranslator *translator = nullptr;
  if (!translator) {
    translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/corkle_en.qm"))) {
      delete translator;
      translator = nullptr;
    }
  }
  return translator;
}

InterfaceLanguage g_current = InterfaceLanguage::Japanese;

} // namespace

QString userPreferencesPath() {
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  // A relative folder is no configuration folder: it would move with the
  // folder the board was started in.
  if (config.isEmpty() || !QDir::isAbsolutePath(config))
    config = QDir::homePath() + QStringLiteral("/.config");
  return config + QStringLiteral("/corkle/corkle.conf");
}

QString storedLanguageChoice() {
  const QSettings store(userPreferencesPath(), QSettings::IniFormat);
  const QString code = store.value(kLanguageKey).toString();
  return languageFromCode(code) ? code : QString();
}

void storeLanguageChoice(const QString &code) {
  QSettings store(userPreferencesPath(), QSettings::IniFormat);
  if (languageFromCode(code))
    store.setValue(kLanguageKey, code);
  else
    store.remove(kLanguageKey);
}

bool installInterfaceLanguage(InterfaceLanguage language) {
  QTranslator *english = englishTranslator();
  if (language == InterfaceLanguage::Japanese) {
    if (english) QCoreApplication::removeTranslator(english);
    g_current = language;
    return true;
  }
  // A failed install leaves g_current as it was, so currentInterfaceLanguage keeps naming the
  // language still shown.
  if (!english || !QCoreApplication::installTranslator(english)) return false;
  g_current = language;
  return true;
}

InterfaceLanguage currentInterfaceLanguage() {
  return g_current;
}

} // namespace corkle
