#include "InterfaceLanguage.h"

namespace corkle {

namespace {

// "ja_JP.UTF-8@x", "ja-JP", "ja" -> "ja".
QString languagePart(const QString &locale) {
  qsizetype end = 0;
  while (end < locale.size() && locale.at(end).isLetter())
    ++end;
  return locale.left(end).toLower();
}

bool isPlainCLocale(const QString &locale) {
  const QString name = languagePart(locale);
  return name == QLatin1String("c") || name == QLatin1String("posix");
}

std::optional<InterfaceLanguage> languageOfLocale(const QString &locale) {
  const QString name = languagePart(locale);
  if (name == QLatin1String("ja")) return InterfaceLanguage::Japanese;
  if (name == QLatin1String("en")) return InterfaceLanguage::English;
  return std::nullopt;
}

} // namespace

std::optional<InterfaceLanguage> languageFromCode(const QString &code) {
  if (code == QLatin1String("ja")) return InterfaceLanguage::Japanese;
  if (code == QLatin1String("en")) return InterfaceLanguage::English;
  return std::nullopt;
}

QString languageCode(InterfaceLanguage language) {
  return language == InterfaceLanguage::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}

LocaleEnvironment currentLocaleEnvironment() {
  return {qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"),
          qEnvironmentVariable("LANGUAGE")};
}

InterfaceLanguage chooseInterfaceLanguage(const QString &commandLine, const QString &stored,
                                          const LocaleEnvironment &environment,
                                          const QStringList &uiLanguages) {
  if (const auto chosen = languageFromCode(commandLine)) return *chosen;
  if (const auto chosen = languageFromCode(stored)) return *chosen;
  // The locale of messages as the C library takes it: the first of these
  // that is set. Unset, it is the C locale.
  QString messages = environment.lcAll;
  if (messages.isEmpty()) messages = environment.lcMessages;
  if (messages.isEmpty()) messages = environment.lang;
  // The C locale shows the texts as they are written; LANGUAGE does not
  // count there, as gettext ignores it there too.
  if (messages.isEmpty() || isPlainCLocale(messages)) return InterfaceLanguage::Japanese;
  // Else the first language of the user's that the board speaks; a user of
  // any other language reads English.
  QStringList preferred = environment.language.split(QLatin1Char(':'), Qt::SkipEmptyParts);
  preferred << messages << uiLanguages;
  for (const QString &locale : preferred)
    if (const auto language = languageOfLocale(locale)) return *language;
  return InterfaceLanguage::English;
}

} // namespace corkle
