// The firmware upgrade: firmware files, the upgrade jobs and the steps of "Upgrade", against the
// emulated meter; and `kaviro-cli upgrade`.

#include "app/JobTable.h"
#include "firmware/FirmwareUpgrade.h"
#include "link/Clock.h"
#include "tests/support/Files.h"
#include "tests/support/IntelHex.h"
#include "tests/support/Programs.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

[[maybe_unused]] static void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QByteArray kSegment9000 = ":0200000290006C";
const QByteArray kClearing = "*5806&|*I2A800603030303030303030|*M3U438336454259706555548|"
                             "*I2A800703030303030303030";
const QByteArray kIdentify = "*?VE|*?I2A81FA0020";

// A firmware file as the meter's tools ship it: a record of the channel-plan segment 0x8000, the
// record that opens segment 0x9000 (unless left out), `records` data records of 16 bytes there
// (each byte its own value), and the end record.
QList<QByteArray> firmwareLines(int records, bool withSegment9000 = true)
{
    QList<QByteArray> lines = {hexRecord(0, 2, QByteArray::fromHex("8000")),
                               hexRecord(0x0100, 0, QByteArray(16, '\x11'))};
    if (withSegment9000)
        lines << kSegment9000;
    for (int i = 0; i < records; ++i) {
        QByteArray data;
        for (int b = 0; b < 16; ++b)
            data += char(i * 7 + b);
        lines << hexRecord(i * 16, 0, data);
    }
    lines << kEndRecord;
    return lines;
}

// What the file's data records put into the program flash: every segment but 0x8000, which is
// the channel-plan sector.
std::map<uint32_t, uint8_t> programImageOf(const QList<QByteArray> &lines)
{
    std::map<uint32_t, uint8_t> image;
    uint32_t base = 0;
    for (const QByteArray &line : lines) {
        const QByteArray bytes = QByteArray::fromHex(line.mid(1));
        const int type = uchar(bytes[3]);
        const QByteArray data = bytes.mid(4, uchar(bytes[0]));
        if (type == 2)
            base = (uchar(data[0]) << 8 | uchar(data[1])) << 4;
        if (type == 0 && base != 0x80000) {
            const uint32_t at = base + (uchar(bytes[1]) << 8 | uchar(bytes[2]));
            for (int i = 0; i < data.size(); ++i)
                image[at + i] = uint8_t(data[i]);
        }
    }
    return image;
}

// The dialog as the upgrade sees it.
struct RecordingView : UpgradeView
{
    void setNote(const QString &text) override { notes << text; }
    void enableUpgrade(bool enabled) override { buttonStates.push_back(enabled); }
    bool refillVersions() override { return filesLeft; }
    bool deleteChannelsPlan() const override { return deleteChannels; }
    bool confirmDeletePlans(int plans) override
    {
        planCounts.push_back(plans);
        return deletePlansAnswer;
    }

    QStringList notes;
    std::vector<int> planCounts; // each question before erasing the plans, with the count
    bool deletePlansAnswer = true;
    std::vector<bool> buttonStates;
    bool filesLeft = true;
    bool deleteChannels = false;
};

// A KAVIRO-12 VELTANO/S (model 40) with its loader file and a firmware file "273.k1l".
class UpgradeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.settings.ModelCode = 40;
        QDir().mkpath(rig.settings.VersionDirectory);
        writeFile(QDir(rig.base()).filePath(QStringLiteral("loadtwl.hex")), lines(loader));
        firmwarePath = QDir(rig.settings.VersionDirectory).filePath(QStringLiteral("273.k1l"));
        writeFile(firmwarePath, lines(firmware));
    }

    void startAt(sim::MeterState state,
                 const QString &model = QStringLiteral("KAVIRO-12 VELTANO/S"),
                 const QByteArray &upgradeMark = "P0000000")
    {
        sim::Scenario scenario = meterScenario(model, state);
        scenario.upgradeMark = upgradeMark;
        meter = startMeter(rig, 1, scenario);
        ASSERT_TRUE(meter);
    }

    static void writeFile(const QString &path, const QByteArray &raw)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(raw);
    }

    // Runs one job headless, as the transfer window would, with the waits shortened.
    int runJob(int code, const QString &path)
    {
        jobs.push_back(code);
        HeadlessJobContext context(rig.port, rig.settings, rig.fastClock);
        context.setDeleteChannelsPlan(deleteChannels);
        context.onPump = onPump;
        JobEngine engine(context, programJobTable());
        current = &engine;
        currentContext = &context;
        engine.SetJob(JobCode(code), path);
        const int result = engine.Run();
        current = nullptr;
        // The box as the dialog shows it after the run.
        deleteChannels = context.deleteChannelsPlan();
        return result;
    }

    int upgrade()
    {
        view.deleteChannels = deleteChannels;
        return runUpgrade(
            rig.fastContext, view, firmwarePath,
            [this](JobCode code, const QString &path) { return runJob(toInt(code), path); });
    }

    QByteArray received() const { return meter->commandTexts().join('|'); }

    const QList<QByteArray> loader = loaderRecords(8);
    const QList<QByteArray> firmware = firmwareLines(20);
    TestRig rig;
    std::unique_ptr<sim::Simulator> meter;
    QString firmwarePath;
    RecordingView view;
    std::vector<int> jobs;
    bool deleteChannels = false;
    std::function<void()> onPump;
    JobEngine *current = nullptr;
    HeadlessJobContext *currentContext = nullptr;
};

// ---- Firmware files --------------------------------------------------------------------------

TEST(FirmwareFiles, NamesLabelsAndJobs)
{
    struct Entry
    {
        int model;
        const char *file;
        const char *entry;
    };
    const Entry entries[] = {
        {40, "273.k1l", "VERSION KV12 VELTANO/S : 2.73"},
        {40, "281.k1lt", ""}, // the LT file the model's mask may also list
        {41, "190.k6l", "VERSION KV6 VELTANO/S : 1.90"},
        {41, "190.k6lt", ""},
        {42, "305.k1v", "VERSION KV12 VELTANO : 3.05"},
        {43, "305.k6v", "VERSION KV6 VELTANO : 3.05"},
        {44, "281.k1lt", "VERSION KV12 LT : 2.81"},
        {45, "2810.k6lt", "VERSION KV6 LT : 2.810"},
    };
    for (const Entry &e : entries)
        EXPECT_EQ(Firmware::versionEntry(e.model, QLatin1String(e.file)), QLatin1String(e.entry))
            << e.model << ' ' << e.file;
    EXPECT_EQ(Firmware::mask(44), QStringLiteral("*.k1lt"));
    EXPECT_TRUE(Firmware::mask(46).isEmpty());
    EXPECT_EQ(Firmware::extensionOf(QStringLiteral("2.73.k1l")), QStringLiteral("73.k1l"));
    EXPECT_EQ(Firmware::modelOfExtension(QStringLiteral("K6V")), 43);
    EXPECT_EQ(Firmware::modelOfExtension(QStringLiteral("k1")), 0);

    // Identification result -> the firmware it takes and the job that sends it.
    struct Start
    {
        int identified;
        const char *extension;
        int job;
    };
    const Start starts[] = {
        {95, "k6l", 61},   {96, "k6l", 62},   {98, "k1l", 71},   {99, "k1l", 72},
        {101, "k6v", 61},  {102, "k6v", 62},  {104, "k1v", 71},  {105, "k1v", 72},
        {107, "k1lt", 71}, {108, "k1lt", 72}, {110, "k6lt", 61}, {111, "k6lt", 62},
        {103, "", -1},     {20, "", -1},      {-96, "", -1},     {-253, "", -1},
    };
    for (const Start &s : starts) {
        EXPECT_EQ(Firmware::expectedExtension(s.identified), QLatin1String(s.extension))
            << s.identified;
        EXPECT_EQ(toInt(Firmware::jobFor(s.identified)), s.job) << s.identified;
    }
    for (int boot : {94, 97, 100, 103, 106, 109})
        EXPECT_TRUE(Firmware::isBootState(boot)) << boot;
    EXPECT_FALSE(Firmware::isBootState(98));
}

TEST(FirmwareFiles, ListedByTheModelsMaskInNameOrder)
{
    QTemporaryDir folder;
    for (const char *name : {"280.k1l", "273.K1L", "281.k1lt", "300.k1v", "readme.txt"})
        QFile(QDir(folder.path()).filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
    EXPECT_EQ(Firmware::listFiles(folder.path(), 40),
              QStringList({QStringLiteral("273.K1L"), QStringLiteral("280.k1l")}));
    EXPECT_EQ(Firmware::listFiles(folder.path(), 44), QStringList(QStringLiteral("281.k1lt")));
    EXPECT_TRUE(Firmware::listFiles(folder.path(), 41).isEmpty());
    EXPECT_TRUE(Firmware::listFiles(folder.path(), 0).isEmpty());
}

TEST(FirmwareFiles, OnlyWholeIntelHexFilesAreSent)
{
    const QByteArray data = dataRecord(0, 16);
    QByteArray badChecksum = data;
    badChecksum.back() = badChecksum.back() == '0' ? '1' : '0';
    QByteArray nonHex = data;
    nonHex[12] = 'G';
    struct Case
    {
        const char *name;
        QByteArray raw;
        int result;
    };
    const std::vector<Case> cases = {
        {"records and their end", lines({kSegment9000, data, kEndRecord}), 0},
        {"lower-case digits", lines({data.toLower(), kEndRecord}), 0},
        {"a bad checksum", lines({badChecksum, kEndRecord}), -153},
        {"a character that is no hex digit", lines({nonHex, kEndRecord}), -153},
        {"a record longer than its line", lines({data.chopped(4), kEndRecord}), -153},
        {"no colon", lines({data.mid(1), kEndRecord}), -153},
        {"an empty line", lines({data, "", kEndRecord}), -153},
        {"no end record", lines({data}), -153},
        {"a record after the end", lines({kEndRecord, data}), -153},
        {"a line the streamer stops at", lines({dataRecord(0, 40), kEndRecord}), -153},
        {"a last line without its line feed", data + "\r\n" + kEndRecord, -153},
        {"empty", "", -153},
    };
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("f.k1l"));
    const auto check = [&](const QByteArray &raw, bool deleteChannels) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(raw);
        file.close();
        return Firmware::checkFile(path, deleteChannels);
    };
    for (const Case &c : cases)
        EXPECT_EQ(check(c.raw, true), c.result) << c.name;
    EXPECT_EQ(Firmware::checkFile(path + QStringLiteral("x"), true), -15);

    // The program sectors are erased in either mode: what is sent must write some of them. With
    // the channel plans kept, that is from the 0x9000 segment on; segment 0x8000 is theirs.
    const QByteArray planSegment = hexRecord(0, 2, QByteArray::fromHex("8000"));
    const QByteArray planSector = hexRecord(0, 4, QByteArray::fromHex("0008"));
    struct Mode
    {
        const char *name;
        QList<QByteArray> lines;
        int plansKept;
        int plansDeleted;
    };
    const std::vector<Mode> modes = {
        {"program after the 0x9000 record",
         {planSegment, data, kSegment9000, data, kEndRecord},
         0,
         0},
        {"program in segment 0, no 0x9000 record", {data, kEndRecord}, -153, 0},
        {"program before the 0x9000 record only", {data, kSegment9000, kEndRecord}, -153, 0},
        {"channel plans only", {planSegment, data, kEndRecord}, -153, -153},
        {"channel plans by linear address",
         {kSegment9000, planSector, data, kEndRecord},
         -153,
         -153},
    };
    for (const Mode &m : modes) {
        EXPECT_EQ(check(lines(m.lines), false), m.plansKept) << m.name;
        EXPECT_EQ(check(lines(m.lines), true), m.plansDeleted) << m.name;
    }
}

// ---- The upgrade jobs ------------------------------------------------------------------------

TEST_F(UpgradeTest, FromTheMainProgram)
{
    startAt(sim::MeterState::Version, QStringLiteral("KAVIRO-12 VELTANO/S"), "00000000");
    const std::vector<sim::SimPlan> plans = meter->plans();
    EXPECT_EQ(upgrade(), -91);

    EXPECT_EQ(jobs, std::vector<int>({72}));
    EXPECT_EQ(received(),
              kIdentify + "|*5806&|*M9J495041686172226874926|*BO|"
                  + prefixed("*HX", loader).join('|') + "|*RU|*FE6|*FE5|*FE4|*FE3|*FE2|*FE1|"
                  + prefixed("*FL", firmware.mid(2)).join('|') + "|*IN1|" + kClearing + "|"
                  + kIdentify);
    // Asked again after the restart, the meter says in words that the new program runs.
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList(QStringLiteral("End Update Process (-91)\nThe KAVIRO-12 VELTANO/S "
                                         "runs its new program, version 2.80.")));
    EXPECT_EQ(view.notes,
              QStringList({QStringLiteral("Checking Device Version"),
                           QStringLiteral("Status : Sending Firmware"),
                           QStringLiteral("Status : Ready")}));
    EXPECT_EQ(view.buttonStates, std::vector<bool>({false, true}));

    // The new program runs, the channel plans stayed, the marks are clear.
    EXPECT_EQ(meter->state(), sim::MeterState::Version);
    EXPECT_EQ(meter->firmwareImage(), programImageOf(firmware));
    EXPECT_EQ(meter->plans().size(), plans.size());
    EXPECT_EQ(meter->upgradeMark(), "00000000");
    EXPECT_EQ(meter->channelMark(), "00000000");
    EXPECT_EQ(meter->otherMark(), "00000000");
    EXPECT_FALSE(rig.port.isOpen());
    // The upgrade log: its date line and one line a command.
    EXPECT_EQ(QFileInfo(rig.port.LogPath()).fileName(), QStringLiteral("updt00.log"));
    QFile log(rig.port.LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // (The identification before and after is not the job's.)
    EXPECT_EQ(log.readAll().count('\n'), 1 + received().count('|') + 1 - 4);
}

TEST_F(UpgradeTest, DeleteChannelsPlanDecidesSectorZeroAndTheLinesSent)
{
    struct Case
    {
        const char *name;
        bool ticked;
        QList<QByteArray> file;
        std::vector<int> erased;
        QList<QByteArray> sent;
        int result;
        bool plansKept;
    };
    const std::vector<Case> cases = {
        {"box clear", false, firmware, {6, 5, 4, 3, 2, 1}, firmware.mid(2), 0, true},
        {"box ticked", true, firmware, {0, 6, 5, 4, 3, 2, 1}, firmware, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startAt(sim::MeterState::Loader);
        writeFile(firmwarePath, lines(c.file));
        deleteChannels = c.ticked;
        const int plans = meter->planCount();
        EXPECT_EQ(runJob(71, firmwarePath), c.result);
        const QByteArray streamed = c.sent.isEmpty() ? "" : prefixed("*FL", c.sent).join('|') + "|";
        QByteArray erases;
        for (int sector : c.erased)
            erases += "*FE" + QByteArray::number(sector) + "|";
        EXPECT_EQ(received(),
                  "*?I2A80070001|" + erases + streamed + "*IN1|*5806&"
                      + (c.result == 0 ? kClearing.mid(6) : ""));
        EXPECT_EQ(meter->erasedSectors(), c.erased);
        // The count the command line announces is the streamer's own.
        EXPECT_EQ(Firmware::linesSent(firmwarePath, c.ticked), c.sent.size());
        EXPECT_EQ(meter->planCount(), c.plansKept ? plans : 0);
        // The box stays as the user left it: a second upgrade keeps the plans as well.
        EXPECT_EQ(deleteChannels, c.ticked);
        meter.reset();
    }
}

TEST_F(UpgradeTest, FromBootStateWithTheLoaderOfTheModel)
{
    // 60 runs as 70: the loader is the model's, whichever family the code names.
    writeFile(QDir(rig.base()).filePath(QStringLiteral("loaderF.hex")), lines(loaderRecords(3)));
    struct Case
    {
        int code;
        const char *model;
        int modelCode;
        QList<QByteArray> loader;
    };
    const std::vector<Case> cases = {
        {70, "KAVIRO-12 VELTANO/S", 40, loader},
        {60, "KAVIRO-12 LT", 44, loaderRecords(3)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        startAt(sim::MeterState::Boot, QLatin1String(c.model));
        rig.settings.ModelCode = c.modelCode;
        deleteChannels = false;
        EXPECT_EQ(runJob(c.code, firmwarePath), 0);
        EXPECT_EQ(received(),
                  prefixed("*HX", c.loader).join('|')
                      + "|*RU|*?I2A80070001|*FE6|*FE5|*FE4|*FE3|*FE2|*FE1|"
                      + prefixed("*FL", firmware.mid(2)).join('|') + "|*IN1|" + kClearing);
        meter.reset();
    }
    // Without a port the job sends nothing and says so at once.
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_EQ(runJob(72, firmwarePath), -87);
    EXPECT_LT(elapsed.elapsed(), 1000);
    EXPECT_FALSE(rig.port.isOpen());
}

TEST_F(UpgradeTest, ALoaderWithoutTheUpgradeMarkIsSentToBoot)
{
    startAt(sim::MeterState::Loader, QStringLiteral("KAVIRO-12 VELTANO/S"), "00000000");
    EXPECT_EQ(runJob(71, firmwarePath), -94);
    EXPECT_EQ(received(), "*?I2A80070001|*BO");
    EXPECT_EQ(meter->state(), sim::MeterState::Boot);
    EXPECT_TRUE(meter->erasedSectors().empty());
}

TEST_F(UpgradeTest, AnUpgradeMarkThatCannotBeReadStopsBeforeTheErase)
{
    // The query is retried; a mark that never comes proves nothing, and the program stays.
    for (int refusals : {4, 5}) {
        SCOPED_TRACE(refusals);
        startAt(sim::MeterState::Loader);
        sim::FaultRule rule = fault(sim::FaultKind::Nak, "*?I2A80070001", 0);
        rule.times = refusals;
        meter->addFault(rule);
        // Each retry goes after the line is brought back into step.
        const QByteArray queries = QByteArrayList(5, "*?I2A80070001").join("|*?VE|");
        if (refusals == 5) {
            EXPECT_EQ(runJob(71, firmwarePath), -96);
            EXPECT_EQ(received(), queries);
            EXPECT_TRUE(meter->erasedSectors().empty());
            EXPECT_EQ(meter->state(), sim::MeterState::Loader);
            EXPECT_EQ(meter->upgradeMark(), "P0000000");
        } else {
            EXPECT_EQ(runJob(71, firmwarePath), 0);
            EXPECT_TRUE(received().startsWith(queries + "|*FE6|"));
        }
        meter.reset();
    }
}

TEST_F(UpgradeTest, NothingIsSentForAFileThatCannotBeSentWhole)
{
    startAt(sim::MeterState::Version);
    struct Case
    {
        const char *name;
        QByteArray raw; // empty: no file
        QString loader; // the loader file left in place
        int job;
        int result;
    };
    const std::vector<Case> cases = {
        {"a bad record", lines({dataRecord(0, 16).left(20), kEndRecord}),
         QStringLiteral("loadtwl.hex"), 72, -153},
        {"no firmware file", "", QStringLiteral("loadtwl.hex"), 72, -15},
        // With the channel plans kept not one line of it would be sent, yet the program sectors
        // would be erased and the meter restarted without a program.
        {"no 0x9000 record", lines(firmwareLines(4, false)), QStringLiteral("loadtwl.hex"), 71,
         -153},
        // From the main program the meter would be sent to boot state before the loader is read.
        {"no loader", lines(firmware), QStringLiteral("loaderF.hex"), 72, -13},
    };
    for (const Case &c : cases) {
        meter->clearReceived();
        QFile::remove(firmwarePath);
        if (!c.raw.isEmpty())
            writeFile(firmwarePath, c.raw);
        QFile::rename(QDir(rig.base()).filePath(QStringLiteral("loadtwl.hex")),
                      QDir(rig.base()).filePath(c.loader));
        EXPECT_EQ(runJob(c.job, firmwarePath), c.result) << c.name;
        EXPECT_EQ(received(), "") << c.name;
        QFile::rename(QDir(rig.base()).filePath(c.loader),
                      QDir(rig.base()).filePath(QStringLiteral("loadtwl.hex")));
    }
    meter->clearReceived();
    // "Upgrade" says so before it identifies the meter.
    writeFile(firmwarePath, lines({kEndRecord, kEndRecord}));
    EXPECT_EQ(upgrade(), -153);
    writeFile(firmwarePath, lines(firmwareLines(4, false)));
    EXPECT_EQ(upgrade(), -153);
    QFile::remove(firmwarePath);
    EXPECT_EQ(upgrade(), -88);
    EXPECT_EQ(received(), "");
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList({QStringLiteral("Incorrect Format File (-153)"),
                           QStringLiteral("Incorrect Format File (-153)"),
                           QStringLiteral("Error : Unable To Open File (-88)")}));
}

TEST_F(UpgradeTest, CancelBreaksTheFirmwareStreamingOnly)
{
    // Clicked on the fifth pump of the firmware streaming (after the two skipped lines and three
    // sent ones), or on every pump after a sector was erased.
    struct Case
    {
        const char *name;
        bool whileStreaming;
        int result;
        QByteArray afterErasing;
    };
    const std::vector<Case> cases = {
        {"while the firmware is sent", true, -98,
         prefixed("*FL", firmware.mid(2, 3)).join('|') + "|*RS"},
        {"while sectors erase", false, 0,
         prefixed("*FL", firmware.mid(2)).join('|') + "|*IN1|" + kClearing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startAt(sim::MeterState::Loader);
        deleteChannels = false;
        int streamingPumps = 0;
        int reached = 0;
        bool clicking = false;
        onPump = [&] {
            if (clicking || !current)
                return;
            const JobState &state = currentContext->state();
            const QString step
                = currentContext->fileTexts().value(currentContext->fileTexts().size() - 1);
            const bool click = c.whileStreaming ? state.streaming && ++streamingPumps == 5
                                                : step.startsWith(QLatin1String("Erased Sector"));
            if (click) {
                clicking = true;
                reached += current->Cancel() ? 1 : 0;
                clicking = false;
            }
        };
        EXPECT_EQ(runJob(71, firmwarePath), c.result);
        EXPECT_EQ(reached, c.whileStreaming ? 1 : 0);
        EXPECT_EQ(received(), "*?I2A80070001|*FE6|*FE5|*FE4|*FE3|*FE2|*FE1|" + c.afterErasing);
        meter.reset();
    }
}

TEST_F(UpgradeTest, AHangUpMidStreamIsCompletedFromTheLoader)
{
    startAt(sim::MeterState::Version);
    meter->addFault(fault(sim::FaultKind::HangUp, "*FL", 6));
    EXPECT_EQ(upgrade(), -96);
    EXPECT_TRUE(meter->hungUp());
    EXPECT_EQ(jobs, std::vector<int>({72}));
    EXPECT_FALSE(received().contains("*IN1"));

    // The cable back in: the meter waits in its loader with the upgrade mark set.
    meter->stop();
    meter->clearFaults();
    meter->clearReceived();
    ASSERT_TRUE(meter->start(comLinkPath(rig.portsDir(), 1)));
    ASSERT_EQ(meter->state(), sim::MeterState::Loader);
    const int plans = meter->planCount();
    EXPECT_EQ(upgrade(), -91);
    EXPECT_EQ(jobs, std::vector<int>({72, 71}));
    // "Delete Channels Plan" is still clear: the channel plans stay.
    EXPECT_TRUE(received().startsWith(kIdentify + "|*M9J495041686172226874926|*?I2A80070001|*FE6|"));
    EXPECT_TRUE(received().contains(prefixed("*FL", firmware.mid(2)).join('|')));
    EXPECT_FALSE(received().contains("*FE0"));
    EXPECT_EQ(meter->planCount(), plans);
    EXPECT_EQ(meter->state(), sim::MeterState::Version);
    EXPECT_EQ(meter->firmwareImage(), programImageOf(firmware));
    EXPECT_EQ(meter->upgradeMark(), "00000000");
}

// ---- "Upgrade" -------------------------------------------------------------------------------

TEST_F(UpgradeTest, FromBootStateTheLoaderGoesFirst)
{
    startAt(sim::MeterState::Boot);
    EXPECT_EQ(upgrade(), -91);
    EXPECT_EQ(jobs, std::vector<int>({120, 71}));
    EXPECT_EQ(received(),
              "*?VE|" + prefixed("*HX", loader).join('|') + "|*RU|" + kIdentify
                  + "|*M9J495041686172226874926|*?I2A80070001|*FE6|*FE5|*FE4|*FE3|*FE2|*FE1|"
                  + prefixed("*FL", firmware.mid(2)).join('|') + "|*IN1|" + kClearing + "|"
                  + kIdentify);
    EXPECT_EQ(meter->state(), sim::MeterState::Version);
}

TEST_F(UpgradeTest, AnInterruptedUpgradeIsFinishedFromBootOrLoaderState)
{
    // Meters an upgrade broken off at some step left without a running program, the upgrade
    // mark set or not: each takes the upgrade again from the dialog.
    struct Case
    {
        const char *name;
        sim::MeterState state;
        QByteArray mark;
        std::vector<int> jobs;
    };
    const std::vector<Case> cases = {
        {"boot, mark cleared", sim::MeterState::Boot, "00000000", {120, 71}},
        {"boot, mark set", sim::MeterState::Boot, "P0000000", {120, 71}},
        {"loader, mark cleared", sim::MeterState::Loader, "00000000", {71}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        startAt(c.state, QStringLiteral("KAVIRO-12 VELTANO/S"), c.mark);
        meter->setHasMainProgram(false);
        jobs.clear();
        rig.interaction.messages.clear();
        view = RecordingView();
        EXPECT_EQ(upgrade(), -91);
        EXPECT_EQ(jobs, c.jobs);
        EXPECT_EQ(meter->state(), sim::MeterState::Version);
        EXPECT_EQ(meter->firmwareImage(), programImageOf(firmware));
        EXPECT_EQ(meter->upgradeMark(), "00000000");
        EXPECT_TRUE(view.notes.contains(QStringLiteral("Status : Finishing an interrupted upgrade")));
        EXPECT_EQ(rig.interaction.messageTexts(),
                  QStringList(QStringLiteral(
                      "End Update Process (-91)\nThe meter was waiting in its loader, as an "
                      "interrupted upgrade leaves it; the upgrade is now finished.\nThe "
                      "KAVIRO-12 VELTANO/S runs its new program, version 2.80.")));
        meter.reset();
    }
}

TEST_F(UpgradeTest, DeletingTheChannelPlansAsksFirst)
{
    startAt(sim::MeterState::Version, QStringLiteral("KAVIRO-12 VELTANO/S"), "00000000");
    const int plans = meter->planCount();
    ASSERT_GT(plans, 0);
    deleteChannels = true;

    // Declined: the identification and the count are all the meter heard.
    view.deletePlansAnswer = false;
    EXPECT_EQ(upgrade(), -98);
    EXPECT_EQ(view.planCounts, std::vector<int>({plans}));
    EXPECT_EQ(received(), kIdentify + "|*?GC00");
    EXPECT_TRUE(jobs.empty());
    EXPECT_TRUE(rig.interaction.messages.empty());
    EXPECT_EQ(view.notes.last(), QStringLiteral("Status : Ready"));
    EXPECT_EQ(meter->planCount(), plans);

    // Accepted: sector 0 goes with the program.
    meter->clearReceived();
    view.deletePlansAnswer = true;
    EXPECT_EQ(upgrade(), -91);
    EXPECT_TRUE(received().contains("*FE0|"));
    EXPECT_EQ(meter->planCount(), 0);

    // A meter without its program cannot tell how many: the question says so with -1.
    meter->clearReceived();
    view = RecordingView();
    view.deletePlansAnswer = false;
    meter->setState(sim::MeterState::Loader);
    EXPECT_EQ(upgrade(), -98);
    EXPECT_EQ(view.planCounts, std::vector<int>({-1}));
    EXPECT_EQ(received(), kIdentify);
}

TEST_F(UpgradeTest, AFileOfAnotherModelIsRefused)
{
    // A KAVIRO-12/VELTANO running its program takes ".k1v" files, not this ".k1l".
    startAt(sim::MeterState::Version, QStringLiteral("KAVIRO-12/VELTANO"));
    for (bool filesLeft : {true, false}) {
        view = RecordingView();
        view.filesLeft = filesLeft;
        EXPECT_EQ(upgrade(), filesLeft ? -252 : -99);
        EXPECT_EQ(view.notes.last(),
                  filesLeft ? QStringLiteral("Status : Ready")
                            : QStringLiteral("Status : Error : No Upgrade Files (-99)"));
        EXPECT_EQ(view.buttonStates, std::vector<bool>({false, true}));
    }
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(received(), kIdentify + "|" + kIdentify);
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList({QStringLiteral("Incorrect selection of equipment (-252)"),
                           QStringLiteral("Error : No Upgrade Files (-99)")}));
}

TEST_F(UpgradeTest, NoMeterNoUpgrade)
{
    // Nothing on the port: the identification fails and no job runs.
    EXPECT_EQ(upgrade(), -96);
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(view.notes.last(), QStringLiteral("Communication Error"));
    EXPECT_EQ(view.buttonStates, std::vector<bool>({false, true}));
    EXPECT_EQ(rig.interaction.messageTexts(),
              QStringList(QStringLiteral("Communication Error (-96)")));
}

// ---- kaviro-cli upgrade ----------------------------------------------------------------------

// The one run with the waits at their length: the command line has no way to shorten them.
TEST_F(UpgradeTest, CommandLine)
{
    startAt(sim::MeterState::Version, QStringLiteral("KAVIRO-12 VELTANO/S"), "00000000");
    QProcess cli;
    cli.setWorkingDirectory(rig.base());
    cli.setProcessChannelMode(QProcess::MergedChannels);
    const auto run = [&](const QStringList &args) {
        cli.start(cliProgram(), QStringList(QStringLiteral("upgrade")) + args);
        EXPECT_TRUE(cli.waitForFinished(120000));
        return QString::fromLatin1(cli.readAll());
    };
    const QStringList link = {QStringLiteral("--port"), QStringLiteral("1")};

    // Without --yes it says what it would do.
    EXPECT_EQ(
        run(QStringList(firmwarePath) + link + QStringList(QStringLiteral("--delete-channels"))),
        QStringLiteral("Would upgrade the meter on COM1 (19200 baud) to VERSION KV12 "
                       "VELTANO/S : 2.73: erase its channel plans and its program, send %1 "
                       "lines of %2 and restart it.\nNothing sent; add --yes to upgrade.\n")
            .arg(firmware.size())
            .arg(firmwarePath));
    EXPECT_EQ(cli.exitCode(), 0);
    // Files no meter of this model takes, and usage.
    const QString otherModel = QDir(rig.base()).filePath(QStringLiteral("305.k1v"));
    writeFile(otherModel, lines(firmware));
    const QString broken = QDir(rig.base()).filePath(QStringLiteral("274.k1l"));
    writeFile(broken, lines({kEndRecord}).chopped(3));
    struct Refusal
    {
        QStringList args;
        std::string output;
    };
    const std::vector<Refusal> refusals = {
        {{QStringLiteral("notes.txt"), QStringLiteral("--yes")},
         "kaviro-cli: the firmware file notes.txt does not exist\n"
         "Incorrect selection of equipment (-252)\n"},
        {{broken, QStringLiteral("--yes")},
         "kaviro-cli: " + broken.toStdString()
             + " is not a firmware file the meter takes\n"
               "Incorrect Format File (-153)\n"},
        {{otherModel, QStringLiteral("--yes")},
         "Checking Device Version\nIncorrect selection of "
         "equipment (-252)\nStatus : Ready\n"},
        {{firmwarePath, QStringLiteral("--port")}, ""},
    };
    for (const Refusal &r : refusals) {
        const QString output = run(r.args + link);
        if (!r.output.empty())
            EXPECT_EQ(output.toStdString(), r.output) << r.args.join(' ').toStdString();
        else
            EXPECT_TRUE(output.startsWith(QStringLiteral("usage:"))) << output.toStdString();
        EXPECT_EQ(cli.exitCode(), 1);
    }
    EXPECT_EQ(received(), kIdentify);

    meter->clearReceived();
    const QString output = run(QStringList({firmwarePath, QStringLiteral("--yes")}) + link);
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_TRUE(
        output.endsWith(QStringLiteral("  Loading Main Program...\nEnd Update Process (-91)\n"
                                       "The KAVIRO-12 VELTANO/S runs its new program, version "
                                       "2.80.\nStatus : Ready\n")))
        << output.toStdString();
    // The job's caption as the send-group command prints its own.
    EXPECT_TRUE(output.contains(QStringLiteral("Status : Sending Firmware\nUpgrade Firmware...\n")))
        << output.toStdString();
    EXPECT_EQ(meter->firmwareImage(), programImageOf(firmware));
    EXPECT_EQ(meter->upgradeMark(), "00000000");

    // The waits: 2 s after "*BO", 4 s before the loader, 5 s after "*RU" and after "*IN1".
    const std::vector<sim::ReceivedCommand> commands = meter->receivedCommands();
    const auto at = [&](const QByteArray &prefix) {
        for (const sim::ReceivedCommand &command : commands) {
            if (command.text.startsWith(prefix))
                return command.atMs;
        }
        return qint64(-1);
    };
    const auto lastAt = [&](const QByteArray &prefix) {
        qint64 last = -1;
        for (const sim::ReceivedCommand &command : commands) {
            if (command.text.startsWith(prefix))
                last = command.atMs;
        }
        return last;
    };
    // Both the job's tick and the meter's clock count whole milliseconds.
    EXPECT_GE(at("*HX") - at("*BO"), 6000 - 2);
    EXPECT_LT(at("*HX") - at("*BO"), 7500);
    EXPECT_GE(at("*FE") - at("*RU"), 5000 - 2);
    EXPECT_LT(at("*FE") - at("*RU"), 6500);
    EXPECT_GE(lastAt("*5806&") - at("*IN1"), 5000 - 2);
    EXPECT_LT(lastAt("*5806&") - at("*IN1"), 6500);
}

} // namespace
