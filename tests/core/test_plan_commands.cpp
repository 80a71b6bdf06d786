// kaviro-cli plan: plans made from the band tables and from channel lists, run as a user runs
// them, and a plan from a table sent to the emulated meter and read back.

#include "plans/BandTables.h"
#include "plans/Ch6File.h"
#include "plans/ChannelList.h"
#include "tests/support/CliRun.h"
#include "tests/support/Files.h"
#include "tests/support/IntelHex.h"
#include "tests/support/Programs.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

ChannelPlan loaded(const QString &path)
{
    ChannelPlan plan;
    EXPECT_TRUE(Ch6File::load(path, plan)) << path.toStdString();
    return plan;
}

TEST(PlanCommands, TablesAndNewPlansFromThem)
{
    TestRig rig;
    CliRun run = runCli(rig, {"plan", "tables"});
    EXPECT_EQ(run.exitCode, 0);
    QStringList ids;
    for (const QString &line : run.out.split('\n', Qt::SkipEmptyParts))
        ids << line.section(' ', 0, 0);
    EXPECT_EQ(ids,
              QStringList({"eu-vhf", "eu-uhf", "eu-cable", "it-vhf", "oirt", "uk-uhf", "au",
                           "us-air", "us-cable-std", "us-cable-hrc", "us-cable-irc", "jp"}));

    const QString out = QDir(rig.base()).filePath("vhf.ch6");
    run = runCli(
        rig,
        {"plan", "new", "--table", "eu-vhf", "--from", "5", "--to", "12", "--name", "VHF", out});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    ChannelPlan plan = loaded(out);
    EXPECT_EQ(plan.name, "VHF");
    ASSERT_EQ(plan.channels.size(), 8);
    EXPECT_EQ(plan.channels.first().field(ColName), "E5");
    EXPECT_EQ(plan.channels.first().field(ColFAnlg), "175.25");
    EXPECT_EQ(plan.channels.first().field(ColMode), "ANALOG");
    EXPECT_EQ(plan.channels.last().field(ColFAnlg), "224.25");

    // What the user has is not replaced without --yes.
    const QByteArray before = readAll(out);
    run = runCli(
        rig, {"plan", "new", "--table", "eu-uhf", "--from", "21", "--to", "69", "--digital", out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.endsWith("File Already Exists (-251)\n")) << run.out.toStdString();
    EXPECT_EQ(readAll(out), before);
    run = runCli(rig,
                 {"plan", "new", "--table", "eu-uhf", "--from", "21", "--to", "69", "--digital",
                  "--modulation", "QAM256", "--yes", out});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    plan = loaded(out);
    ASSERT_EQ(plan.channels.size(), 49);
    EXPECT_EQ(plan.channels.first().field(ColFDig), "474.00");
    EXPECT_EQ(plan.channels.last().field(ColFDig), "858.00");
    EXPECT_EQ(plan.channels.last().field(ColMod), "QAM256");

    struct Refused
    {
        QStringList args;
        const char *said;
    };
    const Refused refused[] = {
        {{"--table", "eu-xx", "--from", "5", "--to", "6"}, "no band table 'eu-xx'"},
        {{"--table", "eu-vhf", "--from", "1", "--to", "6"}, "no channel '1'"},
        {{"--table", "eu-vhf", "--from", "6", "--to", "5"}, "--from comes after --to"},
        {{"--table", "eu-vhf", "--from", "5", "--to", "6", "--digital", "--annex", "B",
          "--modulation", "QAM16"},
         "Error : Incorrect Modulation (-74)"},
    };
    for (const Refused &r : refused) {
        run = runCli(rig,
                     QStringList {"plan", "new"} + r.args
                         + QStringList {QDir(rig.base()).filePath("no.ch6")});
        EXPECT_EQ(run.exitCode, 1) << r.said;
        EXPECT_TRUE(run.out.contains(QLatin1String(r.said))) << run.out.toStdString();
        EXPECT_FALSE(QFile::exists(QDir(rig.base()).filePath("no.ch6"))) << r.said;
    }
}

TEST(PlanCommands, ListImportAsksForBadRowsRefusesLongListsAndExportRoundTrips)
{
    TestRig rig;
    const QDir base(rig.base());
    writeAll(base.filePath("list.csv"),
             "name;frequency;mode\r\nE5;175,25;A\r\nC1;900;D\r\n"
             "21;474;D;8;6875;QAM64;DVB;0;OFF;30 dB\r\n");
    CliRun run = runCli(rig, {"plan", "import", "list.csv", "p.ch6"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
              "line 3, \"900\": Error : Incorrect Frequency (-34)\n"
              "Nothing written: add --yes to import the 2 valid channels.\n");
    EXPECT_FALSE(QFile::exists(base.filePath("p.ch6")));
    run = runCli(rig, {"plan", "import", "list.csv", "p.ch6", "--yes"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(loaded(base.filePath("p.ch6")).channels.size(), 2);

    // Plan to list and back: the same list, byte for byte, and the same channels.
    run = runCli(rig, {"plan", "export", "p.ch6", "p.csv"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    run = runCli(rig, {"plan", "import", "p.csv", "q.ch6"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    run = runCli(rig, {"plan", "export", "q.ch6", "q.csv"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(readAll(base.filePath("q.csv")), readAll(base.filePath("p.csv")));
    EXPECT_EQ(loaded(base.filePath("q.ch6")).channels, loaded(base.filePath("p.ch6")).channels);

    QByteArray many;
    for (int i = 0; i < 141; ++i)
        many += "C" + QByteArray::number(i % 100) + ",474,D\r\n";
    writeAll(base.filePath("many.csv"), many);
    run = runCli(rig, {"plan", "import", "many.csv", "m.ch6", "--yes"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("141 channels")) << run.out.toStdString();
    EXPECT_FALSE(QFile::exists(base.filePath("m.ch6")));

    run = runCli(rig, {"plan", "export", "list.csv", "x.csv"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Incorrect Format File (-153)\n");
}

// The fields as the meter keeps them: four-character names, the offset to 0.01 MHz.
Channel asTheMeterKeepsIt(Channel channel)
{
    channel.field(ColName) = channel.field(ColName).leftJustified(4);
    channel.field(ColOffset) = QString::number(channel.field(ColOffset).toDouble(), 'f', 2);
    return channel;
}

TEST(PlanCommands, PlansFromTablesSentToTheMeterComeBackFieldForField)
{
    TestRig rig;
    const QDir base(rig.base());
    writeAll(base.filePath("st.stg"),
             "PORT=3\r\nLIBRARY=" + rig.settings.ChannelDirectory.toUtf8()
                 + "\r\nTEMP=" + rig.settings.TempDirectory.toUtf8() + "\r\n[END]\r\n");
    writeAll(base.filePath("loaderF.hex"), loaderRecords(4).join("\r\n") + "\r\n");
    base.mkpath(rig.settings.ChannelDirectory);
    const QDir library(rig.settings.ChannelDirectory);

    const QStringList made[] = {
        {"--table", "eu-uhf", "--from", "21", "--to", "69", "--digital", "--name", "UHF", "--annex",
         "C", "--modulation", "QAM256", "--attenuator", "20 dB", library.filePath("uhf.ch6")},
        {"--table", "eu-vhf", "--from", "2", "--to", "12", "--name", "VHF",
         library.filePath("vhf.ch6")},
        {"--table", "us-cable-std", "--from", "2", "--to", "80", "--digital", "--name", "CATV",
         library.filePath("catv.ch6")},
    };
    for (const QStringList &args : made) {
        const CliRun run = runCli(rig, QStringList {"plan", "new"} + args);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    }
    writeAll(library.filePath("g.tx6"), "[FILES]\r\nuhf.ch6\r\nvhf.ch6\r\ncatv.ch6\r\n[END]");
    auto meter = startMeter(rig, 3);
    ASSERT_TRUE(meter);

    CliRun run = runCli(rig, {"send-group", "g.tx6", "--yes"});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(meter->planCount(), 3);
    run = runCli(rig, {"receive-plans"});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();

    for (const char *name : {"uhf", "vhf", "catv"}) {
        SCOPED_TRACE(name);
        const ChannelPlan sent = loaded(library.filePath(QLatin1String(name) + ".ch6"));
        const ChannelPlan received
            = loaded(QDir(rig.settings.TempDirectory).filePath(QLatin1String(name) + ".ch6"));
        EXPECT_EQ(received.name, sent.name);
        EXPECT_EQ(received.audioFrequency, sent.audioFrequency);
        ASSERT_EQ(received.channels.size(), sent.channels.size());
        for (qsizetype i = 0; i < sent.channels.size(); ++i)
            EXPECT_EQ(received.channels[i].fields, asTheMeterKeepsIt(sent.channels[i]).fields) << i;
    }
}

} // namespace
