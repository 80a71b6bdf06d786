// Where a run keeps its files (start-up directory, --base-dir, the per-user folder of an
// installed copy), the options the programs share, and the programs run as a user would.

#include "app/ProgramOptions.h"
#include "app/SettingsFile.h"
#include "app/StartupSettings.h"
#include "base/RunSettings.h"
#include "link/WorkFiles.h"
#include "tests/support/Programs.h"
#include "tests/support/SimHarness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Lets GoogleTest print a QString in quotes when a comparison of two QStrings fails. It is found
// by argument lookup and marked maybe_unused, since a build may never reference it.
[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// XDG_DATA_HOME pointed into a temporary folder for the life of the object.
class UserDataHome
{
public:
    // Saves both the earlier value and whether the variable was set at all before replacing it.
    // The destructor can then tell an absent variable from an empty one.
    explicit UserDataHome(const QString &path)
        : m_previous(qgetenv("XDG_DATA_HOME"))
        , m_had(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        qputenv("XDG_DATA_HOME", path.toLocal8Bit());
    }
    // Puts the earlier value back, or unsets the variable when there was none, so later tests see
    // the environment unchanged.
    ~UserDataHome()
    {
        if (m_had)
            qputenv("XDG_DATA_HOME", m_previous);
        else
            qunsetenv("XDG_DATA_HOME");
    }

private:
    QByteArray m_previous;
    // Needed beside m_previous because qgetenv returns an empty array both for an unset variable
    // and for one set to empty.
    bool m_had;
};

// Each case gives chooseStartupFolders a --base-dir value (empty for none) and the folder holding
// the program. It then checks the chosen base, the program folder and ownBase.
TEST(StartupFolders, ChoiceByHowTheProgramRuns)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir root(tmp.path());
    // Points the per-user data location into the temporary tree, so the per-user base resolves to
    // data/kaviro-remote there.
    UserDataHome home(root.filePath("data"));
    const QString perUser = root.filePath("data/kaviro-remote");
    const QString start = root.filePath("work");
    // build stands for a build tree and usr/bin for an installed one. The empty desktop entry sits
    // under usr/share, beside usr/bin, the tree the cases expect to use the per-user folder.
    ASSERT_TRUE(root.mkpath("build") && root.mkpath("usr/bin") && root.mkpath("locked")
                && root.mkpath("usr/share/applications"));
    QFile entry(root.filePath("usr/share/applications/kaviro-remote.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.close();
    // Leaves locked readable and searchable but not writable by its owner.
    QFile::setPermissions(root.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
    // A process running as root can still write there. In that case the folder still reports
    // writable, and the locked case is skipped.
    const bool lockedHolds = !QFileInfo(root.filePath("locked")).isWritable(); // not for root

    struct Case
    {
        const char *name;
        QString explicitBase;
        QString programFolder;
        StartupFolders expected;
    };
    // Worked example from the last case: ../mine/./x is counted from work and cleaned to mine/x
    // beside it. An explicit base sets ownBase, so base and program folder both point there.
    const Case cases[] = {
        {"a build tree keeps the start-up directory",
         {},
         root.filePath("build"),
         {start, root.filePath("build"), false}},
        {"an installed tree uses the per-user folder",
         {},
         root.filePath("usr/bin"),
         {perUser, perUser, true}},
        {"a folder the user cannot write uses the per-user folder",
         {},
         root.filePath("locked"),
         {perUser, perUser, true}},
        {"--base-dir wins over an installed tree",
         root.filePath("mine"),
         root.filePath("usr/bin"),
         {root.filePath("mine"), root.filePath("mine"), true}},
        {"--base-dir counts a relative folder from the start-up directory",
         "../mine/./x",
         root.filePath("build"),
         {root.filePath("mine/x"), root.filePath("mine/x"), true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.programFolder.endsWith("locked") && !lockedHolds)
            continue;
        const StartupFolders chosen = chooseStartupFolders(c.explicitBase, start, c.programFolder);
        EXPECT_EQ(chosen.baseDirectory, c.expected.baseDirectory);
        EXPECT_EQ(chosen.programFolder, c.expected.programFolder);
        EXPECT_EQ(chosen.ownBase, c.expected.ownBase);
    }
    // Gives write permission back so QTemporaryDir can delete the tree when tmp goes out of scope.
    QFile::setPermissions(root.filePath("locked"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// On an own base, applyStartupSettings fills the folder settings and creates their folders. A
// second start on the same base reads back the st.stg kept there.
TEST(StartupFolders, AnOwnBaseIsMadeWithItsFoldersAndKeepsItsSettingsFile)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir root(tmp.path());
    const QString base = root.filePath("home/.local/share/kaviro-remote");
    // Expected paths use native separators, the form RunSettings holds.
    const auto native = [&](const char *name) {
        return QDir::toNativeSeparators(QDir(base).filePath(QLatin1String(name)));
    };

    RunSettings first;
    // The first start on an empty base creates the base itself along with its three folders.
    applyStartupSettings(first, StartupFolders {base, base, true});
    EXPECT_EQ(first.BaseDirectory, QDir::toNativeSeparators(base));
    EXPECT_EQ(first.ChannelDirectory, native("Channel"));
    EXPECT_EQ(first.VersionDirectory, native("Version"));
    EXPECT_EQ(first.TempDirectory, native("Temp"));
    // One folder of each kind, which the working files use too.
    QStringList made = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    made.sort(Qt::CaseSensitive);
    EXPECT_EQ(made, QStringList({"Channel", "Temp", "Version"}));
    // WorkFiles::dir returns a folder with a trailing separator, and it names the same Temp the
    // settings point to.
    EXPECT_EQ(WorkFiles::dir(base, WorkFiles::TempDir), native("Temp") + QDir::separator());
    EXPECT_FALSE(QFileInfo::exists(QDir(base).filePath("ports")))
        << "an empty ports/ would hide the system's serial ports";

    // The next start reads what General Settings wrote there.
    QFile settings(QDir(base).filePath("st.stg"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    const QString plans = root.filePath("unmounted/plans");
    // st.stg holds CRLF-ended KEY=value lines; LIBRARY becomes the channel folder, as the check
    // below shows.
    settings.write("PORT=4\r\nLIBRARY=" + plans.toLocal8Bit() + "\r\n");
    settings.close();
    RunSettings next;
    applyStartupSettings(next, StartupFolders {base, base, true});
    EXPECT_EQ(next.ActivePort, "4");
    EXPECT_EQ(next.ChannelDirectory, plans);
    EXPECT_FALSE(QFileInfo::exists(plans)) << "a folder from st.stg is not made";

    // The start-up directory of a build tree stays as it is.
    const QString start = root.filePath("work");
    ASSERT_TRUE(root.mkpath("work"));
    RunSettings plain;
    // With ownBase false nothing is created, neither in the start-up folder nor in the program
    // folder.
    applyStartupSettings(plain, StartupFolders {start, root.filePath("build"), false});
    EXPECT_TRUE(QDir(start).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(root.filePath("build")));
}

// "Temp" or "temp": the spelling that is there, so that each kind has one folder; a folder made
// before by either spelling keeps its files in use.
TEST(StartupFolders, OneFolderOfEachKindWhicheverSpellingIsThere)
{
    struct Case
    {
        const char *name;
        QStringList folders; // those made before, "*" after a name: it holds a file
        const char *settings; // the settings' folder
        const char *working; // the working files' folder
    };
    const Case cases[] = {
        {"none yet", {}, "Temp", "temp"},
        {"lower case only", {"temp"}, "temp", "temp"},
        {"capitalised only", {"Temp"}, "Temp", "Temp"},
        {"both, files in the lower case one", {"Temp", "temp*"}, "temp", "temp"},
        {"both, files in the capitalised one", {"Temp*", "temp"}, "Temp", "Temp"},
        {"both with files", {"Temp*", "temp*"}, "Temp", "Temp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir tmp;
        const QDir base(tmp.path());
        // A trailing * is stripped from the name and means the folder gets one file. Which
        // spelling holds files decides the choice when both exist.
        for (QString folder : c.folders) {
            const bool holds = folder.endsWith('*');
            folder.remove('*');
            ASSERT_TRUE(base.mkpath(folder));
            if (holds) {
                QFile file(base.filePath(folder + "/temp00.log"));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            }
        }
        // Passing true asks for the settings' folder. With no folder yet it is Temp, while dir
        // picks temp for the working files; once folders exist both agree, and Temp wins when both
        // hold files.
        EXPECT_EQ(WorkFiles::kindFolder(tmp.path(), WorkFiles::TempDir, true),
                  base.filePath(QLatin1String(c.settings)));
        EXPECT_EQ(WorkFiles::dir(tmp.path(), WorkFiles::TempDir),
                  QDir::toNativeSeparators(base.filePath(QLatin1String(c.working)) + '/'));
    }

    // An own base where "temp" and "channel" were made before: no second folder of their kinds.
    QTemporaryDir tmp;
    const QDir base(tmp.path());
    ASSERT_TRUE(base.mkpath("temp") && base.mkpath("channel"));
    RunSettings settings;
    // An own base that already has lower-case temp and channel: only Version is made, and the
    // settings take the spellings already there.
    applyStartupSettings(settings, StartupFolders {tmp.path(), tmp.path(), true});
    QStringList made = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    made.sort(Qt::CaseSensitive);
    EXPECT_EQ(made, QStringList({"Version", "channel", "temp"}));
    EXPECT_EQ(settings.TempDirectory, QDir::toNativeSeparators(base.filePath("temp")));
    EXPECT_EQ(settings.ChannelDirectory, QDir::toNativeSeparators(base.filePath("channel")));
    // freeFile names the next logger file inside that same lower-case temp folder.
    EXPECT_TRUE(WorkFiles::freeFile(tmp.path(), WorkFiles::LoggerFile)
                    .startsWith(QDir::toNativeSeparators(base.filePath("temp"))));
}

// Where a case-sensitive system holds files in both "Channel" and "channel", the start gathers
// them into the one folder the program uses, so that none is lost from sight; a name taken in
// both stays where it is, with its folder.
TEST(StartupFolders, FilesInBothSpellingsAreGatheredIntoOne)
{
    QTemporaryDir tmp;
    const QDir base(tmp.path());
    ASSERT_TRUE(base.mkpath("check"));
    // Makes check and looks for CHECK. On a case-insensitive file system the two names are one
    // folder, so both spellings cannot exist.
    if (QFileInfo::exists(base.filePath("CHECK")))
        GTEST_SKIP() << "one spelling is all a case-insensitive system can hold";
    base.rmdir("check");
    // Writes bytes to a path under the base after creating its parent folders. An ASSERT inside
    // the lambda returns only from the lambda.
    const auto put = [&](const QString &path, const QByteArray &bytes) {
        ASSERT_TRUE(base.mkpath(QFileInfo(path).path()));
        QFile file(base.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Both spellings of channel hold a both.ch6, and each also has names the other lacks. The
    // lower-case one also has a subfolder, which is moved whole.
    put("Channel/ours.ch6", "A");
    put("Channel/both.ch6", "B1");
    put("channel/theirs.ch6", "C");
    put("channel/both.ch6", "B2");
    put("channel/sub/deep.ch6", "D");
    put("Temp/temp00.log", "T");
    put("temp/temp01.log", "U");
    RunSettings settings;
    applyStartupSettings(settings, StartupFolders {tmp.path(), tmp.path(), true});

    const auto names = [&](const char *folder) {
        return QDir(base.filePath(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot,
                                                      QDir::Name);
    };
    // The capitalised folder becomes the one in use. Channel receives theirs.ch6 and sub; channel
    // keeps only its both.ch6, since that name was taken.
    EXPECT_EQ(settings.ChannelDirectory, QDir::toNativeSeparators(base.filePath("Channel")));
    EXPECT_EQ(names("Channel"), QStringList({"both.ch6", "ours.ch6", "sub", "theirs.ch6"}));
    EXPECT_EQ(names("channel"), QStringList({"both.ch6"})) << "a taken name is not overwritten";
    EXPECT_EQ(names("Temp"), QStringList({"temp00.log", "temp01.log"}));
    EXPECT_FALSE(QFileInfo::exists(base.filePath("temp"))) << "the emptied folder goes";
    // With temp00 and temp01 now gathered in Temp, the next free logger number is 02.
    EXPECT_TRUE(WorkFiles::freeFile(tmp.path(), WorkFiles::LoggerFile)
                    .endsWith(QStringLiteral("temp02.log")));
}

// takeProgramOptions removes --version, -h/--help and --base-dir (given separately or with =)
// wherever they stand and leaves the rest in order. A --base-dir at the end, or followed by = and
// nothing, sets error.
TEST(ProgramOptionsTest, SharedOptionsAreTakenWhereverTheyStand)
{
    struct Case
    {
        QStringList args;
        bool version;
        bool help;
        QString base;
        bool error;
        QStringList rest;
    };
    const Case cases[] = {
        {{}, false, false, {}, false, {}},
        {{"--version"}, true, false, {}, false, {}},
        {{"-h"}, false, true, {}, false, {}},
        {{"--base-dir", "/b", "search"}, false, false, "/b", false, {"search"}},
        {{"identify", "--port", "3", "--base-dir=/b"},
         false,
         false,
         "/b",
         false,
         {"identify", "--port", "3"}},
        {{"search", "--base-dir"}, false, false, {}, true, {"search"}},
        {{"--base-dir="}, false, false, {}, true, {}},
        {{"-platform", "offscreen", "--help"}, false, true, {}, false, {"-platform", "offscreen"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // Copied because takeProgramOptions removes what it takes from the list it is given.
        QStringList args = c.args;
        const ProgramOptions options = takeProgramOptions(args);
        EXPECT_EQ(options.version, c.version);
        EXPECT_EQ(options.help, c.help);
        EXPECT_EQ(options.baseDirectory, c.base);
        EXPECT_EQ(!options.error.isEmpty(), c.error);
        EXPECT_EQ(args, c.rest);
    }
}

TEST(ProgramOptionsTest, EveryProgramPrintsOneVersionWithoutADisplay)
{
    RunOptions options;
    // Clears the display variables so each program must print its version without any window
    // system.
    options.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    QString seen;
    for (const auto &[name, path] :
         {std::pair {"kaviro-cli", cliProgram()}, std::pair {"kaviro-sim", simProgram()},
          std::pair {"kaviro-remote", remoteProgram()}}) {
        SCOPED_TRACE(name);
        // An empty path means that program is not part of this build.
        if (path.isEmpty())
            continue; // built without windows
        const ProgramRun program = runProgram(path, {"--version"}, options);
        EXPECT_EQ(program.exitCode, 0);
        const QString &line = program.out;
        // The whole output must be one line: the program's name, a space and a version of two or
        // three dot-separated number groups, ended by a newline.
        const auto match
            = QRegularExpression(QStringLiteral("^%1 (\\d+\\.\\d+(?:\\.\\d+)?)\n$").arg(name))
                  .match(line);
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        // The first version seen becomes the one every later program must repeat.
        if (seen.isEmpty())
            seen = match.captured(1);
        EXPECT_EQ(match.captured(1), seen) << "one version for every program";
    }
}

TEST(CommandLine, BaseDirChoosesWhereTheMeterAndFilesAre)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir root(tmp.path());
    ASSERT_TRUE(root.mkpath("base/ports") && root.mkpath("work"));
    // Starts a meter under base/ports with number 3, which the search below reports as COM3.
    auto meter = startMeterAt(root.filePath("base/ports"), 3);
    ASSERT_TRUE(meter);

    // The option before and after the command. The relative ../base is counted from the working
    // directory work, so both forms name the same base.
    for (const QStringList &args : {QStringList {"--base-dir", root.filePath("base"), "search"},
                                    QStringList {"search", "--base-dir=../base"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        RunOptions options;
        options.workingDirectory = root.filePath("work");
        const ProgramRun cli = runProgram(cliProgram(), args, options);
        EXPECT_EQ(cli.exitCode, 0);
        EXPECT_EQ(cli.out, "COM3-> Model: KAVIRO-12 LT\n");
        // Channel is created in the chosen base, while the start-up folder work stays empty.
        EXPECT_TRUE(QFileInfo(root.filePath("base/Channel")).isDir());
        EXPECT_TRUE(QDir(root.filePath("work")).isEmpty());
    }

    // A trailing --base-dir with no folder ends the program with exit code 1 and an error on
    // standard error.
    const ProgramRun cli = runProgram(cliProgram(), {"search", "--base-dir"});
    EXPECT_EQ(cli.exitCode, 1);
    EXPECT_TRUE(cli.err.contains("--base-dir needs a folder"));
}

TEST(StartupFolders, APortableCopyInAFolderThatTakesNoFileUsesThePerUserFolder)
{
    // As a zip unpacked under Program Files: no file can be made there. An immutable folder
    // refuses files on Linux, to root too. (Under Wine the Windows build tries the same folder,
    // whose permissions say yes there: tests/win/.)
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir root(tmp.path());
    UserDataHome home(root.filePath("data"));
    const QString program = root.filePath("portable");
    ASSERT_TRUE(root.mkpath("portable"));
    // folderTakesFiles must say yes for a fresh folder and leave it empty afterwards, hidden files
    // included.
    ASSERT_TRUE(folderTakesFiles(program));
    EXPECT_TRUE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty())
        << "the check leaves its file behind";
    // chattr +i needs privileges and a file system that supports the flag; where the call fails,
    // the test is skipped.
    if (QProcess::execute("chattr", {"+i", program}) != 0)
        GTEST_SKIP() << "chattr cannot make the folder immutable here";
    EXPECT_FALSE(folderTakesFiles(program));
    const StartupFolders chosen = chooseStartupFolders({}, root.filePath("work"), program);
    // Clears the flag before the checks so QTemporaryDir can delete the folder.
    QProcess::execute("chattr", {"-i", program});
    EXPECT_EQ(chosen.baseDirectory, root.filePath("data/kaviro-remote"));
    EXPECT_TRUE(chosen.ownBase);
}

TEST(SettingsFile, RememberingThePortKeepsEveryOtherLine)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString path = QDir(tmp.path()).filePath("st.stg");
    // The banner a new settings file starts with; its bytes, CRLF line ends included, must match
    // what writePort writes.
    const QByteArray banner
        = "#=====================================\r\nKAVIRO Veltano S:    PC REMOTE "
          "PROGRAM\r\n#=====================================\r\n";
    struct Case
    {
        const char *name;
        QByteArray before; // "absent" for no file
        QByteArray after;
    };
    // writePort replaces an existing PORT line in place, or adds one just before [END]. With no
    // file it writes banner, port and [END]; every other line, comments included, stays as it was.
    const Case cases[] = {
        {"the port replaced in place",
         banner + "PORT=3\r\nLIBRARY=/data/plans\r\n; mine\r\n[END]\r\n",
         banner + "PORT=12\r\nLIBRARY=/data/plans\r\n; mine\r\n[END]\r\n"},
        {"a file without a port line gets one before its end", banner + "TEMP=/t\r\n[END]\r\n",
         banner + "TEMP=/t\r\nPORT=12\r\n[END]\r\n"},
        {"no file: the banner, the port and the end", "absent", banner + "PORT=12\r\n[END]\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first so each case starts from exactly its own content, or from no file.
        QFile::remove(path);
        if (c.before != "absent") {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.before);
        }
        ASSERT_TRUE(SettingsFile::writePort(path, "12"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.after);
    }
    // A folder that cannot take the file leaves nothing half-written.
    EXPECT_FALSE(SettingsFile::writePort(QDir(tmp.path()).filePath("none/st.stg"), "12"));
}

} // namespace
