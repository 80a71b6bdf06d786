// The toolbox, the settings file and the message table.

#include "app/SettingsFile.h"
#include "app/StartupSettings.h"
#include "base/MessageText.h"
#include "base/Messages.h"
#include "link/Answer.h"
#include "link/Answers.h"
#include "link/Commands.h"
#include "link/MeterQueries.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "tests/support/Files.h"
#include "tests/support/TestRig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Toolbox, HexHelpers)
{
    // hexArgument gives upper-case hex padded to an even number of digits: 7 becomes 07 and 256
    // becomes 0100.
    EXPECT_EQ(Commands::hexArgument(255), "FF");
    EXPECT_EQ(Commands::hexArgument(7), "07");
    EXPECT_EQ(Commands::hexArgument(256), "0100");
    EXPECT_EQ(Answer("7f").hexPair(0), 0x70); // lower case counts as 0
    EXPECT_EQ(Answer("A9").hexPair(0), 0xA9);
}

TEST(Toolbox, CarrierCentreAndPaths)
{
    // otherFrequency moves a value by an offset set by the second argument, 2.75 for 8.0 and 2.25
    // for 7.0. true goes down and false goes up, so 474.00 − 2.75 = 471.25 and 100.00 + 2.25 =
    // 102.25. Results keep two decimals.
    EXPECT_EQ(ChannelFrequency::otherFrequency("474.00", "8.0", true), "471.25");
    EXPECT_EQ(ChannelFrequency::otherFrequency("471.25", "8.0", false), "474.00");
    EXPECT_EQ(ChannelFrequency::otherFrequency("50.50", "8.0", true), "47.75");
    EXPECT_EQ(ChannelFrequency::otherFrequency("100.00", "7.0", false), "102.25");
    // An exact half goes to the even digit, as C's printf has it.
    EXPECT_EQ(ChannelFrequency::otherFrequency("473.875", "8.0", true), "471.12");
    EXPECT_EQ(ChannelFrequency::otherFrequency("467.375", "7.0", false), "469.62");

    const QString sep = QDir::separator();
    const QString longPath = "C:" + sep + "Meter" + sep + "Files" + sep + "Plans" + sep + "Group1.tx6";
    // shortPath keeps the drive and the file name and puts ... in place of the middle of a long
    // path. A short path comes back unchanged.
    EXPECT_EQ(WorkFiles::shortPath(longPath), "C:" + sep + "..." + sep + "Group1.tx6");
    EXPECT_EQ(WorkFiles::shortPath("C:\\short\\path.tx6"), "C:\\short\\path.tx6");
    // setExtension picks the extension by index: 0 is hex, 1 is kv6, 2 is tx6.
    EXPECT_EQ(WorkFiles::setExtension("temp.tx6", 0), "temp.hex");
    EXPECT_EQ(WorkFiles::setExtension("temp.tx6", 1), "temp.kv6");
    EXPECT_EQ(WorkFiles::setExtension("temp.tx6", 2), "temp.tx6");
}

TEST(Toolbox, WorkingFiles)
{
    TestRig rig;
    MeterQueries queries(rig.port, rig.settings);
    // The port's flow mode is checked once MeterQueries has been built on it.
    EXPECT_EQ(rig.port.FlowMode(), PortSerie::kFlowWatchXonXoff);

    const QString base = rig.settings.BaseDirectory;
    const QString temp = QDir::toNativeSeparators(rig.base() + "/temp/");
    // Kind numbers pick folders: 2 is temp, 0 is channel, and 8 is the base itself. Each result
    // ends with a separator.
    EXPECT_EQ(WorkFiles::dir(base, 2), temp);
    EXPECT_EQ(WorkFiles::dir(base, 0), QDir::toNativeSeparators(rig.base() + "/channel/"));
    EXPECT_EQ(WorkFiles::dir(base, 8), QDir::toNativeSeparators(rig.base() + "/"));
    // fileName joins a prefix for the kind, the number with at least two digits, and an extension.
    // 7 with kind 0 is temp07.log; kind 9 has no name and gives an empty string.
    EXPECT_EQ(WorkFiles::fileName(7, 0), "temp07.log");
    EXPECT_EQ(WorkFiles::fileName(123, 2), "print123.txt");
    EXPECT_EQ(WorkFiles::fileName(1, 9), "");

    // freeFile returns the first name of its kind not yet in the folder. With chnl00 and chnl01
    // present, kind 5 yields chnl02.log.
    EXPECT_EQ(WorkFiles::freeFile(base, 5), temp + "chnl00.log");
    writeAll(temp + "chnl00.log", "");
    writeAll(temp + "chnl01.log", "");
    EXPECT_EQ(WorkFiles::freeFile(base, 5), temp + "chnl02.log");
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// The user's trash of freedesktop systems (~/.local/share/Trash); elsewhere the system has one.
// A file goes to the user's trash, or stays where it was: never into a stray folder that some Qt
// versions make beside the working directory when the trash cannot be made.
TEST(Toolbox, MoveToTrashOnlyIntoATrash)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QDir root(tmp.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("home/.local/share")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("bare")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("work")));
    // Saves HOME, XDG_DATA_HOME and the working directory before changing them. The trash location
    // then follows HOME alone, and any stray folder would show up in work.
    const QString oldHome = qEnvironmentVariable("HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QString oldWork = QDir::currentPath();
    QDir::setCurrent(root.filePath(QStringLiteral("work")));
    qunsetenv("XDG_DATA_HOME");

    struct Case
    {
        const char *home;
        bool trashed;
    };
    // Under home, .local/share exists and the file lands in Trash/files. Under bare it does not,
    // so moveToTrash returns false and the file stays.
    for (const Case &c : {Case {"home", true}, Case {"bare", false}}) {
        SCOPED_TRACE(c.home);
        qputenv("HOME", root.filePath(QLatin1String(c.home)).toLocal8Bit());
        const QString plan = root.filePath(QStringLiteral("PLAN.ch6"));
        writeAll(plan, "plan");
        EXPECT_EQ(WorkFiles::moveToTrash(plan), c.trashed);
        EXPECT_EQ(QFile::exists(plan), !c.trashed);
        EXPECT_EQ(
            QFile::exists(root.filePath(QLatin1String(c.home)
                                        + QStringLiteral("/.local/share/Trash/files/PLAN.ch6"))),
            c.trashed);
        // work must stay empty in both cases, so no stray folder was made beside the working
        // directory.
        EXPECT_EQ(QDir(root.filePath(QStringLiteral("work")))
                      .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                  QStringList());
        // Removes the file left by the case where it stayed, so the next case writes it fresh.
        QFile::remove(plan);
    }
    QDir::setCurrent(oldWork);
    qputenv("HOME", oldHome.toLocal8Bit());
    if (!oldData.isEmpty())
        qputenv("XDG_DATA_HOME", oldData);
}
#endif

TEST(TextFiles, WindowsTextModeEverywhere)
{
    TestRig rig;
    const QString path = rig.base() + "/t.txt";
    {
        TextWriter out(path, TextWriter::Atomic);
        // TextWriter writes each LF as CRLF; the file is read back only after commit returns true.
        out.write("one\ntwo\n");
        ASSERT_TRUE(out.commit());
    }
    EXPECT_EQ(readAll(path), "one\r\ntwo\r\n");

    // A CR before LF is dropped before the pieces are counted; a lone CR stays.
    writeAll(path, "abcdef\r\ngh\rij\n" + QByteArray(9, 'x'));
    TextReader in(path);
    QByteArray piece;
    QList<QByteArray> pieces;
    // Like fgets, readPiece(5, …) yields at most 4 bytes per piece and stops after an LF, with
    // CRLF already reduced. So abcdef\r\n comes out as abcd, then ef\n.
    while (in.readPiece(5, piece))
        pieces << piece;
    EXPECT_EQ(pieces, (QList<QByteArray>{"abcd", "ef\n", "gh\ri", "j\n", "xxxx", "xxxx", "x"}));

    const QString copy = rig.base() + "/copy.txt";
    // The expected copy has every line end as CRLF, whether the source had LF or CRLF.
    const QByteArray copied = readAll(path).replace("\r\n", "\n").replace("\n", "\r\n");
    ASSERT_TRUE(copyTextFile(path, copy));
    EXPECT_EQ(readAll(copy), copied);
    // A failed copy leaves the target as it was, or makes none; a copy onto itself loses nothing.
    EXPECT_FALSE(copyTextFile(rig.base() + "/missing", copy));
    EXPECT_EQ(readAll(copy), copied);
    EXPECT_FALSE(copyTextFile(rig.base() + "/missing", rig.base() + "/copy2.txt"));
    EXPECT_FALSE(QFile::exists(rig.base() + "/copy2.txt"));
    // Copying a file onto itself must succeed and keep its whole content.
    EXPECT_TRUE(copyTextFile(copy, copy));
    EXPECT_EQ(readAll(copy), copied);
}

TEST(SettingsFileTest, ReaderRules)
{
    struct Case
    {
        const char *name;
        QByteArray content;
        SettingsFile::Values expected;
    };
    // Port, library, version and temp before reading; keys the file does not set keep these
    // values.
    const SettingsFile::Values start{"1", "L", "V", "T"};
    // Keys match as upper-case prefixes, so PORTX sets the port. The value is all text after the
    // first =, blanks included, and the last repeated key wins. Lines without = or in lower case
    // are skipped.
    const Case cases[] = {
        {"only the port", "PORT=5\n", {"5", "L", "V", "T"}},
        {"blank after the key belongs to the value", "TEMP = C:\\x\n", {"1", "L", "V", " C:\\x"}},
        {"key without = ignored", "TEMP\n", start},
        {"other order, repeated: last wins", "TEMP=a\nPORT=2\nTEMP=b\n", {"2", "L", "V", "b"}},
        {"lower case ignored", "port=5\n", start},
        {"empty value", "LIBRARY=\n", {"1", "", "V", "T"}},
        {"a longer key still counts", "PORTX=7\n", {"7", "L", "V", "T"}},
        {"value after the first =", "VERSION=a=b\r\n", {"1", "L", "a=b", "T"}},
        {"a long line is read whole",
         "LIBRARY=" + QByteArray(71, 'x') + "PORT=9\r\nTEMP=t",
         {"1", QString(71, 'x') + "PORT=9", "V", "t"}},
    };
    TestRig rig;
    const QString path = rig.base() + "/st.stg";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path, c.content);
        SettingsFile::Values values = start;
        ASSERT_TRUE(SettingsFile::read(path, values));
        EXPECT_EQ(values.port, c.expected.port);
        EXPECT_EQ(values.library, c.expected.library);
        EXPECT_EQ(values.version, c.expected.version);
        EXPECT_EQ(values.temp, c.expected.temp);
    }
    SettingsFile::Values untouched = start;
    // A missing file makes read return false and leaves the values as they were.
    EXPECT_FALSE(SettingsFile::read(rig.base() + "/none.stg", untouched));
    EXPECT_EQ(untouched.port, "1");
}

TEST(SettingsFileTest, WriterAndStartup)
{
    TestRig rig;
    const QString path = rig.base() + "/st.stg";
    // write lays out the banner, the four keys in a fixed order and [END], each line ending in
    // CRLF.
    ASSERT_TRUE(SettingsFile::write(path, {"3", "/m/Channel", "/m/Version", "/m/Temp"}));
    EXPECT_EQ(readAll(path), "#=====================================\r\n"
                               "KAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
                               "#=====================================\r\n"
                               "PORT=3\r\nLIBRARY=/m/Channel\r\nVERSION=/m/Version\r\n"
                               "TEMP=/m/Temp\r\n[END]\r\n");
    // A folder that does not exist makes write fail.
    EXPECT_FALSE(SettingsFile::write(rig.base() + "/no/such/dir/st.stg", {}));

    RunSettings fresh;
    // This applyStartupSettings takes the folder holding st.stg and the program folder; values
    // read from the file replace the defaults.
    applyStartupSettings(fresh, rig.base(), "/prog");
    EXPECT_EQ(fresh.ActivePort, "3");
    EXPECT_EQ(fresh.TempDirectory, "/m/Temp");

    // A long path with blanks and letters beyond ASCII comes back after a restart.
    QString library = QStringLiteral("/m");
    // Builds a library path over 300 characters with blanks, an apostrophe and non-ASCII letters.
    // It must survive a write followed by a read.
    while (library.size() < 300)
        library += QStringLiteral("/Plans de l'Àlex ñ");
    ASSERT_TRUE(SettingsFile::write(path, {"3", library, "/m/Version", "/m/Temp"}));
    RunSettings restarted;
    applyStartupSettings(restarted, rig.base(), "/prog");
    EXPECT_EQ(restarted.ChannelDirectory, library);
    EXPECT_EQ(restarted.VersionDirectory, "/m/Version");
    EXPECT_EQ(restarted.TempDirectory, "/m/Temp");

    // Without st.stg the port defaults to 1, and the three folders sit under the program folder
    // with capitalised names.
    QFile::remove(path);
    RunSettings plain;
    applyStartupSettings(plain, rig.base(), "/prog");
    EXPECT_EQ(plain.ActivePort, "1");
    EXPECT_EQ(plain.ChannelDirectory, QDir::toNativeSeparators("/prog/Channel"));
    EXPECT_EQ(plain.VersionDirectory, QDir::toNativeSeparators("/prog/Version"));
    EXPECT_EQ(plain.TempDirectory, QDir::toNativeSeparators("/prog/Temp"));
}

// Known codes give one Error box captioned Message, its text followed by the code in brackets, and
// -91 gives an Information box instead. 0, positive codes and unlisted ones such as -7 show
// nothing; no reconnect is offered here.
TEST(MessagesTest, TableAndRoutine)
{
    struct Case
    {
        int code;
        const char *shown; // empty: nothing shown
    };
    const Case cases[] = {
        {-87, "Not Free Port (-87)"},
        {-4, "Communication Error (-4)"},
        {-111, "Communication Error (-111)"},
        {-98, "User  Break (-98)"},
        {-38, "Error : Incorrect Channel Plan Name  (-38)"},
        {-255, "Another instance of this software is currently running on this machine (-255)"},
        {-91, "End Update Process (-91)"},
        {0, ""},
        {54, ""},
        {-7, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        ScriptedInteraction ui;
        Messages messages(ui);
        messages.ShowMessageCode(c.code);
        // An empty expected text marks a code that must show no message.
        if (*c.shown == 0) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.shown);
        EXPECT_EQ(ui.messages[0].caption, "Message");
        EXPECT_EQ(ui.messages[0].icon, c.code == -91 ? Interaction::Icon::Information
                                                     : Interaction::Icon::Error);
        EXPECT_EQ(ui.reconnectOffers, 0);
    }
}

TEST(MessagesTest, CommunicationErrorOffersToSearchAgain)
{
    ScriptedInteraction ui;
    Messages messages(ui);
    int searches = 0;
    // With a reconnect callback set, -96 asks first. Yes runs the callback and shows no message;
    // no shows the communication error instead. Each call is one offer, hence 2.
    messages.setReconnect([&] { ++searches; });

    ui.reconnectAnswers = {true};
    messages.ShowMessageCode(-96);
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(ui.messages.empty());

    ui.reconnectAnswers = {false};
    messages.ShowMessageCode(-96);
    EXPECT_EQ(searches, 1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Communication Error (-96)");
    EXPECT_EQ(ui.reconnectOffers, 2);
}

} // namespace
