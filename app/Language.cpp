#include "app/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTranslator>

namespace {

const QString kLanguageKey = QStringLiteral("General/Language");

} // namespace

QString languageCode(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::System:
        break;
    case LanguageChoice::English:
        return QStringLiteral("en");
    case LanguageChoice::Spanish:
        return QStringLiteral("es");
    case LanguageChoice::Catalan:
        return QStringLiteral("ca");
    }
    return {};
}

bool languageChoiceFromCode(const QString &code, LanguageChoice &choice)
{
    const QString key = code.trimmed().toLower();
    if (key.isEmpty() || key == QLatin1String("system")) {
        choice = LanguageChoice::System;
        return true;
    }
    for (const LanguageChoice each :
         {LanguageChoice::English, LanguageChoice::Spanish, LanguageChoice::Catalan}) {
        if (key == languageCode(each)) {
            choice = each;
            return true;
        }
    }
    return false;
}

QString languageName(LanguageChoice choice)
{
    switch (choice) {
    case LanguageChoice::System:
        //: The Language choice that follows the system's language.
        return QCoreApplication::translate("Language", "System");
    case LanguageChoice::English:
        break;
    case LanguageChoice::Spanish:
        return QStringLiteral("Español");
    case LanguageChoice::Catalan:
        return QStringLiteral("Català");
    }
    return QStringLiteral("English");
}

QString systemLanguage(const QString &lcAll, const QString &lcMessages, const QString &lang)
{
    // The first one set decides, as for every other program: "C" or an unknown language is
    // English, never the next variable.
    QString locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    const qsizetype end = locale.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    const QString code = locale.left(end).toLower();
    LanguageChoice choice;
    if (languageChoiceFromCode(code, choice) && choice != LanguageChoice::System)
        return code;
    return QStringLiteral("en");
}

QString systemLanguage()
{
    return systemLanguage(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                          qEnvironmentVariable("LANG"));
}

QString resolveLanguage(const QString &overrideCode, LanguageChoice stored,
                        const QString &systemCode)
{
    if (!overrideCode.isEmpty())
        return overrideCode;
    if (stored != LanguageChoice::System)
        return languageCode(stored);
    return systemCode;
}

QString languageSettingsFile()
{
    // Named here rather than through the application's name, which the program sets to its title.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("kaviro-remote/kaviro-remote.conf"));
}

LanguageChoice storedLanguageChoice()
{
    const QSettings settings(languageSettingsFile(), QSettings::IniFormat);
    LanguageChoice choice;
    if (languageChoiceFromCode(settings.value(kLanguageKey).toString(), choice))
        return choice;
    return LanguageChoice::System;
}

bool storeLanguageChoice(LanguageChoice choice)
{
    QSettings settings(languageSettingsFile(), QSettings::IniFormat);
    const QString code = languageCode(choice);
    settings.setValue(kLanguageKey, code.isEmpty() ? QStringLiteral("system") : code);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool installTranslators(QCoreApplication &application, const QString &code)
{
    if (code.isEmpty() || code == QLatin1String("en"))
        return true;
    auto *own = new QTranslator(&application);
    if (!own->load(QStringLiteral(":/i18n/kaviro-remote_") + code)) {
        delete own;
        return false;
    }
    QCoreApplication::installTranslator(own);
    // Qt's own texts (its buttons and dialogs) are a nicety: a system without them still shows
    // the program's. A release that brings them keeps them beside the program, as Qt's own
    // folder is the build machine's there.
    auto *qt = new QTranslator(&application);
    const QString qtFile = QStringLiteral("qtbase_") + code;
    if (qt->load(qtFile, QDir(QCoreApplication::applicationDirPath())
                             .filePath(QStringLiteral("translations")))
        || qt->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return true;
}
