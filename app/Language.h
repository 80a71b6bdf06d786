#pragma once

#include <QString>

class QCoreApplication;

// The language of the texts a person reads. Files and the meter's commands never change with it.
enum class LanguageChoice { System, English, Spanish, Catalan };

// The language codes the program has texts for: "en" (the source texts), "es" and "ca".
// The code of a choice; empty for System.
QString languageCode(LanguageChoice choice);
// The choice a code names ("en", "es", "ca", or "system"/empty for System); false when it names
// none of them.
bool languageChoiceFromCode(const QString &code, LanguageChoice &choice);
// The name of a choice in its own language, as the Language list shows it ("Español").
QString languageName(LanguageChoice choice);

// The language the system asks for: the first of LC_ALL, LC_MESSAGES and LANG that is set
// ("es_ES.UTF-8" -> "es"), "en" for any language the program has no texts for.
QString systemLanguage(const QString &lcAll, const QString &lcMessages, const QString &lang);
QString systemLanguage(); // from the environment

// The language a run uses: a given code (kaviro-cli --lang) first, then the user's stored choice,
// then the system's.
QString resolveLanguage(const QString &overrideCode, LanguageChoice stored,
                        const QString &systemCode);

// The file that keeps the user's choice: ~/.config/kaviro-remote/kaviro-remote.conf on Linux,
// %LOCALAPPDATA%\kaviro-remote\kaviro-remote.conf on Windows.
QString languageSettingsFile();
// The user's choice, kept per user in that file and read at start, so a change applies at the
// next start. System when nothing or something unknown is kept.
LanguageChoice storedLanguageChoice();
// False when the choice could not be kept.
bool storeLanguageChoice(LanguageChoice choice);

// Installs the program's texts and Qt's own (standard buttons, file dialogs) for `code` into
// the application; nothing for English. False when the program's texts could not be loaded.
bool installTranslators(QCoreApplication &application, const QString &code);
