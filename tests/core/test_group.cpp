// Group files (.tx6): written, read against the library, and the working copies they make.
#include "base/RunSettings.h"
#include "plans/ChannelPlanGroup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "tests/support/Files.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kBanner = "#=====================================\r\n"
                           "KAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
                           "#=====================================\r\n";

QByteArray channelLine(int position)
{
    return QByteArray::number(position) + ",C" + QByteArray::number(position % 100)
        + ",471.25,474.00,0.0,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO,PAL/BG\r\n";
}

// A plan file as the program saves it, announcing `announced` channels and holding `present`.
QByteArray planFile(const QByteArray &name, int announced, int present)
{
    QByteArray text = kBanner + "CHANNEL PLAN(1)\r\nCHANNEL6(" + name + ",PAL,FM,5.50,"
        + QByteArray::number(announced) + ",1)\r\nORDER(1)\r\n[CHANNELS_OFFSET]\r\n";
    for (int i = 1; i <= present; ++i)
        text += channelLine(i);
    return text;
}

class GroupTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    RunSettings settings;
    ChannelPlanGroup group {settings};

    GroupTest()
    {
        settings.BaseDirectory = dir.path();
        settings.ChannelDirectory = dir.filePath(QStringLiteral("Channel"));
        settings.TempDirectory = dir.filePath(QStringLiteral("Temp"));
        QDir(dir.path()).mkpath(QStringLiteral("Channel"));
    }

    void addToLibrary(const QString &name, const QByteArray &bytes)
    {
        writeAll(QDir(settings.ChannelDirectory).filePath(name), bytes);
    }
    QString temp(const QString &name) const { return QDir(settings.TempDirectory).filePath(name); }
    QString groupFile(const QByteArray &body)
    {
        const QString path = dir.filePath(QStringLiteral("g.tx6"));
        writeAll(path, body);
        return path;
    }
};

TEST_F(GroupTest, WritesTheGroupFile)
{
    addToLibrary(QStringLiteral("a.ch6"), planFile("A", 1, 1));
    addToLibrary(QStringLiteral("b.ch6"), planFile("B", 1, 1));
    const QString path = dir.filePath(QStringLiteral("g.tx6"));
    EXPECT_EQ(group.writeGroupFile(path), -16);
    ASSERT_TRUE(group.addLibraryPlan(QStringLiteral("a.ch6")));
    ASSERT_TRUE(group.addLibraryPlan(QStringLiteral("b.ch6")));

    EXPECT_EQ(group.writeGroupFile(path), 1);
    EXPECT_EQ(readAll(path), kBanner + "[CHANNEL PLANS]\r\n[FILES]\r\na.ch6\r\nb.ch6\r\n[END]");
    EXPECT_EQ(group.writeGroupFile(dir.filePath(QStringLiteral("missing/g.tx6"))), -18);

    for (int i = 0; i < 9; ++i)
        group.appendWorkingCopy(QStringLiteral("x.ch6"));
    EXPECT_EQ(group.writeGroupFile(path), -17);
    EXPECT_EQ(readAll(path).count("ch6"), 2); // the old file stays
}

TEST_F(GroupTest, ReadsTheGroupFileAgainstTheLibrary)
{
    addToLibrary(QStringLiteral("a.ch6"), planFile("A", 1, 1));
    const QByteArray files = kBanner + "[CHANNEL PLANS]\r\n[FILES]\r\n";
    group.addLibraryPlan(QStringLiteral("a.ch6"), QStringLiteral("old.ch6"));

    struct Case
    {
        const char *name;
        QByteArray body;
        int result;
        QStringList names;
    };
    const Case cases[] = {
        {"only a.ch6 in the library", files + "a.ch6\r\nb.ch6\r\n[END]", 1, {"a.ch6"}},
        {"case-insensitive match", files + "A.CH6\r\n[END]", 1, {"A.CH6"}},
        {"no end mark", files + "a.ch6\r\n", 1, {"a.ch6"}},
        // Only the line feed is dropped: a last name without one keeps its last letter.
        {"last name without line feed", files + "a.ch6", 1, {"a.ch6"}},
        {"lines before [FILES] are no names", kBanner + "a.ch6\r\n[FILES]\r\n[END]", 1, {}},
    };
    for (const Case &c : cases) {
        QString name = QStringLiteral("kept");
        EXPECT_EQ(group.readGroupFile(groupFile(c.body), group.libraryNames(), name), c.result)
            << c.name;
        EXPECT_EQ(group.names(), c.names) << c.name;
        EXPECT_EQ(name, QStringLiteral("g.tx6")) << c.name;
        for (const QString &entry : c.names)
            EXPECT_EQ(readAll(temp(entry)), planFile("A", 1, 1)) << c.name;
    }
    EXPECT_FALSE(QFile::exists(temp(QStringLiteral("old.ch6")))); // cleared at [FILES]

    QString name = QStringLiteral("kept");
    EXPECT_EQ(group.readGroupFile(dir.filePath(QStringLiteral("none.tx6")), {"a.ch6"}, name), 0);
    EXPECT_EQ(name, QStringLiteral("kept"));
}

TEST_F(GroupTest, GroupFileOfMoreThanFiftyLinesStops)
{
    addToLibrary(QStringLiteral("a.ch6"), planFile("A", 1, 1));
    QByteArray body = kBanner + "[CHANNEL PLANS]\r\n[FILES]\r\n";
    for (int i = 0; i < 60; ++i)
        body += i == 0 ? "a.ch6\r\n" : "z.ch6\r\n";
    QString name = QStringLiteral("old.tx6");
    EXPECT_EQ(group.readGroupFile(groupFile(body + "[END]"), group.libraryNames(), name), -65);
    EXPECT_EQ(group.names(), QStringList {"a.ch6"}); // what was read stays
    EXPECT_EQ(name, QString()) << "the old group's name beside the new plans";
}

TEST_F(GroupTest, WorkingCopiesFollowTheGroup)
{
    for (const char *name : {"a.ch6", "b.ch6", "c.ch6"}) {
        addToLibrary(QLatin1String(name), planFile(name, 1, 1));
        group.addLibraryPlan(QLatin1String(name));
    }
    ASSERT_TRUE(group.renamePlan(0, dir.filePath(QStringLiteral("Temp/z.ch6"))));
    EXPECT_EQ(group.names(), (QStringList {"b.ch6", "c.ch6", "z.ch6"}));
    EXPECT_EQ(readAll(temp(QStringLiteral("z.ch6"))), planFile("a.ch6", 1, 1));
    EXPECT_FALSE(QFile::exists(temp(QStringLiteral("a.ch6"))));

    // Renaming onto its own name must not delete the only copy; onto another plan's is refused.
    ASSERT_TRUE(group.renamePlan(0, temp(QStringLiteral("b.ch6"))));
    EXPECT_EQ(group.names(), (QStringList {"c.ch6", "z.ch6", "b.ch6"}));
    EXPECT_TRUE(QFile::exists(temp(QStringLiteral("b.ch6"))));
    EXPECT_FALSE(group.renamePlan(0, temp(QStringLiteral("z.ch6"))));
    EXPECT_EQ(readAll(temp(QStringLiteral("z.ch6"))), planFile("a.ch6", 1, 1));

    ASSERT_TRUE(group.removePlan(0));
    EXPECT_FALSE(QFile::exists(temp(QStringLiteral("c.ch6"))));
    group.clear();
    EXPECT_TRUE(group.isEmpty());
    EXPECT_TRUE(QDir(settings.TempDirectory).isEmpty());
}

TEST_F(GroupTest, WorkingCopiesNeverCostALibraryPlan)
{
    addToLibrary(QStringLiteral("a.ch6"), planFile("A", 1, 1));
    addToLibrary(QStringLiteral("b.ch6"), planFile("B", 1, 1));
    const QString library = settings.ChannelDirectory;
#ifndef Q_OS_WIN
    ASSERT_TRUE(QFile::link(library, dir.filePath(QStringLiteral("link"))));
#endif
    struct Case
    {
        const char *name;
        QString temp;
    };
    const Case cases[] = {
        {"the library as written", library},
        {"with a final separator", library + "/"},
        {"a way round", dir.filePath(QStringLiteral("Temp/../Channel/."))},
#ifndef Q_OS_WIN // a link there is a shortcut file, never a folder
        {"through a symbolic link", dir.filePath(QStringLiteral("link"))},
#endif
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settings.TempDirectory = c.temp;
        EXPECT_TRUE(group.addLibraryPlan(QStringLiteral("a.ch6")));
        EXPECT_TRUE(group.addLibraryPlan(QStringLiteral("b.ch6")));
        EXPECT_TRUE(group.removePlan(0));
        group.clear();
        EXPECT_EQ(readAll(QDir(library).filePath(QStringLiteral("a.ch6"))), planFile("A", 1, 1));
        EXPECT_EQ(readAll(QDir(library).filePath(QStringLiteral("b.ch6"))), planFile("B", 1, 1));
    }
}

TEST_F(GroupTest, CombinedFileOfThreePlans)
{
    addToLibrary(QStringLiteral("a.ch6"), planFile("A", 45, 50));
    addToLibrary(QStringLiteral("b.ch6"), planFile("B", 200, 200));
    addToLibrary(QStringLiteral("c.ch6"), planFile("C21", 2, 2));
    for (const char *name : {"a.ch6", "b.ch6", "c.ch6"})
        group.addLibraryPlan(QLatin1String(name));

    const QString path = group.combinedFilePath();
    EXPECT_EQ(QDir::fromNativeSeparators(path), temp(QStringLiteral("temp.hex")));
    ASSERT_EQ(group.buildCombinedFile(path), 1);
    const QByteArrayList lines = linesOf(readAll(path));
    const QByteArray rule = "#=====================================";

    QByteArrayList expected
        = {rule, "KAVIRO Veltano S:    PC REMOTE PROGRAM", rule, "CHANNEL PLAN(3)",
           "CHANNEL6(A,PAL,FM,5.50,45,0)",
           // Only 140 channels travel: the header must say so.
           "CHANNEL6(B,PAL,FM,5.50,140,1)", "CHANNEL6(C21,PAL,FM,5.50,2,2)", rule};
    const int runs[] = {45, 140, 2};
    for (int plan = 0; plan < 3; ++plan) {
        expected += "ORDER(" + QByteArray::number(plan) + ")";
        for (int i = 1; i <= runs[plan]; ++i)
            expected += channelLine(i).chopped(2);
        expected += rule;
    }
    expected += QByteArray(); // after the last line feed
    EXPECT_EQ(lines, expected);
}

TEST_F(GroupTest, CombinedFileRefusals)
{
    const QString path = group.combinedFilePath();
    EXPECT_EQ(group.buildCombinedFile(path), -16);

    addToLibrary(QStringLiteral("a.ch6"), planFile("A", 1, 1));
    group.addLibraryPlan(QStringLiteral("a.ch6"));
    EXPECT_EQ(group.buildCombinedFile(dir.path()), -65); // a folder in the way

    group.appendWorkingCopy(QStringLiteral("gone.ch6")); // removed by hand
    EXPECT_EQ(group.buildCombinedFile(path), -65);
    EXPECT_FALSE(QFile::exists(path));

    group.removePlan(1);
    writeAll(temp(QStringLiteral("bad.ch6")),
             kBanner
                 + "CHANNEL6(X,PAL,FM,5.50,two,1)\r\n"
                   "ORDER(1)\r\n[CHANNELS_OFFSET]\r\n");
    group.appendWorkingCopy(QStringLiteral("bad.ch6"));
    EXPECT_EQ(group.buildCombinedFile(path), -153);

    group.removePlan(1);
    for (int i = 0; i < 10; ++i)
        group.addLibraryPlan(QStringLiteral("a.ch6"), QStringLiteral("a%1.ch6").arg(i));
    EXPECT_EQ(group.buildCombinedFile(path), -17);
}

TEST_F(GroupTest, CombinedFileTakesOnlyChannelLinesTheLoaderAccepts)
{
    // A short line is no channel of the plan: counting it would shift the channels after it.
    addToLibrary(QStringLiteral("a.ch6"),
                 planFile("A", 2, 0) + "1,C5,100.00\r\n" + channelLine(1) + channelLine(2));
    // A plan file without an ORDER line still gets its channels placed.
    QByteArray noOrder = planFile("B", 1, 1);
    noOrder.replace("ORDER(1)\r\n", "");
    addToLibrary(QStringLiteral("b.ch6"), noOrder);
    group.addLibraryPlan(QStringLiteral("a.ch6"));
    group.addLibraryPlan(QStringLiteral("b.ch6"));
    ASSERT_EQ(group.buildCombinedFile(group.combinedFilePath()), 1);
    const QByteArrayList lines = linesOf(readAll(group.combinedFilePath()));
    EXPECT_EQ(
        lines.mid(7, 7),
        (QByteArrayList {"ORDER(0)", channelLine(1).chopped(2), channelLine(2).chopped(2),
                         "#=====================================", "ORDER(1)",
                         channelLine(1).chopped(2), "#====================================="}));
}

} // namespace
