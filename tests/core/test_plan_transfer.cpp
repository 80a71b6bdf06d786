// Sending a channel-plan group into the meter (jobs 110..115) and receiving its plans back
// (job 43), against the emulated meter.

#include "app/JobTable.h"
#include "link/Answers.h"
#include "link/Clock.h"
#include "link/MeterQueries.h"
#include "link/Models.h"
#include "link/WorkFiles.h"
#include "plans/Ch6File.h"
#include "plans/ChannelPlanGroup.h"
#include "plans/PlanImage.h"
#include "plans/ReceivePlanJob.h"
#include "tests/support/Files.h"
#include "tests/support/IntelHex.h"
#include "tests/support/PlanFixtures.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"
#include "transfer/JobSteps.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

// Exact command texts the emulated meter must log. They are compared whole: the unlock comes first
// only from the main program, the set and clear marks bracket a send, and the mark query starts a
// job run from the loader or boot state.
const QByteArray kUnlock = "*5806&";
const QByteArray kSetMark = "*Y3O499332057538356086146";
const QByteArray kClearMark = "*M3U438336454259706555548";
const QByteArray kReadMark = "*?I2A80068001";

// F.Dig as the editor derives it from the picture carrier and the bandwidth.
Channel channel(const QString &name, const QString &analog, const QString &offset,
                const QString &bandwidth, const QString &status, const QString &mode,
                const QString &symbolRate, const QString &annex, const QString &modulation,
                const QString &attenuator)
{
    // The digital frequency is derived from the analogue one and the bandwidth, so each channel
    // stays coupled in the way the file test checks; the eleven texts go to the fixture's
    // ::channel.
    return ::channel({name, analog, ChannelFrequency::otherFrequency(analog, bandwidth, false),
                      offset, bandwidth, status, mode, symbolRate, annex, modulation, attenuator});
}

ChannelPlan plan(const QString &name, const QString &audioMode, const QString &audioFrequency,
                 const QList<Channel> &channels)
{
    ChannelPlan p;
    p.name = name;
    p.audioMode = audioMode;
    p.audioFrequency = audioFrequency;
    // The announced count always equals the number of channels given, so no plan is sent short.
    p.channelCount = static_cast<int>(channels.size());
    p.channels = channels;
    return p;
}

// Digital and analogue channels, offsets either side of zero, every annex, modulation and
// attenuator, bandwidths from the smallest to the largest.
QList<ChannelPlan> groupOfThree()
{
    const QStringList attenuators
        = {"AUTO", "0 dB", "10 dB", "20 dB", "30 dB", "40 dB", "50 dB", "60 dB"};
    const QStringList modulations = {"QAM16", "QAM32", "QAM64", "QAM128", "QAM256"};
    const QStringList annexes = {"DVB", "B", "C"};
    const QStringList offsets = {"-2.00", "-1.25", "-0.5", "0.0", "0.25", "1.00", "1.75", "2.0"};
    const QStringList bandwidths = {"8.0", "7.0", "6.0", "0.3", "9.9", "7.5", "8.0", "1.0"};
    const QStringList analogs
        = {"471.25", "175.25", "863.00", "5.25", "48.25", "305.25", "599.50", "112.00"};
    const QStringList rates = {"6875", "1000", "7200", "5057", "6900", "3450", "6111", "4000"};
    QList<Channel> first;
    // Over k = 0..7 the status is OFF for k = 1, 4 and 7, the mode alternates, annexes cycle
    // through three values, modulations through five, and each attenuator and offset is used once.
    for (int k = 0; k < 8; ++k)
        first.append(channel(QStringLiteral("CH%1").arg(21 + k), analogs[k], offsets[k],
                             bandwidths[k], k % 3 == 1 ? "OFF" : "ON", k % 2 ? "ANALOG" : "DIGITAL",
                             rates[k], annexes[k % 3], modulations[k % 5], attenuators[k]));
    return {
        plan("C21", "FM", "5.50", first),
        plan("TDT", "AM", "6.00",
             {channel("E5", "175.25", "-0.75", "7.0", "ON", "ANALOG", "6875", "B", "QAM256",
                      "60 dB"),
              channel("S 12", "231.00", "1.5", "8.0", "ON", "DIGITAL", "6900", "C", "QAM128",
                      "AUTO"),
              channel("K", "810.00", "0.0", "8.0", "OFF", "DIGITAL", "6875", "DVB", "QAM64",
                      "20 dB")}),
        plan("S", "FM", "5.74",
             {channel("X1", "50.00", "-0.01", "2.5", "ON", "DIGITAL", "7200", "B", "QAM32",
                      "50 dB")}),
    };
}

QString number(const QString &text, int decimals)
{
    return QString::asprintf("%.*f", decimals, text.toDouble());
}

// A sent plan as it comes back: names of four characters, the numbers in the file's fixed
// decimals, the smaller family's receiver settings fixed; the rest as sent.
ChannelPlan asReceived(ChannelPlan sent, bool smallerFamily)
{
    sent.audioFrequency = number(sent.audioFrequency, 2);
    for (Channel &c : sent.channels) {
        // leftJustified pads but does not truncate: "K" becomes "K   ", and "S 12" is already four
        // characters and stays as it is.
        c.field(ColName) = c.field(ColName).leftJustified(4, QLatin1Char(' '));
        c.field(ColFAnlg) = number(c.field(ColFAnlg), 2);
        c.field(ColFDig) = number(c.field(ColFDig), 2);
        c.field(ColOffset) = number(c.field(ColOffset), 2);
        c.field(ColBW) = number(c.field(ColBW), 1);
        // A smaller-family meter returns these four values whatever was sent, so the expectation
        // replaces them rather than comparing what was sent.
        if (smallerFamily) {
            c.field(ColSR) = QStringLiteral("6875");
            c.field(ColAnnex) = QStringLiteral("DVB");
            c.field(ColMod) = QStringLiteral("QAM16");
            c.field(ColAtt) = QStringLiteral("AUTO");
        }
    }
    return sent;
}

class PlanTransferTest : public ::testing::Test
{
protected:
    PlanTransferTest()
    {
        // Both loader file names get the same records, with CR LF line ends; SendFailures later
        // deletes and rewrites "loaderF.hex".
        for (const char *name : {"loaderF.hex", "loadtwl.hex"}) {
            QByteArray raw;
            for (const QByteArray &line : loader)
                raw += line + "\r\n";
            writeAll(QDir(rig.base()).filePath(QLatin1String(name)), raw);
        }
        QDir().mkpath(rig.settings.ChannelDirectory);
    }

    // A meter of the model in the state, holding the built-in plans unless told otherwise.
    void start(int model, sim::MeterState state, const QByteArray &mark = "00000000",
               std::optional<std::vector<sim::SimPlan>> plans = std::nullopt)
    {
        // Set before the meter starts, because jobs and commandFile read the model from these
        // settings.
        rig.settings.ModelCode = model;
        sim::Scenario scenario = meterScenario(Models::name(model), state);
        scenario.channelMark = mark;
        if (plans)
            scenario.plans = *plans;
        meter = startMeter(rig, 1, scenario);
        ASSERT_TRUE(meter);
    }

    // What "Transmit" makes of the plans before the job: the library plans gathered in the
    // group, joined, converted into the image and the command file. The image in `image`.
    QString commandFile(const QList<ChannelPlan> &plans, QByteArray *image = nullptr)
    {
        const bool smaller = Models::isSmallerFamily(rig.settings.ModelCode);
        for (const ChannelPlan &p : plans) {
            const QString name = p.name.toLower() + QStringLiteral(".ch6");
            // Each plan is saved as its lowercased name plus ".ch6" in the library, which later
            // decides the received file names "c21.ch6", "tdt.ch6" and "s.ch6".
            EXPECT_TRUE(Ch6File::save(group.libraryPath(name), p, smaller));
            EXPECT_TRUE(group.addLibraryPlan(name));
        }
        const QString path = group.combinedFilePath();
        EXPECT_EQ(group.buildCombinedFile(path), 1);
        EXPECT_EQ(PlanImage::buildImageFile(rig.settings, path), 1);
        // The image is read from the hex text in "send.pro" in work folder 2 right after it is
        // built, and before the command file is written.
        if (image)
            *image = QByteArray::fromHex(readAll(QDir(WorkFiles::dir(rig.settings.BaseDirectory, 2))
                                                     .filePath(QStringLiteral("send.pro"))));
        // The same path ends up holding the flash command file; FramesOfASendFromTheMainProgram
        // reads its "*FL:" lines back from it.
        EXPECT_EQ(PlanImage::writeFlashCommandFile(rig.settings, path), 1);
        return path;
    }

    int run(int code, const QString &path, int parameter = 0)
    {
        // Uses the fixture's shared context, so a test's onPump hook sees this run; the result is
        // the job's code, with 0 for success.
        JobEngine engine(context, programJobTable());
        EXPECT_TRUE(engine.SetJob(JobCode(code), path, parameter));
        return engine.Run();
    }

    // What "Receive" does: count the plans, and for each ask its file name and run job 43 into
    // that working copy. The plans as read back from their files.
    QList<ChannelPlan> receiveAll(QStringList *names = nullptr)
    {
        QList<ChannelPlan> plans;
        const int count = queries.CountPlans();
        EXPECT_GE(count, 0);
        for (int i = 0; i < count; ++i) {
            QString name;
            EXPECT_EQ(queries.PlanFileName(i, name), 1) << i;
            const QString path = QDir(rig.settings.TempDirectory).filePath(name);
            // A new context per plan on the steady clock, not the fast one; each reception is a
            // separate run of job 43 with the plan's index as parameter.
            HeadlessJobContext receiving(rig.port, rig.settings, SteadyClock::instance());
            JobEngine engine(receiving, programJobTable());
            engine.SetJob(JobCode::ReceivePlan, path, i);
            EXPECT_EQ(engine.Run(), 0) << i;
            ChannelPlan p;
            EXPECT_TRUE(Ch6File::load(path, p)) << i;
            plans.append(p);
            if (names)
                names->append(name);
        }
        return plans;
    }

    // The image built on the PC followed by erased flash.
    void expectFlashHolds(const QByteArray &image)
    {
        const QByteArray flash = meter->planFlash();
        ASSERT_EQ(flash.size(), sim::kPlanFlashSize);
        // Compared as spaced hex strings, so a mismatch prints a readable byte listing instead of
        // raw bytes.
        EXPECT_EQ(flash.left(image.size()).toHex(' ').toStdString(),
                  image.toHex(' ').toStdString());
        // Everything after the image must still be erased flash: every byte is 0xFF.
        EXPECT_EQ(flash.mid(image.size()), QByteArray(sim::kPlanFlashSize - image.size(), '\xFF'));
    }

    // Declared first because queries, group and context are built from it, and members are
    // initialized in declaration order. loader is last, but the constructor body only runs once
    // all members exist.
    TestRig rig;
    MeterQueries queries {rig.port, rig.settings};
    ChannelPlanGroup group {rig.settings};
    std::unique_ptr<sim::Simulator> meter;
    HeadlessJobContext context {rig.port, rig.settings, rig.fastClock};
    const QList<QByteArray> loader = loaderRecords(6);
};

// ---- Sending ------------------------------------------------------------------------------

TEST_F(PlanTransferTest, RoundTripFromEveryState)
{
    struct Case
    {
        const char *name;
        int model;
        sim::MeterState state;
        QByteArray mark;
        int job;
        bool loaderSent;
    };
    // Main-program sends are jobs 113 (larger family) and 110 (smaller family). From the loader,
    // 114 and 111 stream no loader. From boot state, 115 and 112 do stream it.
    const Case cases[] = {
        {"main program", 44, sim::MeterState::Version, "00000000", 113, true},
        {"loader with the mark set", 40, sim::MeterState::Loader, "C0000000", 114, false},
        // A meter is left in boot state with the mark set by a send broken in the loader.
        {"boot state", 42, sim::MeterState::Boot, "C0000000", 115, true},
        {"boot state as 112", 44, sim::MeterState::Boot, "C0000000", 112, true},
        {"smaller family, main program", 45, sim::MeterState::Version, "00000000", 110, true},
        {"smaller family, loader", 43, sim::MeterState::Loader, "C0000000", 111, false},
    };
    const QList<ChannelPlan> sent = groupOfThree();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The group is emptied between cases; otherwise each case would add the same three library
        // plans again.
        group.clear();
        start(c.model, c.state, c.mark);
        QByteArray image;
        const QString path = commandFile(sent, &image);

        // Checked after every successful send: only sector 0 is erased, the meter is back in its
        // main program with the mark cleared, the unlock is sent only when starting from the main
        // program, and the port is closed.
        ASSERT_EQ(run(c.job, path), 0);
        expectFlashHolds(image);
        EXPECT_EQ(meter->erasedSectors(), std::vector<int> {0});
        EXPECT_EQ(meter->state(), sim::MeterState::Version);
        EXPECT_EQ(meter->channelMark(), "00000000");
        EXPECT_EQ(meter->commandTexts().contains(kUnlock), c.state == sim::MeterState::Version);
        // Either streamed loader lines or a "*RU" shows the loader path was taken.
        EXPECT_EQ(meter->loaderLines() > 0 || meter->commandTexts().contains("*RU"), c.loaderSent);
        EXPECT_FALSE(rig.port.isOpen());

        QStringList names;
        const QList<ChannelPlan> received = receiveAll(&names);
        EXPECT_EQ(names, QStringList({"c21.ch6", "tdt.ch6", "s.ch6"}));
        ASSERT_EQ(received.size(), sent.size());
        for (qsizetype i = 0; i < sent.size(); ++i) {
            const ChannelPlan expected = asReceived(sent[i], Models::isSmallerFamily(c.model));
            EXPECT_EQ(received[i].name, expected.name) << i;
            EXPECT_EQ(received[i].audioMode, expected.audioMode) << i;
            EXPECT_EQ(received[i].audioFrequency, expected.audioFrequency) << i;
            EXPECT_EQ(received[i].channelCount, expected.channelCount) << i;
            // Bounded by both lists, so a short reception cannot index out of range; the count
            // comparison above already reports the difference.
            for (qsizetype k = 0; k < expected.channels.size() && k < received[i].channels.size();
                 ++k)
                EXPECT_EQ(received[i].channels[k].fields, expected.channels[k].fields)
                    << "plan " << i << " channel " << k << ": "
                    << QStringList(received[i].channels[k].fields.begin(),
                                   received[i].channels[k].fields.end())
                           .join(',')
                           .toStdString();
        }
        // The meter is released before the next case starts a new one.
        meter.reset();
    }
}

// One percentage over the whole send, loader, erase, plans and restart: it never goes back, it
// moves through the phases rather than leaping at the end, and it ends at 100.
TEST_F(PlanTransferTest, OnePercentageOverTheWholeSend)
{
    start(44, sim::MeterState::Version);
    const QString path = commandFile(groupOfThree());
    std::vector<double> seen;
    // Samples the overall fraction done at every pump of the event loop during the send.
    context.onPump = [&] { seen.push_back(context.plan().done()); };
    ASSERT_EQ(run(113, path), 0);
    // More than 20 samples in non-decreasing order, starting below 5% and getting past 90% while
    // pumps still run, then exactly 1.0 at the end.
    ASSERT_GT(seen.size(), 20U);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.front(), 0.05);
    EXPECT_GT(seen.back(), 0.9);
    // It moves through the streams line by line, not in a few leaps.
    EXPECT_GT(std::set<double>(seen.begin(), seen.end()).size(), 10U);
    EXPECT_EQ(context.plan().done(), 1.0);
}

TEST_F(PlanTransferTest, FramesOfASendFromTheMainProgram)
{
    struct Case
    {
        const char *name;
        int model;
        int job;
    };
    for (const Case c : {Case {"larger family", 44, 113}, Case {"smaller family", 45, 110}}) {
        SCOPED_TRACE(c.name);
        group.clear();
        start(c.model, sim::MeterState::Version);
        const QString path = commandFile(groupOfThree());
        HeadlessJobContext fresh(rig.port, rig.settings, rig.fastClock);
        JobEngine engine(fresh, programJobTable());
        ASSERT_TRUE(engine.SetJob(JobCode(c.job), path));
        ASSERT_EQ(engine.Run(), 0);

        // The flash lines are taken from the command file itself, trimmed, with blank lines
        // dropped, so the expected sequence follows whatever the file holds.
        QByteArrayList flashLines = readAll(path).split('\n');
        for (QByteArray &line : flashLines)
            line = line.trimmed();
        flashLines.removeAll(QByteArray());
        ASSERT_GT(flashLines.size(), 3);
        EXPECT_TRUE(flashLines.first().startsWith("*FL:"));
        // The full order: unlock, set mark, boot, each loader record prefixed "*HX", run, erase
        // sector 0, the file's lines, "*IN1", clear mark.
        const QByteArrayList expected = QByteArrayList {kUnlock, kSetMark, "*BO"}
            + prefixed("*HX", loader) + QByteArrayList {"*RU", "*FE0"} + flashLines
            + QByteArrayList {"*IN1", kClearMark};
        EXPECT_EQ(meter->commandTexts().join('\n').toStdString(),
                  expected.join('\n').toStdString());

        EXPECT_EQ(fresh.caption(), QStringLiteral("Sending Channel Plan Group..."));
        const QString loaderFile = QDir(rig.base()).filePath(QStringLiteral("loaderF.hex"));
        EXPECT_EQ(
            fresh.fileTexts(),
            QStringList({QStringLiteral("Begin Data Transmit"),
                         QStringLiteral("File: ") + WorkFiles::shortPath(loaderFile, 30),
                         QStringLiteral("Erasing Sector : 0"), QStringLiteral("Erased Sector : 0"),
                         QStringLiteral("File: ") + WorkFiles::shortPath(path, 30)}));
        // The progress bar runs over the command file's estimated lines, and the position cannot
        // pass that maximum.
        EXPECT_EQ(fresh.progress().maximum(), EstimateLines(path, 47));
        EXPECT_EQ(fresh.progress().position(),
                  std::min<int>(flashLines.size(), fresh.progress().maximum()));
        // Every exchange went to the channel-plan transfer log.
        QFile log(rig.port.LogPath());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QFileInfo(log).fileName().startsWith(QStringLiteral("chnl")));
        // One log line per command sent plus one more line.
        EXPECT_EQ(log.readAll().count('\n'), 1 + expected.size());
        meter.reset();
    }
}

TEST_F(PlanTransferTest, ALoaderWithoutTheMarkIsLeftAlone)
{
    // A loader whose mark starts with "P" instead of "C" refuses the send: -95 after only the mark
    // query and "*BO", with nothing erased and the meter left in boot state.
    start(44, sim::MeterState::Loader, "P0000000");
    const QByteArray before = meter->planFlash();
    const QString path = commandFile(groupOfThree());
    EXPECT_EQ(run(111, path), -95);
    EXPECT_EQ(meter->commandTexts(), QByteArrayList({kReadMark, "*BO"}));
    EXPECT_TRUE(meter->erasedSectors().empty());
    EXPECT_EQ(meter->planFlash(), before);
    EXPECT_EQ(meter->state(), sim::MeterState::Boot);
    EXPECT_FALSE(rig.port.isOpen());
}

TEST_F(PlanTransferTest, AHangUpAfterTheEraseIsFinishedByTheNextTransmit)
{
    start(44, sim::MeterState::Version);
    QByteArray image;
    const QString path = commandFile(groupOfThree(), &image);
    // The meter hangs up during the "*FL" lines, after sector 0 was already erased. It stays in
    // its loader with the "C" mark, so the send reports -96.
    meter->addFault(fault(sim::FaultKind::HangUp, "*FL", 3));
    EXPECT_EQ(run(113, path), -96);
    ASSERT_TRUE(meter->hungUp());
    EXPECT_EQ(meter->state(), sim::MeterState::Loader);
    EXPECT_EQ(meter->channelMark(), "C0000000");
    EXPECT_EQ(meter->erasedSectors(), std::vector<int> {0});

    // The cable goes back in: the meter is found in its loader, and the job for that finishes.
    const QString link = meter->linkPath();
    meter->stop();
    meter->clearFaults();
    meter->clearReceived();
    ASSERT_TRUE(meter->start(link));
    // 107 is the answer the fixture expects from a meter found in its loader.
    EXPECT_EQ(queries.Identify(), 107);
    meter->clearReceived();
    HeadlessJobContext again(rig.port, rig.settings, rig.fastClock);
    JobEngine engine(again, programJobTable());
    // The loader job starts at the mark query and the erase and streams no loader lines; the flash
    // then holds the full image again.
    engine.SetJob(JobCode::SendGroupLargerFromLoader, path);
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(meter->commandTexts().mid(0, 2), QByteArrayList({kReadMark, "*FE0"}));
    EXPECT_EQ(meter->loaderLines(), 0);
    expectFlashHolds(image);
    EXPECT_EQ(meter->channelMark(), "00000000");
    EXPECT_EQ(meter->state(), sim::MeterState::Version);
}

TEST_F(PlanTransferTest, SendFailures)
{
    struct Case
    {
        const char *name;
        sim::MeterState state;
        QByteArray mark;
        int job;
        std::optional<sim::FaultRule> fault;
        bool loaderMissing;
        bool commandFileMissing;
        bool noMeter;
        int result;
        QByteArray commands; // '|'-joined; "..." stands for the loader and "*FL" lines
    };
    // Retries have "*?VE" between attempts. An unlock refused twice gives -5. The mark query and
    // the erase each get five tries, so four refusals still succeed and five give -96. Missing
    // files give -13 or -14 before any command; a loader file is not needed when starting from the
    // loader.
    const Case cases[] = {
        {"unlock refused twice", sim::MeterState::Version, "00000000", 113,
         fault(sim::FaultKind::Nak, kUnlock, 0, 2), false, false, false, -5,
         kUnlock + "|*?VE|" + kUnlock},
        // What the job streams is checked before its first command.
        {"no loader file", sim::MeterState::Version, "00000000", 113, std::nullopt, true, false,
         false, -13, ""},
        {"no loader file from boot state", sim::MeterState::Boot, "C0000000", 115, std::nullopt,
         true, false, false, -13, ""},
        {"no loader file, none needed", sim::MeterState::Loader, "C0000000", 114, std::nullopt,
         true, false, false, 0, kReadMark + "|*FE0|..."},
        {"no command file", sim::MeterState::Loader, "C0000000", 114, std::nullopt, false, true,
         false, -14, ""},
        // The mark is read with retries, each after the line is brought back into step; one that
        // cannot be read at all leaves the flash alone.
        {"mark query refused four times", sim::MeterState::Loader, "C0000000", 114,
         fault(sim::FaultKind::Nak, kReadMark, 0, 4), false, false, false, 0,
         (QByteArrayList(5, kReadMark).join("|*?VE|")) + "|*FE0|..."},
        {"mark query refused five times", sim::MeterState::Loader, "C0000000", 114,
         fault(sim::FaultKind::Nak, kReadMark, 0, 5), false, false, false, -96,
         QByteArrayList(5, kReadMark).join("|*?VE|")},
        {"mark unanswered from boot state", sim::MeterState::Boot, "C0000000", 115,
         fault(sim::FaultKind::Nak, kReadMark, 0, -1), false, false, false, -96, "*HX..."},
        {"erase refused five times", sim::MeterState::Loader, "C0000000", 114,
         fault(sim::FaultKind::Nak, "*FE", 0, 5), false, false, false, -96,
         kReadMark + "|" + QByteArrayList(5, "*FE0").join("|*?VE|")},
        {"a flash line refused", sim::MeterState::Loader, "C0000000", 114,
         fault(sim::FaultKind::Nak, "*FL", 2), false, false, false, -96, kReadMark + "|*FE0|..."},
        {"no meter on the port", sim::MeterState::Version, "00000000", 113, std::nullopt, false,
         false, true, -96, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        group.clear();
        start(44, c.state, c.mark);
        const QString path = commandFile(groupOfThree());
        if (c.fault)
            meter->addFault(*c.fault);
        if (c.loaderMissing)
            QFile::remove(QDir(rig.base()).filePath(QStringLiteral("loaderF.hex")));
        // Removing the combined file also removes the command file, since both use this one path.
        if (c.commandFileMissing)
            QFile::remove(path);
        if (c.noMeter)
            meter.reset();
        HeadlessJobContext fresh(rig.port, rig.settings, rig.fastClock);
        JobEngine engine(fresh, programJobTable());
        engine.SetJob(JobCode(c.job), path);
        EXPECT_EQ(engine.Run(), c.result);
        EXPECT_FALSE(rig.port.isOpen());
        if (meter) {
            QByteArray commands = meter->commandTexts().join('|');
            // An expectation ending in "..." pins only the commands before it; the logged text is
            // cut to that length and "..." is added back before comparing.
            if (c.commands.endsWith("..."))
                commands = commands.left(c.commands.size() - 3) + "...";
            EXPECT_EQ(commands, c.commands);
            // A failure before any erase command leaves every sector untouched.
            if (!c.commands.contains("*FE")) {
                EXPECT_TRUE(meter->erasedSectors().empty());
            }
            meter.reset();
        }
        // Rewritten after every case, because a case may have deleted it; the format matches the
        // constructor's, with CR LF after each record.
        writeAll(QDir(rig.base()).filePath(QStringLiteral("loaderF.hex")),
                 prefixed({}, loader).join("\r\n") + "\r\n");
    }
}

TEST_F(PlanTransferTest, CancelCountsOnlyWhileTheLoaderIsStreamed)
{
    // While the command file streams, in the erase and in the waits the button does nothing.
    start(44, sim::MeterState::Loader, "C0000000");
    QByteArray image;
    const QString path = commandFile(groupOfThree(), &image);
    JobEngine engine(context, programJobTable());
    int refused = 0;
    bool clicking = false;
    // The guard stops re-entry, because Cancel itself pumps. A job started in the loader streams
    // no loader, so every click in this run should be refused and the send completes.
    context.onPump = [&] {
        if (!clicking) {
            clicking = true;
            refused += engine.Cancel() ? 0 : 1;
            clicking = false;
        }
    };
    engine.SetJob(JobCode::SendGroupLargerFromLoader, path);
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_GT(refused, 10);
    expectFlashHolds(image);
}

TEST_F(PlanTransferTest, TheJobWaitsItsGaps)
{
    start(44, sim::MeterState::Version);
    const QString path = commandFile(groupOfThree());
    // Factor 1 runs the fast clock in real time, so the waits below appear in the meter's
    // timestamps.
    rig.fastClock.setFactor(1);
    ASSERT_EQ(run(113, path), 0);
    const std::vector<sim::ReceivedCommand> commands = meter->receivedCommands();
    // Time of the first command starting with the text; a command that never came fails the test
    // and gives 0.
    const auto at = [&](const QByteArray &text) {
        for (const sim::ReceivedCommand &c : commands) {
            if (c.text.startsWith(text))
                return c.atMs;
        }
        ADD_FAILURE() << text.toStdString() << " never came";
        return qint64(0);
    };
    struct Gap
    {
        QByteArray from;
        QByteArray to;
        qint64 ms;
    };
    for (const Gap &gap :
         {Gap {"*BO", "*HX", 2000}, Gap {"*RU", "*FE0", 4000}, Gap {"*IN1", kClearMark, 6000}}) {
        const qint64 waited = at(gap.to) - at(gap.from);
        // Both the job's tick and the meter's clock count whole milliseconds.
        EXPECT_GE(waited, gap.ms - 2) << gap.from.toStdString();
        // The upper margin of 600 ms allows for the time the link itself takes.
        EXPECT_LT(waited, gap.ms + 600) << gap.from.toStdString();
    }
}

// ---- Receiving ----------------------------------------------------------------------------

TEST(PlanAnswer, DecodesHeadersAndChannels)
{
    const QByteArray c21 = "*GC43323100000020202A002D10260201005004FFFF";
    EXPECT_EQ(PlanAnswer::headerLine(PlanAnswer::header(c21)), "CHANNEL6(C21,PAL,FM,5.50,45,1)");
    struct HeaderCase
    {
        const char *name;
        QByteArray answer;
        QByteArray line;
    };
    const HeaderCase headers[] = {
        {"eight characters, AM", "*GC414243444546474800002D103E0202",
         "CHANNEL6(ABCDEFGH,PAL,AM,5.74,45,1)"},
        {"blank ends the name", "*GC54445420000020200000001000000300",
         "CHANNEL6(TDT,PAL,FM,0.00,0,1)"},
        {"short answer", "*GC41", "CHANNEL6(A,PAL,FM,0.00,0,1)"},
    };
    for (const HeaderCase &c : headers)
        EXPECT_EQ(PlanAnswer::headerLine(PlanAnswer::header(c.answer)), c.line) << c.name;

    struct ChannelCase
    {
        const char *name;
        QByteArray record;
        bool smaller;
        QByteArray fields;
    };
    const ChannelCase channels[] = {
        {"CH21, larger family", "434832 31E21F0101 50FF1083DB9A", false,
         "CH21,471.25,474.00,-1.25,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO"},
        {"CH21, smaller family", "43483231E21F010150FF1083DB9A", true,
         "CH21,471.25,474.00,-1.25,8.0,ON,DIGITAL,6875,DVB,QAM16,AUTO"},
        {"12.0 MHz is taken as 8.0", "43483231E21F010178FF1083DB9A", false,
         "CH21,471.25,474.00,-1.25,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO"},
        {"9.9 MHz stays", "43483231E21F010163FF1083DB9A", false,
         "CH21,471.25,474.95,-1.25,9.9,ON,DIGITAL,6875,DVB,QAM64,AUTO"},
        {"attenuator 7, annex bits 3, modulation 5", "45352020620D000046FFEF32DB1A", false,
         "E5  ,175.25,177.50,0.50,7.0,OFF,ANALOG,6875,DVB,QAM16,60 dB"},
        {"annex B, QAM256", "41202020620D010046FF60000000", false,
         "A   ,175.25,177.50,0.00,7.0,ON,ANALOG,0,B,QAM256,AUTO"},
        {"a zero byte ends the name", "58000000620D000146FF8000003F", false,
         "X,175.25,177.50,0.00,7.0,OFF,DIGITAL,16128,C,QAM16,AUTO"},
        // Exact halves go to the even digit, as C's printf has them.
        {"128.125 MHz", "41312020700A010050FF1000DB1A", false,
         "A1  ,128.12,130.88,0.00,8.0,ON,ANALOG,6875,DVB,QAM64,AUTO"},
        {"128.625 MHz", "41322020780A010050FF1000DB1A", false,
         "A2  ,128.62,131.38,0.00,8.0,ON,ANALOG,6875,DVB,QAM64,AUTO"},
        {"a centre of 512.125 MHz", "443120204422010150FF1000DB1A", false,
         "D1  ,509.38,512.12,0.00,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO"},
    };
    for (const ChannelCase &c : channels) {
        QByteArray answer = "*GC" + c.record;
        // Spaces only group the record for reading; removed, the first two records are identical,
        // and only the family flag turns QAM64 into QAM16.
        answer.replace(" ", "");
        EXPECT_EQ(PlanAnswer::channelFields(answer, c.smaller), c.fields) << c.name;
    }
}

TEST_F(PlanTransferTest, ReceivesAPlanFileForEitherFamily)
{
    sim::SimChannel ch21;
    ch21.name = "CH21";
    ch21.analogFrequency = "471.25";
    ch21.offset = "-1.25";
    ch21.modulation = "QAM64";
    // Channel fields not set here keep the emulator's defaults, which the expected lines show as
    // 8.0, ON, DIGITAL, 6875, DVB and AUTO.
    const std::vector<sim::SimPlan> plans
        = {{"C21", "FM", "5.50", {ch21}}, {"ZERO", "AM", "6.00", {}}};
    const QByteArray banner = "#=====================================\r\n"
                              "KAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
                              "#=====================================\r\n"
                              "CHANNEL PLAN(1)\r\n";
    struct Case
    {
        int model;
        int plan;
        QByteArray body;
    };
    const Case cases[] = {
        {44, 0,
         "CHANNEL6(C21,PAL,FM,5.50,1,1)\r\nORDER(1)\r\n[CHANNELS_OFFSET]\r\n"
         "1,CH21,471.25,474.00,-1.25,8.0,ON,DIGITAL,6875,DVB,QAM64,AUTO\r\n"},
        {45, 0,
         "CHANNEL6(C21,PAL,FM,5.50,1,1)\r\nORDER(1)\r\n[CHANNELS_OFFSET]\r\n"
         "1,CH21,471.25,474.00,-1.25,8.0,ON,DIGITAL,6875,DVB,QAM16,AUTO\r\n"},
        {44, 1, "CHANNEL6(ZERO,PAL,AM,6.00,0,1)\r\nORDER(1)\r\n[CHANNELS_OFFSET]\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model * 10 + c.plan);
        start(c.model, sim::MeterState::Version, "00000000", plans);
        // The working folder is made when first needed.
        const QString path = QDir(rig.settings.TempDirectory).filePath(QStringLiteral("c21.ch6"));
        HeadlessJobContext fresh(rig.port, rig.settings, SteadyClock::instance());
        JobEngine engine(fresh, programJobTable());
        engine.SetJob(JobCode::ReceivePlan, path, c.plan);
        EXPECT_EQ(engine.Run(), 0);
        // Unlike Ch6File::save, the received channel lines end at the attenuator, with no
        // "PAL/BG".
        EXPECT_EQ(readAll(path), banner + c.body);
        EXPECT_EQ(fresh.caption(), QStringLiteral("Receiving Channel Plan..."));
        EXPECT_EQ(
            fresh.fileTexts(),
            QStringList(QStringLiteral("Receiving in File: ") + WorkFiles::shortPath(path, 30)));
        // The header query for plan n is "*?GC030" followed by n, e.g. "*?GC0300" for the first
        // plan.
        EXPECT_EQ(meter->commandTexts().first(), "*?GC030" + QByteArray::number(c.plan));
        // Position counts channels received: 1 for the plan with one channel, 0 for the empty one.
        EXPECT_EQ(fresh.progress().position(), c.plan == 0 ? 1 : 0);
        EXPECT_FALSE(rig.port.isOpen());
        meter.reset();
    }
}

TEST_F(PlanTransferTest, AFailedReceptionLeavesNoFile)
{
    struct Case
    {
        const char *name;
        sim::MeterState state;
        std::optional<sim::FaultRule> fault;
        bool noMeter;
        bool cancel;
        int result;
        QByteArray commands;
    };
    // The header gets two tries and each channel gets five, with "*?VE" between tries. A meter in
    // its loader does not answer the header. No meter gives 54, and a cancel gives -98; in no case
    // is the file left behind.
    const Case cases[] = {
        {"header refused twice", sim::MeterState::Version,
         fault(sim::FaultKind::Nak, "*?GC030", 0, 2), false, false, -96,
         "*?GC0301|*?VE|*?GC0301"},
        {"second channel refused five times", sim::MeterState::Version,
         fault(sim::FaultKind::Nak, "*?GC02", 1, 5), false, false, -96,
         "*?GC0301|*?GC020100|" + QByteArrayList(5, "*?GC020101").join("|*?VE|")},
        {"meter in its loader", sim::MeterState::Loader, std::nullopt, false, false, -96,
         "*?GC0301|*?VE|*?GC0301"},
        {"no meter on the port", sim::MeterState::Version, std::nullopt, true, false, 54, ""},
        {"cancelled", sim::MeterState::Version, std::nullopt, false, true, -98,
         "*?GC0301|*?GC020100"},
    };
    const QString path = QDir(rig.settings.TempDirectory).filePath(QStringLiteral("tdt.ch6"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        start(44, c.state);
        if (c.fault)
            meter->addFault(*c.fault);
        if (c.noMeter)
            meter.reset();
        HeadlessJobContext fresh(rig.port, rig.settings, SteadyClock::instance());
        JobEngine engine(fresh, programJobTable());
        bool clicking = false; // Cancel pumps too: one click per pump
        // The pump runs in the link's waits too: the click comes once the first channel was
        // asked for.
        if (c.cancel)
            fresh.onPump = [&] {
                // Clicks only after the first channel query was sent, and at most once per pump.
                if (!clicking && meter && meter->commandTexts().contains("*?GC020100")) {
                    clicking = true;
                    engine.Cancel();
                    clicking = false;
                }
            };
        engine.SetJob(JobCode::ReceivePlan, path, 1);
        EXPECT_EQ(engine.Run(), c.result);
        EXPECT_FALSE(QFileInfo::exists(path));
        EXPECT_FALSE(rig.port.isOpen());
        if (meter) {
            EXPECT_EQ(meter->commandTexts().join('|'), c.commands);
        }
        meter.reset();
    }

    // A file that cannot be made, or that would replace a library plan (the working folder set
    // to the library's): nothing is asked of the meter, nothing is touched.
    start(44, sim::MeterState::Version);
    const QString library = QDir(rig.settings.ChannelDirectory).filePath(QStringLiteral("tdt.ch6"));
    writeAll(library, "mine");
    const QString missingFolder = QDir(rig.base()).filePath(QStringLiteral("none/tdt.ch6"));
    // The "/." suffix makes the working-folder text differ from the library path while still
    // naming the same folder, so the job must see through it and refuse to overwrite the library
    // plan.
    const QString libraryAsWorkingFolder = rig.settings.ChannelDirectory + QStringLiteral("/.");
    for (const auto &[target, workingFolder] :
         {std::pair {missingFolder, rig.settings.TempDirectory},
          std::pair {QDir(libraryAsWorkingFolder).filePath(QStringLiteral("tdt.ch6")),
                     libraryAsWorkingFolder}}) {
        rig.settings.TempDirectory = workingFolder;
        HeadlessJobContext fresh(rig.port, rig.settings, SteadyClock::instance());
        JobEngine engine(fresh, programJobTable());
        engine.SetJob(JobCode::ReceivePlan, target, 1);
        // -18 before any command in both cases; the missing folder is not created and the library
        // file still reads "mine".
        EXPECT_EQ(engine.Run(), -18) << target.toStdString();
        EXPECT_TRUE(meter->commandTexts().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(missingFolder).path()));
    EXPECT_EQ(readAll(library), "mine");
}

} // namespace
