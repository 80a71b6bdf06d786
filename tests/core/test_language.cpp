// Which language a run picks (option, stored choice, locale) and that the texts come in it.

#include "app/Language.h"
#include "app/ProgramOptions.h"
#include "base/MessageText.h"
#include "loggers/LoggerReport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// An environment variable set (or unset, for a null value) for the life of the object.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name)
        , m_previous(qgetenv(name))
        , m_had(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_previous;
    bool m_had;
};

// Takes out every translator a test installed, so the other tests read English.
struct TranslatorsRemoved
{
    ~TranslatorsRemoved() { qDeleteAll(qApp->findChildren<QTranslator *>()); }
};

TEST(Language, ChoiceResolves)
{
    struct Case
    {
        const char *name;
        QString option;
        LanguageChoice stored;
        QString lcAll, lcMessages, lang;
        QString expected;
    };
    const Case cases[] = {
        {"nothing set is English", {}, LanguageChoice::System, {}, {}, {}, "en"},
        {"LANG alone", {}, LanguageChoice::System, {}, {}, "es_ES.UTF-8", "es"},
        {"Catalan of Valencia", {}, LanguageChoice::System, {}, {}, "ca_ES.UTF-8@valencia", "ca"},
        {"bare language", {}, LanguageChoice::System, {}, {}, "ca", "ca"},
        {"LC_MESSAGES before LANG", {}, LanguageChoice::System, {}, "ca_ES", "es_ES", "ca"},
        {"LC_ALL before both", {}, LanguageChoice::System, "es_MX", "ca_ES", "en_GB", "es"},
        {"C locale is English, not the next variable",
         {},
         LanguageChoice::System,
         "C",
         {},
         "es_ES",
         "en"},
        {"a language without texts is English", {}, LanguageChoice::System, {}, {}, "de_DE", "en"},
        {"stored choice before the locale", {}, LanguageChoice::Catalan, {}, {}, "es_ES", "ca"},
        {"stored English before the locale", {}, LanguageChoice::English, {}, {}, "es_ES", "en"},
        {"option before everything", "es", LanguageChoice::Catalan, "ca_ES", {}, {}, "es"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            resolveLanguage(c.option, c.stored, systemLanguage(c.lcAll, c.lcMessages, c.lang)),
            c.expected);
    }
}

TEST(Language, OptionTakesOnlyKnownCodes)
{
    struct Case
    {
        QStringList args;
        QString language;
        bool error;
        QStringList rest;
    };
    const Case cases[] = {
        {{"--lang", "es", "search"}, "es", false, {"search"}},
        {{"search", "--lang=ca"}, "ca", false, {"search"}},
        {{"--lang", "en"}, "en", false, {}},
        {{"--lang", "fr", "search"}, {}, true, {"search"}},
        {{"--lang=ES"}, {}, true, {}},
        {{"search", "--lang"}, {}, true, {"search"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QStringList args = c.args;
        const ProgramOptions options = takeProgramOptions(args);
        EXPECT_EQ(options.language, c.language);
        EXPECT_EQ(!options.error.isEmpty(), c.error);
        EXPECT_EQ(args, c.rest);
    }
}

TEST(Language, StoredChoiceIsKeptPerUser)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    ScopedVariable config("XDG_CONFIG_HOME", tmp.path().toLocal8Bit());
    EXPECT_EQ(storedLanguageChoice(), LanguageChoice::System);
    for (const LanguageChoice choice : {LanguageChoice::Spanish, LanguageChoice::Catalan,
                                        LanguageChoice::English, LanguageChoice::System}) {
        ASSERT_TRUE(storeLanguageChoice(choice));
        EXPECT_EQ(storedLanguageChoice(), choice);
    }
}

TEST(Language, QtsOwnTextsComeInTheLanguage)
{
    TranslatorsRemoved cleanup;
    ASSERT_TRUE(installTranslators(*qApp, "es"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
}

TEST(Language, ProgramTextsComeInTheLanguageWithCodesAsNumbers)
{
    struct Case
    {
        const char *code;
        QString message, verdict;
    };
    const Case cases[] = {
        {"es", "Error de comunicación (-96)", "Sin evaluar"},
        {"ca", "Error de comunicació (-96)", "Sense avaluar"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        TranslatorsRemoved cleanup;
        ASSERT_TRUE(installTranslators(*qApp, c.code));
        EXPECT_EQ(composedMessage(-96), c.message);
        EXPECT_EQ(LoggerReport::verdictText(LoggerReport::Verdict::NotJudged), c.verdict);
    }
    EXPECT_EQ(composedMessage(-96), "Communication Error (-96)") << "English once they are gone";
}

TEST(Language, EnglishInstallsNothing)
{
    TranslatorsRemoved cleanup;
    ASSERT_TRUE(installTranslators(*qApp, "en"));
    EXPECT_TRUE(qApp->findChildren<QTranslator *>().isEmpty());
}

} // namespace
