// kaviro-cli send-group and receive-plans, run as a user runs them, against the emulated meter.

#include "plans/Ch6File.h"
#include "tests/support/CliRun.h"
#include "tests/support/Files.h"
#include "tests/support/IntelHex.h"
#include "tests/support/PlanFixtures.h"
#include "tests/support/Programs.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The base folder as the command line finds it: "st.stg" naming the rig's library and working
// folders after the lines of `more`, the library folder, and the loader `loader`.
void prepareBase(const TestRig &rig, const QByteArray &more, const QString &loader)
{
    const QDir base(rig.base());
    writeAll(base.filePath("st.stg"),
             more + "LIBRARY=" + rig.settings.ChannelDirectory.toUtf8()
                 + "\r\nTEMP=" + rig.settings.TempDirectory.toUtf8() + "\r\n[END]\r\n");
    writeAll(base.filePath(loader), loaderRecords(4).join("\r\n") + "\r\n");
    base.mkpath("Channel");
}

TEST(CommandLine, SendGroupThenReceivePlansBackUnchanged)
{
    TestRig rig;
    prepareBase(rig, "PORT=3\r\n", "loaderF.hex");
    QList<ChannelPlan> sent(2);
    sent[0].name = "NORTH";
    sent[0].channels = {channel({"CH21", "471.25", "474.00", "-1.25", "8.0", "ON", "DIGITAL",
                                 "6875", "B", "QAM256", "30 dB"}),
                        channel({"E5  ", "175.25", "177.50", "0.50", "7.0", "OFF", "ANALOG", "6900",
                                 "C", "QAM32", "AUTO"})};
    sent[1].name = "SUD";
    sent[1].audioMode = "AM";
    sent[1].audioFrequency = "6.50";
    sent[1].channels = {channel({"K60 ", "783.25", "786.00", "0.00", "8.0", "ON", "DIGITAL", "6875",
                                 "DVB", "QAM64", "60 dB"})};
    for (ChannelPlan &p : sent) {
        p.channelCount = static_cast<int>(p.channels.size());
        ASSERT_TRUE(Ch6File::save(
            QDir(rig.settings.ChannelDirectory).filePath(p.name.toLower() + ".ch6"), p, false));
    }
    writeAll(QDir(rig.settings.ChannelDirectory).filePath("g.tx6"),
             "[FILES]\r\nnorth.ch6\r\nsud.ch6\r\n[END]");
    auto meter = startMeter(rig, 3);
    ASSERT_TRUE(meter);

    // Sending erases the meter's dataloggers: without --yes nothing goes out.
    CliRun run = runCli(rig, {"send-group", "g.tx6"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("--yes")) << run.out.toStdString();
    EXPECT_TRUE(meter->commandTexts().isEmpty());

    run = runCli(rig, {"send-group", "g.tx6", "--yes", "--port", "3", "--baud", "19200"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    for (const char *line : {"Status : Begin Data Transmit", "Sending Channel Plan Group...",
                             "Status : End Data Transmit"})
        EXPECT_TRUE(run.out.contains(QLatin1String(line))) << line << "\n" << run.out.toStdString();
    EXPECT_EQ(meter->planCount(), 2);
    EXPECT_EQ(meter->channelMark(), "00000000");
    EXPECT_EQ(QDir(rig.settings.TempDirectory).entryList({"*.ch6"}), QStringList {});

    run = runCli(rig, {"receive-plans", "--port", "3"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QStringList paths = {QDir::toNativeSeparators(rig.settings.TempDirectory + "/north.ch6"),
                               QDir::toNativeSeparators(rig.settings.TempDirectory + "/sud.ch6")};
    for (const QString &path : paths)
        EXPECT_TRUE(run.out.contains(path + "\n")) << run.out.toStdString();
    for (int i = 0; i < sent.size(); ++i) {
        ChannelPlan received;
        ASSERT_TRUE(Ch6File::load(paths[i], received)) << i;
        EXPECT_EQ(received.name, sent[i].name);
        EXPECT_EQ(received.audioMode, sent[i].audioMode);
        EXPECT_EQ(received.audioFrequency, sent[i].audioFrequency);
        ASSERT_EQ(received.channels.size(), sent[i].channels.size());
        for (qsizetype k = 0; k < sent[i].channels.size(); ++k)
            EXPECT_EQ(received.channels[k].fields, sent[i].channels[k].fields) << i << "," << k;
    }

    // The model is the meter's own unless one is given: the smaller family's plans come with
    // its fixed receiver settings; a model given that the meter is not is refused.
    meter->setModel("KAVIRO-6 LT");
    run = runCli(rig, {"receive-plans"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    ChannelPlan smaller;
    ASSERT_TRUE(Ch6File::load(paths[0], smaller));
    ASSERT_EQ(smaller.channels.size(), 2);
    EXPECT_EQ(smaller.channels[0].field(ColAnnex), "DVB");
    EXPECT_EQ(smaller.channels[0].field(ColAtt), "AUTO");
    run = runCli(rig, {"receive-plans", "--model", "44"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Incorrect selection of equipment (-252)\n");

    // No meter on the port: said, and a failure.
    run = runCli(rig, {"receive-plans", "--port", "4"});
    EXPECT_EQ(run.exitCode, 1);
    // The message and code, then what was seen and what to do.
    EXPECT_TRUE(run.out.contains("Communication Error (-96)\nCOM4 ")) << run.out.toStdString();
}

TEST(CommandLine, SendGroupAsksNothingItCannotFinish)
{
    TestRig rig;
    // Only the other family's loader to begin with.
    prepareBase(rig, {}, "loadtwl.hex");
    ChannelPlan plan;
    plan.name = "NORTH";
    plan.channels = {channel({"CH21", "471.25", "474.00", "-1.25", "8.0", "ON", "DIGITAL", "6875",
                              "B", "QAM256", "30 dB"})};
    plan.channelCount = 1;
    ASSERT_TRUE(
        Ch6File::save(QDir(rig.settings.ChannelDirectory).filePath("north.ch6"), plan, false));
    writeAll(QDir(rig.settings.ChannelDirectory).filePath("g.tx6"),
             "[FILES]\r\nnorth.ch6\r\n[END]");
    // A KAVIRO-12 LT left in boot state by a send broken in its loader.
    sim::Scenario scenario = meterScenario("KAVIRO-12 LT", sim::MeterState::Boot);
    scenario.channelMark = "C0000000";
    auto meter = startMeter(rig, 1, scenario);
    ASSERT_TRUE(meter);
    const QStringList send = {"send-group", "g.tx6", "--yes", "--port", "1"};
    const auto onlyQueries = [&] {
        for (const QByteArray &command : meter->commandTexts()) {
            if (!command.startsWith("*?"))
                return false;
        }
        return true;
    };

    // No model to go by: the start value would pick the loader of another model.
    CliRun run = runCli(rig, send);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.endsWith("\nthe meter is in boot state and cannot tell its model: give "
                                 "--model 40..45\n"))
        << run.out.toStdString();
    EXPECT_EQ(meter->commandTexts(), QByteArrayList {"*?VE"});

    // Its model given, its loader is needed before anything is sent.
    meter->clearReceived();
    run = runCli(rig, send + QStringList {"--model", "44"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains("\nLoadtwl.hex not found (-13)\nLooked for loaderF.hex in "
                                 + QDir::toNativeSeparators(rig.base()) + "\n"))
        << run.out.toStdString();
    EXPECT_TRUE(onlyQueries());
    EXPECT_EQ(meter->state(), sim::MeterState::Boot);

    writeAll(QDir(rig.base()).filePath("loaderF.hex"), loaderRecords(4).join("\r\n") + "\r\n");
    run = runCli(rig, send + QStringList {"--model", "44"});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_EQ(meter->state(), sim::MeterState::Version);
    EXPECT_EQ(meter->planCount(), 1);
}

} // namespace
