// The files a run writes are the same bytes whatever the language of its texts: the command line
// run as a user runs it, in English, Spanish and Catalan, against the emulated meter.

#include "link/WorkFiles.h"
#include "tests/support/Files.h"
#include "tests/support/IntelHex.h"
#include "tests/support/Programs.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Every file under the base but the port links and the PDF, which is for people, by path, with
// the base's own path (which differs from run to run) replaced.
QMap<QString, QByteArray> filesUnder(const QString &base)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(base).relativeFilePath(path);
        if (!relative.startsWith(QLatin1String("ports/")) && !relative.endsWith(".pdf"))
            files.insert(relative, readAll(path).replace(base.toUtf8(), "<base>"));
    }
    return files;
}

// A received plan, every logger, the index and a print file, written by kaviro-cli with the
// language of `lang` (an option, or empty) and the locale of `locale`.
QMap<QString, QByteArray> filesWritten(const QString &lang, const QString &locale)
{
    TestRig rig;
    const QDir base(rig.base());
    writeAll(base.filePath("st.stg"),
             "PORT=1\r\nLIBRARY=" + rig.settings.ChannelDirectory.toUtf8()
                 + "\r\nTEMP=" + rig.settings.TempDirectory.toUtf8() + "\r\n[END]\r\n");
    writeAll(base.filePath("loaderF.hex"), loaderRecords(4).join("\r\n") + "\r\n");
    base.mkpath("Channel");
    auto meter = startMeter(rig, 1);
    if (!meter)
        return {};

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LANG", locale);
    const auto run = [&](QStringList args) {
        if (!lang.isEmpty())
            args << "--lang" << lang;
        QProcess cli;
        cli.setProcessEnvironment(environment);
        cli.setWorkingDirectory(rig.base());
        cli.setProcessChannelMode(QProcess::MergedChannels);
        cli.start(cliProgram(), args);
        EXPECT_TRUE(cli.waitForFinished(120000));
        EXPECT_EQ(cli.exitCode(), 0) << args.join(' ').toStdString() << "\n"
                                     << cli.readAll().toStdString();
    };
    run({"receive-plans"});
    run({"loggers", "index"});
    run({"loggers", "all"});
    // One folder of each kind, in the spelling the program made.
    const QDir loggerFolder(WorkFiles::dir(base.path(), WorkFiles::TempDir));
    const QStringList loggers = loggerFolder.entryList({"temp*.log"});
    EXPECT_FALSE(loggers.isEmpty());
#ifdef KAVIRO_CLI_PRINTING
    if (!loggers.isEmpty())
        run({"loggers", "print", loggerFolder.filePath(loggers.first()), "--pdf",
             base.filePath("print.pdf")});
#endif
    return filesUnder(rig.base());
}

// What kaviro-cli says with that language and locale when the meter is not on port 9.
QString messageOfMissingMeter(const QString &lang, const QString &locale)
{
    TestRig rig;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LANG", locale);
    QStringList args = {"--base-dir", rig.base(), "identify", "--port", "9"};
    if (!lang.isEmpty())
        args << "--lang" << lang;
    QProcess cli;
    cli.setProcessEnvironment(environment);
    cli.start(cliProgram(), args);
    EXPECT_TRUE(cli.waitForFinished(60000));
    // The message and code (its first line; what was seen follows); the reason before it goes
    // to stderr.
    return QString::fromUtf8(cli.readAllStandardOutput()).section('\n', 0, 0);
}

TEST(LanguageFiles, FilesAreTheSameBytesInEveryLanguage)
{
    EXPECT_EQ(messageOfMissingMeter({}, "C"), "Communication Error (-96)");
    const QMap<QString, QByteArray> english = filesWritten({}, "C");
    ASSERT_FALSE(english.isEmpty());
    // Not a vacuous comparison: a plan, a logger, the index and, where kaviro-cli prints, a
    // print file are among them.
    std::vector<const char *> patterns = {R"(\.ch6$)", R"(temp\d\d\.log$)", R"(\.tlg$)"};
#ifdef KAVIRO_CLI_PRINTING
    patterns.push_back(R"(print\d\d\.txt$)");
#endif
    for (const char *pattern : patterns)
        EXPECT_TRUE(std::any_of(english.keyBegin(), english.keyEnd(),
                                [&](const QString &path) {
                                    return path.contains(
                                        QRegularExpression(QLatin1String(pattern)));
                                }))
            << pattern << "\n"
            << english.keys().join('\n').toStdString();

    struct Case
    {
        const char *name;
        QString lang, locale, message;
    };
    for (const Case &c :
         {Case {"Spanish by option", "es", "en_US.UTF-8", "Error de comunicación (-96)"},
          Case {"Catalan by locale", {}, "ca_ES.UTF-8", "Error de comunicació (-96)"}}) {
        SCOPED_TRACE(c.name);
        // The run's texts are in its language indeed.
        EXPECT_EQ(messageOfMissingMeter(c.lang, c.locale), c.message);
        const QMap<QString, QByteArray> other = filesWritten(c.lang, c.locale);
        EXPECT_EQ(other.keys(), english.keys());
        for (auto it = english.cbegin(); it != english.cend(); ++it)
            EXPECT_TRUE(other.value(it.key()) == it.value()) << it.key().toStdString();
    }
}

} // namespace
