// Which language the interface shows: the user's explicit choice, else the
// locale as the C library reads it for messages.
#include "InterfaceLanguage.h"

#include <QTest>

using namespace corkle;

// Lets the enum be a QTest column and be compared by QCOMPARE.
Q_DECLARE_METATYPE(corkle::InterfaceLanguage)

class TestInterfaceLanguage : public QObject {
  Q_OBJECT
private Q_SLOTS:
  void choice_data();
  void choice();
  void codes();
};

// The four locale columns stand for LC_ALL, LC_MESSAGES, LANG and LANGUAGE. uiLanguages is the
// system's list of user languages. These rows set no variable and give Japanese: an unset, C or
// POSIX locale means Japanese.
void TestInterfaceLanguage::choice_data() {
  QTest::addColumn<QString>("commandLine");
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("lcAll");
  QTest::addColumn<QString>("lcMessages");
  QTest::addColumn<QString>("lang");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("uiLanguages");
  QTest::addColumn<InterfaceLanguage>("expected");
  const auto ja = InterfaceLanguage::Japanese;
  const auto en = InterfaceLanguage::English;
  // An empty system list, for rows that depend on the variables alone.
  const QStringList none;
  // Locales alone.
  QTest::newRow("nothing set is the C locale") << ""
                                               << ""
                                               << ""
                                               << ""
                                               << ""
                                               << "" << none << ja;
  QTest::newRow("C") << ""
                     << ""
                     << ""
                     << ""
                     << "C"
                     << "" << QStringList{"C"} << ja;
  QTest::newRow("POSIX") << ""
                         << ""
                         << ""
                         << ""
                         << "POSIX"
                         << "" << none << ja;
  QTest::newRow("C.UTF-8") << ""
                           << ""
                           << ""
                           << ""
                           << "C.UTF-8"
                           << "" << QStringList{"C"} << ja;
  QTest::newRow("Japanese") << ""
                            << ""
                            << ""
                            << ""
                            << "ja_JP.UTF-8"
                            << "" << QStringList{"ja-JP", "ja"} << ja;
  // The codeset does not matter; only the language part is read.
  QTest::newRow("Japanese, EUC") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "ja_JP.eucJP"
                                 << "" << none << ja;
  QTest::newRow("American") << ""
                            << ""
                            << ""
                            << ""
                            << "en_US.UTF-8"
                            << "" << QStringList{"en-US"} << en;
  // A locale whose language is neither Japanese nor English gives English.
  QTest::newRow("German") << ""
                          << ""
                          << ""
                          << ""
                          << "de_DE.UTF-8"
                          << "" << QStringList{"de-DE", "de"} << en;
  // A modifier after @ is no obstacle; French still gives English.
  QTest::newRow("French with a modifier") << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "fr_FR@euro"
                                          << "" << none << en;
  // Which variable counts, as the C library takes them.
  QTest::newRow("LC_ALL before LANG") << ""
                                      << ""
                                      << "ja_JP.UTF-8"
                                      << ""
                                      << "en_US.UTF-8"
                                      << "" << none << ja;
  // LC_ALL set to a C locale still wins over LANG, and C means Japanese.
  QTest::newRow("LC_ALL=C before LANG") << ""
                                        << ""
                                        << "C.UTF-8"
                                        << ""
                                        << "en_US.UTF-8"
                                        << "" << none << ja;
  QTest::newRow("LC_MESSAGES before LANG") << ""
                                           << ""
                                           << ""
                                           << "en_GB.UTF-8"
                                           << "ja_JP.UTF-8"
                                           << "" << none << en;
  // LC_MESSAGES=C wins over LANG, giving Japanese even though LANG is German.
  QTest::newRow("LC_MESSAGES=C before LANG") << ""
                                             << ""
                                             << ""
                                             << "C"
                                             << "de_DE.UTF-8"
                                             << "" << none << ja;
  QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                             << ""
                                             << "de_DE"
                                             << "ja_JP"
                                             << ""
                                             << "" << none << en;
  // LANGUAGE orders the user's languages, except under the C locale.
  QTest::newRow("LANGUAGE before the locale") << ""
                                              << ""
                                              << ""
                                              << ""
                                              << "en_US.UTF-8"
                                              << "ja" << none << ja;
  // fr is skipped as unknown; ja is the first entry that counts.
  QTest::newRow("LANGUAGE's first known language") << ""
                                                   << ""
                                                   << ""
                                                   << ""
                                                   << "de_DE.UTF-8"
                                                   << "fr:ja:en" << none << ja;
  // With no known language in LANGUAGE, the locale decides.
  QTest::newRow("LANGUAGE of unknown languages only") << ""
                                                      << ""
                                                      << ""
                                                      << ""
                                                      << "ja_JP.UTF-8"
                                                      << "fr:de" << none << ja;
  QTest::newRow("LANGUAGE ignored under C") << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "C.UTF-8"
                                            << "en" << none << ja;
  // An empty locale counts as C here, so LANGUAGE is ignored too.
  QTest::newRow("LANGUAGE ignored when nothing set") << ""
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "en_US" << none << ja;
  // The locale's German is unknown, so the system list is read, and its first known entry, ja-JP,
  // decides.
  QTest::newRow("system languages after the locale") << ""
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "de_DE.UTF-8"
                                                     << "" << QStringList{"de-DE", "ja-JP"} << ja;
  // The user's choice wins over the locale; the command line over the choice.
  QTest::newRow("stored English under Japanese") << ""
                                                 << "en"
                                                 << ""
                                                 << ""
                                                 << "ja_JP.UTF-8"
                                                 << "" << none << en;
  QTest::newRow("stored Japanese under German") << ""
                                                << "ja"
                                                << ""
                                                << ""
                                                << "de_DE.UTF-8"
                                                << "" << none << ja;
  QTest::newRow("stored English under C") << ""
                                          << "en"
                                          << ""
                                          << ""
                                          << "C"
                                          << "" << none << en;
  // The command line wins over the stored choice.
  QTest::newRow("command line over stored") << "ja"
                                            << "en"
                                            << ""
                                            << ""
                                            << "en_US.UTF-8"
                                            << "" << none << ja;
  QTest::newRow("command line under C") << "en"
                                        << ""
                                        << ""
                                        << ""
                                        << ""
                                        << "" << none << en;
  // A stored code that languageFromCode rejects counts as no choice, so the C locale gives
  // Japanese.
  QTest::newRow("unknown stored value is automatic") << ""
                                                     << "de"
                                                     << ""
                                                     << ""
                                                     << "C"
                                                     << "" << none << ja;
}

void TestInterfaceLanguage::choice() {
  QFETCH(QString, commandLine);
  QFETCH(QString, stored);
  QFETCH(QString, lcAll);
  QFETCH(QString, lcMessages);
  QFETCH(QString, lang);
  QFETCH(QString, language);
  QFETCH(QStringList, uiLanguages);
  QFETCH(InterfaceLanguage, expected);
  // The variables are handed over as values in the order LC_ALL, LC_MESSAGES, LANG, LANGUAGE, so
  // the test does not touch the real environment.
  QCOMPARE(chooseInterfaceLanguage(commandLine, stored, {lcAll, lcMessages, lang, language}, uiLanguages),
           expected);
}

void TestInterfaceLanguage::codes() {
  // Only the exact lower-case codes are accepted.
  QCOMPARE(languageFromCode(QStringLiteral("ja")), InterfaceLanguage::Japanese);
  QCOMPARE(languageFromCode(QStringLiteral("en")), InterfaceLanguage::English);
  // Case, full names, locale forms and unsupported languages are all rejected; the result tests as
  // false.
  for (const char *bad : {"", "EN", "english", "ja_JP", "de"})
    QVERIFY2(!languageFromCode(QString::fromLatin1(bad)), bad);
  // languageCode and languageFromCode round-trip for both languages.
  for (const auto l : {InterfaceLanguage::Japanese, InterfaceLanguage::English})
    QCOMPARE(languageFromCode(languageCode(l)), l);
}

// Creates a QCoreApplication, which has no GUI, before running the slots.
QTEST_GUILESS_MAIN(TestInterfaceLanguage)
#include "tst_interfacelanguage.moc"
