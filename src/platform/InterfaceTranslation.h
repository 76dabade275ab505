#pragma once
// The interface language the user chose, kept in the user's own
// configuration (never in the workspace, which travels between machines),
// and the translation that makes the interface speak it.

#include "InterfaceLanguage.h"

#include <QString>

namespace corkle {

// $XDG_CONFIG_HOME/corkle/corkle.conf
QString userPreferencesPath();
// "ja", "en", or empty for the locale's language.
QString storedLanguageChoice();
void storeLanguageChoice(const QString &code);

// Makes every later text of the interface speak the language; texts already
// shown keep theirs. False when the translation could not be loaded.
bool installInterfaceLanguage(InterfaceLanguage language);
// The language installInterfaceLanguage last made current; Japanese before.
InterfaceLanguage currentInterfaceLanguage();

} // namespace corkle
