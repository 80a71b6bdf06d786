// The transfer job engine, the shared job steps and job 120, against the emulated meter.

#include "app/JobTable.h"
#include "link/Clock.h"
#include "link/WorkFiles.h"
#include "tests/support/IntelHex.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"
#include "transfer/JobSteps.h"
#include "transfer/Jobs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

namespace {

// The meter refuses the `times` commands beginning with `command` that follow the first `skip`.
sim::FaultRule refuse(const QByteArray &command, int skip, int times)
{
    sim::FaultRule rule;
    rule.kind = sim::FaultKind::Nak;
    rule.commands = {command};
    rule.skip = skip;
    rule.times = times;
    return rule;
}

class JobTest : public ::testing::Test
{
protected:
    // The emulation starts in whatever state the test needs. Every call in this file uses the
    // default model.
    void startAt(sim::MeterState state, const QString &model = QStringLiteral("KAVIRO-12 LT"))
    {
        meter = startMeter(rig, 1, meterScenario(model, state));
        ASSERT_TRUE(meter);
    }

    QString writeFile(const QString &name, const QByteArray &raw)
    {
        // The QFile closes when it goes out of scope at return, so the bytes are on disk before
        // the caller uses the path.
        const QString path = QDir(rig.base()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(raw);
        return path;
    }
    // Lines as the tools write them, CR LF.
    QString writeLines(const QString &name, const QList<QByteArray> &lines)
    {
        QByteArray raw;
        for (const QByteArray &line : lines)
            raw += line + "\r\n";
        return writeFile(name, raw);
    }

    // Returns the commands the emulated meter got, as text and in order. clearReceived empties the
    // list.
    QByteArrayList received() const { return meter->commandTexts(); }

    // Runs `job` as the job of `code` in the engine, as the window's timer would.
    int runAs(JobCode code, JobFunction job)
    {
        // A refused code would leave Run with no job, which gives -98, so the refusal is reported
        // here instead.
        EXPECT_TRUE(engine.SetJob(code, QString()));
        return engine.Run(job);
    }

    TestRig rig;
    std::unique_ptr<sim::Simulator> meter;
    // The members are built in declaration order. The context takes the rig's port, settings and
    // clock, and the engine takes the context, so rig must come first.
    HeadlessJobContext context {rig.port, rig.settings, rig.fastClock};
    JobEngine engine {context, programJobTable()};
};

// ---- The engine ---------------------------------------------------------------------------

TEST_F(JobTest, SetJobAcceptsTheJobCodesOnly)
{
    // One row per code, each with its function and caption; the numbers beside them are taken by
    // none.
    std::set<int> codes;
    // For each row of the program's table: a unique code, accepted by the engine, with a function
    // and a caption for parameter 0.
    for (const JobEntry &entry : programJobTable()) {
        const int code = toInt(entry.code);
        EXPECT_TRUE(codes.insert(code).second) << "two rows for " << code;
        EXPECT_TRUE(engine.isAccepted(entry.code)) << code;
        EXPECT_NE(entry.run, nullptr) << code;
        EXPECT_FALSE(engine.caption(entry.code, 0).isEmpty()) << code;
    }
    // None is never a row, and it is the code stored while no job is set.
    EXPECT_FALSE(codes.contains(toInt(JobCode::None)));
    // Sample codes the table lacks, -1 and 0 among them, are all refused.
    for (int code : {-1, 0, 37, 42, 44, 59, 63, 69, 73, 109, 116, 119, 121})
        EXPECT_FALSE(engine.isAccepted(JobCode(code))) << code;

    EXPECT_EQ(context.state().code, JobCode::None);
    EXPECT_EQ(rig.port.FlowMode(), PortSerie::kFlowWatchXonXoff);
    // A refused code stores nothing but the parameter.
    EXPECT_FALSE(engine.SetJob(JobCode(42), QStringLiteral("a.log"), 7));
    EXPECT_EQ(context.state().code, JobCode::None);
    EXPECT_TRUE(context.state().path.isEmpty());
    EXPECT_EQ(context.state().parameter, 7);
    // An accepted code stores the code, the path and the parameter together.
    EXPECT_TRUE(engine.SetJob(JobCode::ReceiveLogger, QStringLiteral("b.log"), 12));
    EXPECT_EQ(context.state().code, JobCode::ReceiveLogger);
    EXPECT_EQ(context.state().path, QStringLiteral("b.log"));
    EXPECT_EQ(context.state().parameter, 12);
}

TEST_F(JobTest, AJobThatNeverRanIsNotDone)
{
    // -98 is the result before any job has run. It is also what Run gives with no job set, or
    // after a refused code.
    EXPECT_EQ(engine.JobResult(), -98);
    EXPECT_EQ(engine.Run(), -98); // no job set
    // With no job set, there is nothing for Cancel to take.
    EXPECT_FALSE(engine.Cancel());

    JobEngine refused(context, programJobTable());
    refused.SetJob(JobCode(999), QString());
    EXPECT_EQ(refused.Run(), -98);

    // A job runs once, however often the timer would fire.
    JobEngine once(context, programJobTable());
    // runs is static so the capture-less lambdas can count with it. It is reset because a static
    // keeps its value if the test runs again.
    static int runs = 0;
    runs = 0;
    once.SetJob(JobCode::ReceiveLoggerIndex, QString());
    // The comma operator counts the call and then returns 0 as the job's result.
    EXPECT_EQ(once.Run([](JobContext &) { return ++runs, 0; }), 0);
    // The second Run gives 0 again without calling its function, so runs stays 1.
    EXPECT_EQ(once.Run([](JobContext &) { return ++runs, 0; }), 0);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(once.busy());
}

TEST_F(JobTest, TheEngineRunsTheTableItIsGiven)
{
    // A table of one job, which stops for Cancel only while it streams.
    static bool streamed = false;
    static const JobEntry kOwn[] = {
        {JobCode::SendLoader,
         [](JobContext &job) {
             // The job reports streaming as the flag says and pumps once. That pump is where the
             // onPump hook below clicks Cancel.
             job.state().streaming = streamed;
             job.pump();
             return job.state().status;
         },
         JobEngine::CancelRule::WhileStreaming, "Own", "Own job %1"},
    };
    JobEngine own(context, kOwn);
    // %1 in the row's caption is replaced by the parameter.
    EXPECT_EQ(own.caption(JobCode::SendLoader, 3), QStringLiteral("Own job 3"));
    // A code outside the given table gets no caption and is refused.
    EXPECT_TRUE(own.caption(JobCode::ReceivePlan, 0).isEmpty());
    EXPECT_FALSE(own.SetJob(JobCode::ReceivePlan, QString()));
    EXPECT_TRUE(own.SetJob(JobCode::SendLoader, QString()));

    // Cancel is taken as the table's row says.
    for (bool streaming : {false, true}) {
        streamed = streaming;
        // A fresh engine is made for each pass, since an engine runs its job only once.
        JobEngine again(context, kOwn);
        again.SetJob(JobCode::SendLoader, QString());
        bool clicked = false;
        bool taken = false;
        // The hook fires on the job's pump, and clicked limits it to a single Cancel.
        context.onPump = [&] {
            if (!clicked) {
                clicked = true;
                taken = again.Cancel();
            }
        };
        // While streaming, Cancel is taken and Run gives -98. Otherwise Cancel is refused and the
        // job's status 0 comes back.
        EXPECT_EQ(again.Run(), streaming ? -98 : 0) << streaming;
        EXPECT_EQ(taken, streaming);
    }
    // The hook still refers to locals of the finished loop, so it is cleared before anything pumps
    // again.
    context.onPump = {};
}

TEST_F(JobTest, QueryWithRetryTriesFiveTimes)
{
    startAt(sim::MeterState::Version);
    ASSERT_EQ(rig.port.OpenActive(), 0);
    // With four refusals, the fifth try succeeds. With five, every try is used up and the result
    // is -96. Either way exactly five *?VE go out.
    for (auto [refusals, result] : {std::pair {4, 0}, std::pair {5, -96}}) {
        // Faults and the record of received commands are cleared, so each pass counts only its
        // own.
        meter->clearFaults();
        meter->clearReceived();
        meter->addFault(refuse("*?VE", 0, refusals));
        QByteArray answer;
        EXPECT_EQ(QueryWithRetry(context, "*?VE", &answer), result) << refusals;
        EXPECT_EQ(received().count("*?VE"), 5) << refusals;
        if (result == 0) {
            EXPECT_TRUE(answer.startsWith("*VEVERSION")) << refusals;
        }
    }
    rig.port.Close();
}

TEST_F(JobTest, QueryWithRetryTakesNoLateAnswerForTheNextQuery)
{
    startAt(sim::MeterState::Version);
    rig.port.SetTimeout(300); // the rules, not the real time-outs, are under test here
    // The first answer to *?GC00 is delayed (400) past the port's time-out of 300. The first try
    // therefore times out, and its answer arrives late.
    meter->addFault({sim::FaultKind::Delay, {"*?GC00"}, 0, 1, 400, {}});
    ASSERT_EQ(rig.port.OpenActive(), 0);
    QByteArray answer;
    // The retried query still gets its own answer, *GC02.
    EXPECT_EQ(QueryWithRetry(context, "*?GC00", &answer), 0);
    EXPECT_EQ(answer, "*GC02");
    // The next query is not handed the late *GC00 answer either.
    EXPECT_EQ(QueryWithRetry(context, "*?VE", &answer), 0);
    EXPECT_EQ(answer, "*VEVERSION 2.80");
    // The retry goes after the line is back in step: the late answer went with the resync.
    EXPECT_EQ(received().join('|'), "*?GC00|*?VE|*?GC00|*?VE");
    rig.port.Close();
}

// ---- Estimating and streaming -------------------------------------------------------------

TEST_F(JobTest, EstimateLines)
{
    struct Case
    {
        const char *name;
        int bytes; // -1: no file
        int divisor;
        int lines;
    };
    // The estimate is bytes divided by the divisor, plus one: 4400 / 44 + 1 = 101 and 470 / 47 + 1
    // = 11. An empty or missing file gives 1.
    const std::vector<Case> cases = {
        {"loader of 4400 bytes", 4400, 44, 101},
        {"command file of 470 bytes", 470, 47, 11},
        {"empty file", 0, 44, 1},
        {"missing file", -1, 44, 1},
    };
    for (const Case &c : cases) {
        // The case name doubles as the file name. The missing case writes no file.
        const QString path = QDir(rig.base()).filePath(QString::fromLatin1(c.name));
        if (c.bytes >= 0)
            writeFile(QString::fromLatin1(c.name), QByteArray(c.bytes, 'x'));
        EXPECT_EQ(EstimateLines(path, c.divisor), c.lines) << c.name;
    }
}

TEST_F(JobTest, StreamFileSendsEachLineWithoutItsLastCharacter)
{
    startAt(sim::MeterState::Boot);
    const QByteArray longest = dataRecord(0x0100, 34); // 79 characters: its line feed is the 80th
    // This is ':' followed by 80 zeros, cut to 80 characters: a line of 80 with no room left for
    // its line feed.
    const QByteArray tooLong = QByteArray(80, '0').prepend(':').left(80);
    struct Case
    {
        const char *name;
        QByteArray raw;
        QList<QByteArray> sent; // after "*HX"
    };
    const std::vector<Case> cases = {
        {"CR LF lines go without their line end",
         dataRecord(0, 16) + "\r\n" + kEndRecord + "\r\n",
         {dataRecord(0, 16), kEndRecord}},
        {"no stale bytes after a long line",
         longest + "\r\n" + kEndRecord + "\r\n",
         {longest, kEndRecord}},
        {"a line feed past the 80th character ends the file",
         dataRecord(0, 16) + "\n" + tooLong + "\n" + kEndRecord + "\n",
         {dataRecord(0, 16)}},
        {"80 characters without a line feed end the file",
         dataRecord(0, 16) + "\n" + tooLong,
         {dataRecord(0, 16)}},
        {"a last line without a line feed loses its last character",
         dataRecord(0, 16) + "\n" + kEndRecord,
         {dataRecord(0, 16), kEndRecord.chopped(1)}},
    };
    ASSERT_EQ(rig.port.OpenActive(), 0);
    for (const Case &c : cases) {
        meter->clearReceived();
        // StreamFile leaves its result in state().status, so the status is reset between cases.
        context.state().status = 0;
        const QString path = writeFile(QStringLiteral("stream.hex"), c.raw);
        StreamFile(context, path, LoaderStream);
        // Each line that goes out is prefixed with *HX, in file order.
        EXPECT_EQ(received().join('|'), prefixed("*HX", c.sent).join('|')) << c.name;
    }
    rig.port.Close();
}

TEST_F(JobTest, StreamFileFailures)
{
    startAt(sim::MeterState::Boot);
    ASSERT_EQ(rig.port.OpenActive(), 0);
    // A missing file: a code by what it was to hold, and nothing sent.
    const QString missing = QDir(rig.base()).filePath(QStringLiteral("none.hex"));
    // Each stream kind has its own code for a missing file: -13 for loader, -15 for firmware, -14
    // for command.
    for (auto [mode, code] :
         {std::pair {LoaderStream, -13}, {FirmwareStream, -15}, {CommandStream, -14}}) {
        context.state().status = 0;
        EXPECT_EQ(StreamFile(context, missing, mode), code);
        EXPECT_EQ(context.state().status, code);
    }
    // For a missing file, nothing goes out in any of the modes.
    EXPECT_TRUE(received().isEmpty());

    // A refused line ends the streaming with -96 there.
    meter->addFault(refuse("*HX", 1, 1));
    context.state().status = 0;
    const QList<QByteArray> lines = loaderRecords(3);
    EXPECT_EQ(StreamFile(context, writeLines(QStringLiteral("l.hex"), lines), LoaderStream), -96);
    // The refused line counts as received. It is not sent again, and the third line never goes
    // out.
    EXPECT_EQ(received().join('|'), prefixed("*HX", lines.mid(0, 2)).join('|'));
    rig.port.Close();
}

TEST_F(JobTest, StreamFileWaitsWhileTheMeterHoldsXoff)
{
    startAt(sim::MeterState::Boot);
    // The meter holds XOFF for three *HX lines after the first.
    meter->addFault({sim::FaultKind::Stall, {"*HX"}, 1, 3, 100, {}});
    const QList<QByteArray> lines = loaderRecords(5);
    ASSERT_EQ(rig.port.OpenActive(), 0);
    context.state().status = 0;
    EXPECT_EQ(StreamFile(context, writeLines(QStringLiteral("l.hex"), lines), LoaderStream), 0);
    EXPECT_EQ(received().join('|'), prefixed("*HX", lines).join('|'));
    // The emulation counts no line as sent while it held XOFF.
    EXPECT_EQ(meter->overruns(), 0);
    rig.port.Close();
}

TEST_F(JobTest, FirmwareStreamKeepsTheChannelPlanSectorUnlessAskedToDeleteIt)
{
    startAt(sim::MeterState::Loader);
    // An extended segment address record for 9000. It marks where the meter's data begins when the
    // channel plans are kept.
    const QByteArray segment = ":0200000290006C";
    // A segment record for 8000 with its data, then the 9000 segment with more data, then the end
    // record.
    const QList<QByteArray> firmware = {hexRecord(0, 2, QByteArray::fromHex("8000")),
                                        dataRecord(0, 16), segment, dataRecord(0, 16), kEndRecord};
    struct Case
    {
        const char *name;
        bool ticked;
        QList<QByteArray> lines;
        QList<QByteArray> sent;
    };
    const std::vector<Case> cases = {
        {"box clear: from the 0x9000 segment on", false, firmware, firmware.mid(2)},
        {"box ticked: every line", true, firmware, firmware},
        {"box clear, no such record: nothing", false, {dataRecord(0, 16), kEndRecord}, {}},
    };
    ASSERT_EQ(rig.port.OpenActive(), 0);
    for (const Case &c : cases) {
        // The erase includes the channel-plan sector. Only after it is the case's own choice set
        // for the stream.
        context.setDeleteChannelsPlan(true);
        ASSERT_EQ(EraseSectors(context, 8), 0); // the meter writes erased flash only
        meter->clearReceived();
        context.state().status = 0;
        context.setDeleteChannelsPlan(c.ticked);
        const QString path = writeLines(QStringLiteral("fw.k1lt"), c.lines);
        // When no 9000 segment is found, sending nothing still counts as success.
        EXPECT_EQ(StreamFile(context, path, FirmwareStream), 0) << c.name;
        EXPECT_EQ(received().join('|'), prefixed("*FL", c.sent).join('|')) << c.name;
        // The user's choice stays as it was: a second upgrade keeps the channel plans too.
        EXPECT_EQ(context.deleteChannelsPlan(), c.ticked) << c.name;
    }
    rig.port.Close();
}

// ---- Erasing ------------------------------------------------------------------------------

TEST_F(JobTest, EraseSectorsByKind)
{
    startAt(sim::MeterState::Loader);
    struct Case
    {
        const char *name;
        int kind;
        bool deleteChannels;
        int result;
        QByteArray commands;
    };
    // Kind 5 erases the channel-plan sector alone. Kind 8 erases sectors 6 down to 1, after sector
    // 0 when the channel plans are to be deleted. Kind 3 gives -1 and sends nothing.
    const std::vector<Case> cases = {
        {"channel-plan sector", 5, true, 0, "*FE0"},
        {"program sectors", 8, false, 0, "*FE6|*FE5|*FE4|*FE3|*FE2|*FE1"},
        {"program and channel-plan sectors", 8, true, 0, "*FE0|*FE6|*FE5|*FE4|*FE3|*FE2|*FE1"},
        {"another kind", 3, true, -1, ""},
    };
    ASSERT_EQ(rig.port.OpenActive(), 0);
    for (const Case &c : cases) {
        meter->clearReceived();
        context.setDeleteChannelsPlan(c.deleteChannels);
        EXPECT_EQ(EraseSectors(context, c.kind), c.result) << c.name;
        EXPECT_EQ(received().join('|'), c.commands) << c.name;
        // The port's time-out is at its default after each case, the refused kind included.
        EXPECT_EQ(rig.port.Timeout(), PortSerie::kDefaultTimeout) << c.name;
    }
    rig.port.Close();
}

TEST_F(JobTest, EraseSectorsGivesUpOnASectorAfterFiveFailures)
{
    startAt(sim::MeterState::Loader);
    ASSERT_EQ(rig.port.OpenActive(), 0);
    // The first four *FE6 are refused.
    meter->addFault(refuse("*FE6", 0, 4));
    EXPECT_EQ(EraseSectors(context, 8), 0); // the fifth attempt went through
    EXPECT_EQ(received().count("*FE6"), 5);
    // After the retries, the erase goes on to the other sectors.
    EXPECT_EQ(received().count("*FE1"), 1);

    meter->clearReceived();
    meter->clearFaults();
    meter->addFault(refuse("*FE6", 0, 5));
    EXPECT_EQ(EraseSectors(context, 8), -96);
    // Five tries at sector 6 with a *?VE between each pair of tries, and then the erase stops
    // there.
    EXPECT_EQ(received().join('|'), QByteArrayList(5, "*FE6").join("|*?VE|"));
    // The last file text names the sector that failed.
    EXPECT_EQ(context.fileTexts().last(), QStringLiteral("Erasing Sector : 6"));
    EXPECT_EQ(rig.port.Timeout(), PortSerie::kDefaultTimeout);
    rig.port.Close();
}

TEST_F(JobTest, CancelDuringAnEraseDoesNothing)
{
    startAt(sim::MeterState::Loader);
    int clicks = 0;
    bool clicking = false; // Cancel pumps too: one click per pump
    context.onPump = [&] {
        if (!clicking) {
            clicking = true;
            clicks += engine.Cancel() ? 1 : 0;
            clicking = false;
        }
    };
    // Job UpgradeLargerFromBoot, run with a job function that only erases.
    const int result = runAs(JobCode::UpgradeLargerFromBoot, [](JobContext &c) {
        c.port().OpenActive();
        const int erased = EraseSectors(c, 8);
        c.port().Close();
        return erased < 0 ? erased : c.state().status;
    });
    EXPECT_EQ(result, 0);
    // Every Cancel is refused while sectors are being erased, and all six erase commands go out.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(received().join('|'), "*FE6|*FE5|*FE4|*FE3|*FE2|*FE1");
}

// ---- Job 120 and the loader stage ---------------------------------------------------------

TEST_F(JobTest, LoaderJobFromBootState)
{
    startAt(sim::MeterState::Boot);
    const QList<QByteArray> loader = loaderRecords(40);
    const QString path = writeLines(QStringLiteral("loaderF.hex"), loader);

    ASSERT_TRUE(engine.SetJob(JobCode::SendLoader, QString()));
    // Run streams the loader as *HX lines and then sends *RU. After that the emulation is in its
    // Loader state and the port is closed.
    EXPECT_EQ(engine.Run(), 0);
    EXPECT_EQ(received().join('|'), prefixed("*HX", loader).join('|') + "|*RU");
    EXPECT_EQ(meter->state(), sim::MeterState::Loader);
    EXPECT_FALSE(rig.port.isOpen());

    EXPECT_EQ(context.caption(), QStringLiteral("Sending Loader File..."));
    EXPECT_EQ(context.fileTexts(),
              QStringList({QStringLiteral("Begin Data Transmit"),
                           QStringLiteral("File: ") + WorkFiles::shortPath(path, 30)}));
    // The progress maximum is the estimate for divisor 44. The position is the number of lines
    // actually sent.
    EXPECT_EQ(context.progress().maximum(), EstimateLines(path, 44));
    EXPECT_EQ(context.progress().position(), loader.size());
    // The exchange went to the channel-plan transfer log, one line per command.
    QFile log(rig.port.LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QFileInfo(log).fileName().startsWith(QStringLiteral("chnl")));
    EXPECT_EQ(log.readAll().count('\n'), 1 + loader.size() + 1);
}

TEST_F(JobTest, LoaderFileByModel)
{
    struct Case
    {
        int model;
        const char *present;
        int result;
    };
    // Models 44 and 45 use loaderF.hex, and 40 and 43 use loadtwl.hex. Model 44 with only
    // loadtwl.hex gives -13, and so does model 41.
    const std::vector<Case> cases = {
        {44, "loaderF.hex", 0}, {45, "loaderF.hex", 0},   {40, "loadtwl.hex", 0},
        {43, "loadtwl.hex", 0}, {44, "loadtwl.hex", -13}, {41, "loaderF.hex", -13},
    };
    startAt(sim::MeterState::Boot);
    for (const Case &c : cases) {
        // Only the case's file exists, so the model alone decides whether a loader is found.
        QFile::remove(QDir(rig.base()).filePath(QStringLiteral("loaderF.hex")));
        QFile::remove(QDir(rig.base()).filePath(QStringLiteral("loadtwl.hex")));
        writeLines(QString::fromLatin1(c.present), loaderRecords(2));
        // A successful run leaves the meter in its Loader state, so each case starts from Boot
        // again.
        meter->setState(sim::MeterState::Boot);
        meter->clearReceived();
        rig.settings.ModelCode = c.model;
        // A fresh context and engine per case, because an engine runs its job only once.
        HeadlessJobContext fresh(rig.port, rig.settings, rig.fastClock);
        JobEngine job(fresh, programJobTable());
        job.SetJob(JobCode::SendLoader, QString());
        EXPECT_EQ(job.Run(), c.result) << c.model << ' ' << c.present;
        if (c.result < 0) {
            // When no file fits the model, nothing is sent.
            EXPECT_TRUE(received().isEmpty()) << c.model << ' ' << c.present;
        }
    }
}

TEST_F(JobTest, LoaderJobWithoutAPortIsNoSuccess)
{
    writeLines(QStringLiteral("loaderF.hex"), loaderRecords(2));
    ASSERT_TRUE(engine.SetJob(JobCode::SendLoader, QString()));
    // With no meter started, the job gives -87 and leaves the port closed.
    EXPECT_EQ(engine.Run(), -87);
    EXPECT_FALSE(rig.port.isOpen());
}

TEST_F(JobTest, CancelWhileTheLoaderIsStreamed)
{
    // Job 120 stops at once; a job that honours Cancel only while streaming has the meter drop
    // what it got with "*RS".
    struct Case
    {
        JobCode code;
        bool reset;
    };
    for (const Case c :
         {Case {JobCode::SendLoader, false}, Case {JobCode::SendGroupFromBoot, true}}) {
        // A new emulated meter for each pass. The loop's last line destroys it.
        startAt(sim::MeterState::Boot);
        writeLines(QStringLiteral("loaderF.hex"), loaderRecords(30));
        // A fresh context and engine per case, so one case's Cancel and run do not carry into the
        // next.
        HeadlessJobContext cancelled(rig.port, rig.settings, rig.fastClock);
        JobEngine job(cancelled, programJobTable());
        bool clicked = false;
        // The pump runs in the link's waits too: the click comes once four lines are through.
        cancelled.onPump = [&] {
            // Streaming and a position of 4 together pick the moment after the fourth line.
            // clicked limits it to one click.
            if (cancelled.state().streaming && !clicked && cancelled.progress().position() == 4) {
                clicked = true;
                EXPECT_TRUE(job.Cancel());
            }
        };
        job.SetJob(c.code, QString());
        // The job is only the loader stage, between opening and closing the port.
        const int result = job.Run([](JobContext &context) {
            context.port().OpenActive();
            const int r = loaderStage(context, LoaderUse::Transfer);
            context.port().Close();
            return r < 0 ? r : context.state().status;
        });
        EXPECT_EQ(result, -98) << toInt(c.code);
        const QByteArrayList commands = received();
        // The stream that stops at once sends five commands, and six when *RS follows. Neither
        // sends *RU.
        EXPECT_EQ(commands.count(), c.reset ? 6 : 5) << toInt(c.code);
        EXPECT_EQ(commands.contains("*RS"), c.reset) << toInt(c.code);
        EXPECT_FALSE(commands.contains("*RU")) << toInt(c.code);
        meter.reset();
    }
}

TEST_F(JobTest, TheResetAfterCancelWaitsForTheMetersXon)
{
    // The meter holds XOFF after the fourth line, and the Cancel comes while the link waits for
    // its XON: the reset the Cancel asked for still reaches the meter, once it takes it.
    startAt(sim::MeterState::Boot);
    writeLines(QStringLiteral("loaderF.hex"), loaderRecords(30));
    meter->addFault({sim::FaultKind::Stall, {"*HX"}, 3, 1, 300, {}});
    bool clicked = false;
    context.onPump = [&] {
        if (context.state().streaming && !clicked && context.progress().position() == 4) {
            clicked = true;
            EXPECT_TRUE(engine.Cancel());
        }
    };
    ASSERT_TRUE(engine.SetJob(JobCode::SendGroupFromBoot, QString()));
    const int result = engine.Run([](JobContext &job) {
        job.port().OpenActive();
        const int r = loaderStage(job, LoaderUse::Transfer);
        job.port().Close();
        return r < 0 ? r : job.state().status;
    });
    EXPECT_EQ(result, -98);
    ASSERT_FALSE(received().isEmpty());
    // The reset is the last command received. It is sent after the hold ends.
    EXPECT_EQ(received().last(), "*RS");
    // No command went out while XOFF was held.
    EXPECT_EQ(meter->overruns(), 0);
}

TEST_F(JobTest, LoaderJobWaitsFourSecondsAfterStartingTheLoader)
{
    startAt(sim::MeterState::Boot);
    writeLines(QStringLiteral("loaderF.hex"), loaderRecords(5));
    // Factor 1 makes the rig clock wait in real time, which the elapsed timer then measures.
    rig.fastClock.setFactor(1);
    ASSERT_TRUE(engine.SetJob(JobCode::SendLoader, QString()));
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_EQ(engine.Run(), 0);
    const qint64 total = elapsed.elapsed();
    const std::vector<sim::ReceivedCommand> commands = meter->receivedCommands();
    // *RU is the last command, so the time after it belongs to the wait after starting the loader.
    ASSERT_EQ(commands.back().text, "*RU");
    // Streaming is the span from the first command to *RU. Most of what remains of the total is
    // the wait.
    const qint64 streaming = commands.back().atMs - commands.front().atMs;
    // Both clocks count whole milliseconds.
    EXPECT_GE(total - streaming, 4000 - 2);
    // The upper bound of 4600 leaves 600 ms for opening, closing and the rest of the run.
    EXPECT_LT(total - streaming, 4600);
}

} // namespace
