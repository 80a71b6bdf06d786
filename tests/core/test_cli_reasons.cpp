// kaviro-cli says in one line on stderr what is wrong before its message and code, and ends
// with 1: ports that are not there or are no serial device, bad options, slots out of range,
// firmware files missing or not firmware. The lines come in the language asked for.

#include "tests/support/Programs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The environment of a run in the locale `lang` ("C" for English), whatever the tests' own.
QProcessEnvironment environmentWithLocale(const QString &lang)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(name);
    environment.insert("LANG", lang);
    return environment;
}

} // namespace

TEST(CliReasons, EachFaultHasItsOwnLineOnStderr)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    QDir(base.path()).mkpath("ports");
    // COM3 is a file that is no serial device; COM6 a device that is gone.
    ASSERT_TRUE(QFile::link("/dev/null", base.filePath("ports/COM3")));
    ASSERT_TRUE(QFile::link(base.filePath("gone/ttyUSB9"), base.filePath("ports/COM6")));
    {
        QFile text(base.filePath("280.k1l"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a firmware at all\r\n");
    }
    struct Case
    {
        QStringList args;
        QString reason; // the whole stderr, one line
        QString stdoutStart;
    };
    const QString missing = QDir::toNativeSeparators(base.filePath("nothere.k1l"));
    const QString notFirmware = QDir::toNativeSeparators(base.filePath("280.k1l"));
    const std::vector<Case> cases = {
        {{"identify", "--port", "3"},
         "COM3 names /dev/null, which is not a serial device",
         "Communication Error (-96)"},
        {{"identify", "--port", "6"},
         "COM6 names " + base.filePath("gone/ttyUSB9") + ", which does not exist",
         "Communication Error (-96)"},
        {{"count-plans", "--port", "41"},
         "COM41 is no port of this system (no ports/COM41 entry and no serial device of that "
         "number)",
         "Not Free Port (-87)"},
        {{"identify", "--port", "x"},
         "--port takes a COM number (3 for COM3), not 'x'",
         "usage: kaviro-cli identify"},
        {{"identify", "--baud", "9600"},
         "--baud takes 19200 or 57600, not '9600'",
         "usage: kaviro-cli identify"},
        {{"loggers", "get", "55", "--port", "3"},
         "the logger slot is a number from 0 to 54, not '55'",
         "usage: kaviro-cli loggers"},
        {{"upgrade", missing, "--yes", "--port", "3"},
         "the firmware file " + missing + " does not exist",
         "Error : Unable To Open File (-88)"},
        {{"upgrade", notFirmware, "--yes", "--port", "3"},
         notFirmware + " is not a firmware file the meter takes",
         "Incorrect Format File (-153)"},
        {{"upgrade", "notes.txt", "--yes", "--port", "3"},
         "the firmware file notes.txt does not exist",
         "Incorrect selection of equipment (-252)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess cli;
        cli.setProcessEnvironment(environmentWithLocale("C"));
        cli.start(cliProgram(), QStringList {"--base-dir", base.path()} + c.args);
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(cli.readAllStandardError()), "kaviro-cli: " + c.reason + "\n");
        EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardOutput()).startsWith(c.stdoutStart));
    }
}

TEST(CliReasons, ReasonAndUsageComeInTheLanguageAsked)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    struct Case
    {
        const char *name;
        QString lang, locale;
        QString reason, usage, help;
    };
    const Case cases[] = {
        {"Spanish by option", "es", "en_US.UTF-8",
         "kaviro-cli: --port admite un número COM (3 para COM3), no 'x'\n",
         "uso: kaviro-cli identify [--port N] [--baud 19200|57600]\n", "órdenes:\n  ports"},
        {"Catalan by locale",
         {},
         "ca_ES.UTF-8",
         "kaviro-cli: --port admet un número COM (3 per a COM3), no 'x'\n",
         "ús: kaviro-cli identify [--port N] [--baud 19200|57600]\n",
         "ordres:\n  ports"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList language
            = c.lang.isEmpty() ? QStringList() : QStringList {"--lang", c.lang};
        QProcess cli;
        cli.setProcessEnvironment(environmentWithLocale(c.locale));
        cli.start(cliProgram(),
                  language + QStringList {"--base-dir", base.path(), "identify", "--port", "x"});
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(cli.readAllStandardError()), c.reason);
        EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()), c.usage);

        // The help's descriptions too; the commands and option names stay as typed.
        cli.start(cliProgram(), language + QStringList {"--help"});
        ASSERT_TRUE(cli.waitForFinished(60000));
        const QString help = QString::fromUtf8(cli.readAllStandardOutput());
        EXPECT_TRUE(help.contains(c.help)) << help.toStdString();
        EXPECT_TRUE(help.contains("--base-dir DIR")) << help.toStdString();
    }
}

TEST(CliReasons, AMissingFileAFolderAndAMissingOptionAreNamed)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    QDir(base.path()).mkpath("ports");
    QDir(base.path()).mkpath("version");
    const QString library = QDir::toNativeSeparators(base.filePath("Channel"));
    struct Case
    {
        QStringList args;
        QString output; // stdout, whole
        QString reason; // stderr, whole
    };
    std::vector<Case> cases = {
        {{"send-group", "missing.tx6", "--yes"},
         "Error : Unable To Open File (-65)\nLooked for missing.tx6 in " + library + "\n",
         ""},
        {{"image", "nothing.tx6"},
         "Error : Unable To Open File (-65)\nLooked for nothing.tx6 in " + library + "\n",
         ""},
        {{"upgrade", base.filePath("version"), "--yes"},
         QDir::toNativeSeparators(base.filePath("version"))
             + " is a folder, not a firmware file: name one of its files, as "
             + QDir::toNativeSeparators(base.filePath("version")) + "/280.k1lt\n",
         ""},
    };
#ifdef KAVIRO_CLI_PRINTING
    cases.push_back({{"loggers", "report", "temp00.log"},
                     {},
                     "kaviro-cli: the report is a PDF: give the file to write with --pdf OUT.pdf\n"});
#endif
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        QProcess cli;
        cli.setProcessEnvironment(environmentWithLocale("C"));
        cli.setWorkingDirectory(base.path());
        cli.start(cliProgram(), QStringList {"--base-dir", base.path()} + c.args);
        ASSERT_TRUE(cli.waitForFinished(60000));
        EXPECT_EQ(cli.exitCode(), 1);
        const QString output = QString::fromUtf8(cli.readAllStandardOutput());
        if (!c.output.isEmpty()) {
            EXPECT_EQ(output, c.output);
        }
        // (The printing library may add a note of the system's on stderr.)
        const QString errors = QString::fromUtf8(cli.readAllStandardError());
        if (c.reason.isEmpty())
            EXPECT_FALSE(errors.contains("kaviro-cli:")) << errors.toStdString();
        else
            EXPECT_TRUE(errors.endsWith(c.reason)) << errors.toStdString();
    }
}
