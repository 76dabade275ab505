#pragma once
// Which language the interface speaks. The texts are written in Japanese;
// English is their one translation, shown to everyone whose locale is
// neither Japanese nor the plain C locale.

#include <QString>
#include <QStringList>
#include <optional>

namespace corkle {

enum class InterfaceLanguage { Japanese, English };

// "ja" or "en"; nothing for any other code.
std::optional<InterfaceLanguage> languageFromCode(const QString &code);
QString languageCode(InterfaceLanguage language);

// The variables the C library reads to choose the language of messages.
struct LocaleEnvironment {
  QString lcAll;
  QString lcMessages;
  QString lang;
  QString language; // LANGUAGE: a list of languages separated by ':'
};

LocaleEnvironment currentLocaleEnvironment();

// The command line's choice wins, then the one stored in the user's
// configuration ("ja", "en", or empty for automatic); else the locale
// decides. `uiLanguages` are the system locale's languages in order of
// preference (QLocale::uiLanguages()).
InterfaceLanguage chooseInterfaceLanguage(const QString &commandLine, const QString &stored,
                                          const LocaleEnvironment &environment,
                                          const QStringList &uiLanguages);

} // namespace corkle
