// The datalogger downloads against the emulated meter: the index file, the .log files, and what
// the jobs leave behind when they stop.

#include "app/JobTable.h"
#include "link/Clock.h"
#include "loggers/LoggerFile.h"
#include "loggers/LoggerIndex.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

namespace {

QByteArrayList head(const QByteArray &device, int slot)
{
    return {"#=====================================",    "KAVIRO Veltano S:    PC REMOTE PROGRAM",
            "#=====================================",    "DEVICE=" + device,
            "LOGGER NUMBER=" + QByteArray::number(slot), "LOCATION="};
}

const QByteArray kFullColumns = "NUMBER,CHANNEL,FREQUENCY,BANDWIDTH,OFFSET,MODULATION,ANNEX,"
                                "SYMBOLRATE,LEVEL,  V/A,  C/N,CHANNEL POWER,  MER";
const QByteArray kLevelColumns
    = "NUMBER,CHANNEL,FREQUENCY,BANDWIDTH,OFFSET,LEVEL,  V/A,  C/N,CHANNEL POWER,C/N DIGITAL";

// The built-in meter's slot 0 (plan C21: one digital and two analogue channels) and slot 2
// (plan TDT: digital channels, dBmV, threshold 40, an invalid third record).
QByteArrayList slot0Header(int type)
{
    return {"AUDIO CARRIER SIGNAL=FM",
            "UNITS=dBuV",
            "TIME=09:15:30",
            "DATE=14/03/2024",
            "AUDIO FREQUENCY=5.50",
            "THRESHOLD LEVEL=OFF",
            "LOGGER TYPE=" + QByteArray::number(type),
            "CHANNEL PLAN=C21",
            "CHANNEL NUMBER=3",
            "[MEASURES]",
            "LOGGER=3"};
}
QByteArrayList slot2Header(int type)
{
    // The hour came from the meter as a blank and "8".
    return {"AUDIO CARRIER SIGNAL=AM",
            "UNITS=dBmV",
            "TIME=08:05:00",
            "DATE=02/11/2023",
            "AUDIO FREQUENCY=6.00",
            "THRESHOLD LEVEL=-20",
            "LOGGER TYPE=" + QByteArray::number(type),
            "CHANNEL PLAN=TDT",
            "CHANNEL NUMBER=4",
            "[MEASURES]",
            "LOGGER=4"};
}

class LoggerJobTest : public ::testing::Test
{
protected:
    void start(sim::Scenario scenario = sim::Scenario::builtIn())
    {
        meter = startMeter(rig, 1, std::move(scenario));
        ASSERT_TRUE(meter);
    }
    // Each job in a window of its own, as the callers make them.
    int run(int code, const QString &file, int parameter = 0)
    {
        jobContext = std::make_unique<HeadlessJobContext>(rig.port, rig.settings, rig.fastClock);
        job = std::make_unique<JobEngine>(*jobContext, programJobTable());
        EXPECT_TRUE(job->SetJob(JobCode(code), file, parameter));
        return job->Run();
    }
    QString path(const QString &name) const { return QDir(rig.base()).filePath(name); }
    QString tempFile(const char *name) const
    {
        return QDir(rig.base()).filePath(QStringLiteral("temp/") + QLatin1String(name));
    }

    TestRig rig;
    std::unique_ptr<sim::Simulator> meter;
    std::unique_ptr<HeadlessJobContext> jobContext;
    std::unique_ptr<JobEngine> job;
};

TEST_F(LoggerJobTest, OneLoggerOfEachKindAndFamily)
{
    struct Case
    {
        const char *name;
        int model;
        int slot;
        QByteArrayList expected;
    };
    const std::vector<Case> cases = {
        {"larger family, analogue and digital channels", 44, 0,
         head("KAVIRO-12 LT", 0) + slot0Header(3)
             + QByteArrayList {kFullColumns,
                               "     1,   CH21,   474.00,     8.00, -1.25,     QAM64,  DVB,      "
                               "6875,     ,     ,     ,           65,   34",
                               "     2,   E5  ,   175.25,     7.00,  0.00,          ,     ,      "
                               "    ,   71,   12,  >48,             ,     ",
                               "     3,   S10 ,   231.25,     8.00,  0.50,          ,     ,      "
                               "    ,   34,    9,   22,             ,     "}},
        {"larger family, digital with BER", 40, 2,
         head("KAVIRO-12 VELTANO/S", 2) + slot2Header(4)
             + QByteArrayList {kFullColumns + ",  BER",
                               "     1,   C25 ,   506.00,     8.00,  0.00,     QAM64,  DVB,      "
                               "6875,     ,     ,     ,            1,  >31, 1.5E-7",
                               "     2,   C40 ,   626.00,     8.00,  0.00,    QAM256,    C,      "
                               "6900,     ,     ,     ,           -1,   UL,<0.0E-7",
                               "     4,   C60 ,   786.00,     8.00,  0.00,    QAM256,    B,      "
                               "5057,     ,     ,     ,          >60,   28,>1.0E-5"}},
        {"smaller family, analogue and digital channels", 45, 0,
         head("KAVIRO-6 LT", 0) + slot0Header(1)
             + QByteArrayList {kFullColumns,
                               "     1,   CH21,   474.00,     8.00, -1.25,     QAM64,  DVB,      "
                               "6875,     ,     ,     ,           65,   62",
                               "     2,   E5  ,   175.25,     7.00,  0.00,          ,     ,      "
                               "    ,   71,   12,  >48,             ,     ",
                               "     3,   S10 ,   231.25,     8.00,  0.50,          ,     ,      "
                               "    ,   34,    9,   22,             ,     "}},
        {"smaller family, digital levels only", 43, 2,
         head("KAVIRO-6/VELTANO", 2) + slot2Header(0)
             + QByteArrayList {kLevelColumns,
                               "     1,   C25 ,   506.00,     8.00,  0.00,     ,     ,     ,     "
                               "       1,           ",
                               "     2,   C40 ,   626.00,     8.00,  0.00,     ,     ,     ,     "
                               "      -1,           ",
                               "     4,   C60 ,   786.00,     8.00,  0.00,     ,     ,     ,     "
                               "     >60,           "}},
    };
    start();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rig.settings.ModelCode = c.model;
        meter->clearReceived();
        const QString file = path(QStringLiteral("one.log"));
        EXPECT_EQ(run(39, file, c.slot), 0);
        EXPECT_EQ(readAll(file), lines(c.expected));
        EXPECT_EQ(jobContext->caption(), QStringLiteral("Receiving Datalogger: %1").arg(c.slot));
        EXPECT_FALSE(rig.port.isOpen());
    }
    // The frames of the last one: header, plan header, then record and channel by record; an
    // invalid record needs no channel.
    EXPECT_EQ(meter->commandTexts().join('|'),
              "*?GL0200|*?GC0301|*?GL020600|*?GC020100|*?GL020601|*?GC020101|*?GL020602|"
              "*?GL020603|*?GC020103");
}

// The values of a .log file are written as C's printf writes them: an exact half goes to the
// even digit.
TEST_F(LoggerJobTest, ExactHalvesAreWrittenAsCWritesThem)
{
    struct Case
    {
        const char *frequency; // the channel's picture carrier, as the meter stores it
        bool digital;
        QByteArray written; // the FREQUENCY column
    };
    const Case cases[] = {
        {"128.126", false, "128.12"},
        {"128.626", false, "128.62"},
        {"509.376", true, "512.12"}, // the centre of a digital channel of 8 MHz
    };
    sim::Scenario scenario = sim::Scenario::builtIn();
    sim::SimPlan plan {QStringLiteral("HLF"), QStringLiteral("FM"), QStringLiteral("5.50"), {}};
    sim::SimLogger logger;
    logger.present = true;
    logger.audioFrequency = 5.625;
    for (const Case &c : cases) {
        sim::SimChannel channel;
        channel.analogFrequency = QLatin1String(c.frequency);
        channel.mode = QLatin1String(c.digital ? "DIGITAL" : "ANALOG");
        plan.channels.push_back(channel);
        logger.records.push_back({600, 0, 0, true, true, c.digital, ' '});
    }
    scenario.plans = {plan};
    scenario.loggers = {};
    scenario.loggers[0] = logger;
    start(scenario);
    rig.settings.ModelCode = 44;
    const QString file = path(QStringLiteral("one.log"));
    ASSERT_EQ(run(39, file, 0), 0);
    const QByteArrayList written = readAll(file).split('\n');
    EXPECT_TRUE(written.contains("AUDIO FREQUENCY=5.62\r"));
    const qsizetype columns = written.indexOf(kLevelColumns + '\r');
    ASSERT_GE(columns, 0);
    ASSERT_GE(written.size(), columns + 1 + qsizetype(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].frequency);
        EXPECT_EQ(written[columns + 1 + qsizetype(i)].split(',').value(2).trimmed(),
                  cases[i].written);
    }
}

TEST_F(LoggerJobTest, IndexHoldsTheAnswerOfEverySlot)
{
    start();
    const QString file = path(QStringLiteral("temp/logger.tlg"));
    ASSERT_EQ(run(38, file), 0);
    const QByteArrayList written = readAll(file).split('\n');
    ASSERT_EQ(written.size(), 4 + 55 + 1);
    EXPECT_EQ(written.mid(0, 4).join('\n'),
              "#=====================================\r\nKAVIRO Veltano S:    PC REMOTE "
              "PROGRAM\r\n#=====================================\r\n[LOGGERS]\r");
    const QByteArrayList commands = meter->commandTexts();
    ASSERT_EQ(commands.size(), 55);
    EXPECT_EQ(commands.at(54), "*?GL3600");
    EXPECT_TRUE(written.at(4).startsWith("*GL")) << written.at(4).constData();
    EXPECT_EQ(written.at(4 + 1), "*GL" + QByteArray(78, '0') + '\r'); // slot 1 is empty
    EXPECT_EQ(written.at(4 + 2).size(), 82);
    EXPECT_EQ(jobContext->caption(), QStringLiteral("Receiving Datalogger Index..."));
    EXPECT_EQ(jobContext->progress().position(), 55);
}

// The one reader of the index file, for the index window and "kaviro-cli loggers index".
TEST(LoggerIndexFile, OneSlotLineAfterTheListMarkPerSlot)
{
    QByteArrayList sixty;
    for (int i = 0; i < 60; ++i)
        sixty << "*GL" + QByteArray::number(i);
    struct Case
    {
        const char *name;
        QByteArray text;
        std::optional<QByteArrayList> lines;
    };
    const Case cases[] = {
        {"no list mark", "#===\r\n*GL1\r\n", std::nullopt},
        {"an empty list", "#===\r\n[LOGGERS]\r\n", QByteArrayList {}},
        {"long and empty lines stay one slot each",
         "[LOGGERS]\r\n" + QByteArray(200, '7') + "\r\n\r\n*GL2",
         QByteArrayList {QByteArray(200, '7'), "", "*GL2"}},
        {"lines past the last slot", "[LOGGERS]\r\n" + sixty.join("\r\n") + "\r\n",
         sixty.mid(0, 55)},
    };
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("logger.tlg"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(file, c.text);
        EXPECT_EQ(LoggerIndex::readSlotLines(file), c.lines);
    }
    EXPECT_EQ(LoggerIndex::readSlotLines(file + QStringLiteral("x")), std::nullopt);
}

TEST_F(LoggerJobTest, ReceiveAllSkipsEmptySlots)
{
    start();
    rig.settings.ModelCode = 44;
    QByteArray separate;
    for (int slot : {0, 2, 3}) {
        ASSERT_EQ(run(39, path(QStringLiteral("single%1.log").arg(slot)), slot), 0);
        separate += readAll(path(QStringLiteral("single%1.log").arg(slot)));
    }

    // One file each, named by slot in the temp folder, as job 39 writes them.
    ASSERT_EQ(run(41, QString(), 41), 0);
    QByteArray joined;
    for (const char *name : {"temp00.log", "temp02.log", "temp03.log"})
        joined += readAll(tempFile(name));
    EXPECT_EQ(joined, separate);
    EXPECT_EQ(QDir(path(QStringLiteral("temp"))).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(jobContext->state().filesWritten,
              QStringList({tempFile("temp00.log"), tempFile("temp02.log"), tempFile("temp03.log")})
                  .replaceInStrings(QStringLiteral("/"), QDir::separator()));
    EXPECT_TRUE(jobContext->loggerProgress().isVisible());
    EXPECT_EQ(jobContext->loggerProgress().position(), 3);

    // All into one file, each logger under the device line of a multiple file.
    const QString all = path(QStringLiteral("all.log"));
    ASSERT_EQ(run(40, all, 40), 0);
    EXPECT_EQ(readAll(all),
              QByteArray(separate).replace("DEVICE=KAVIRO-12 LT", "DEVICE=MULTIPLE LOGGER FILE"));
    EXPECT_EQ(jobContext->caption(), QStringLiteral("Receiving All Datalogger"));
}

// Receive All counts once, index and loggers together: the figure never goes back when the
// index ends and the loggers begin, and it ends at 100.
TEST_F(LoggerJobTest, ReceiveAllCountsOnceFromStartToEnd)
{
    start();
    rig.settings.ModelCode = 44;
    jobContext
        = std::make_unique<HeadlessJobContext>(rig.port, rig.settings, SteadyClock::instance());
    std::vector<double> seen;
    jobContext->onPump = [&] { seen.push_back(jobContext->plan().done()); };
    job = std::make_unique<JobEngine>(*jobContext, programJobTable());
    ASSERT_TRUE(
        job->SetJob(JobCode::ReceiveAllLoggersOneFile, path(QStringLiteral("all.log")), 40));
    ASSERT_EQ(job->Run(), 0);
    ASSERT_GT(seen.size(), 55U);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.front(), 0.05);
    EXPECT_GT(seen.back(), 0.9);
    EXPECT_EQ(jobContext->plan().done(), 1.0);
    EXPECT_EQ(job->caption(JobCode::ReceiveAllLoggersOneFile, 40),
              QStringLiteral("Receiving All Datalogger"));
}

TEST_F(LoggerJobTest, ReceiveAllWithoutLoggers)
{
    sim::Scenario scenario = sim::Scenario::builtIn();
    scenario.loggers = {};
    start(scenario);
    const QString all = path(QStringLiteral("all.log"));
    EXPECT_EQ(run(40, all, 40), 0);
    EXPECT_TRUE(QFileInfo::exists(all));
    EXPECT_EQ(QFileInfo(all).size(), 0);
    EXPECT_EQ(run(41, QString(), 41), 0);
    EXPECT_FALSE(QFileInfo::exists(tempFile("temp00.log")));
    EXPECT_EQ(meter->commandTexts().size(), 2 * 55); // the scans only
}

// A meter that answers a query after the time-out answers its retry too, and that second answer
// arrives as the next query goes out: the files stay as a clean download writes them.
TEST_F(LoggerJobTest, ALateAnswerIsNotTakenForTheNextQuery)
{
    struct Case
    {
        const char *name;
        int code;
        int parameter;
        QByteArray late; // the query answered late
        QStringList files;
    };
    const QStringList one = {path(QStringLiteral("one.log"))};
    const QStringList each
        = {tempFile("temp00.log"), tempFile("temp02.log"), tempFile("temp03.log")};
    const Case cases[] = {
        {"a record, read as its channel", 39, 0, "*?GL000601", one},
        {"a logger header, read as its plan", 39, 2, "*?GL0200", one},
        {"a logger's last channel, read as the next logger's header", 41, 41, "*?GC020002", each},
    };
    start();
    rig.settings.ModelCode = 44;
    rig.port.SetTimeout(300); // the rules, not the real time-outs, are under test here
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        meter->clearFaults();
        ASSERT_EQ(run(c.code, c.files.first(), c.parameter), 0);
        QByteArrayList clean;
        for (const QString &file : c.files)
            clean << readAll(file);

        meter->addFault({sim::FaultKind::Late, {c.late}, 0, 1, 400, {}});
        meter->clearReceived();
        EXPECT_EQ(run(c.code, c.files.first(), c.parameter), 0);
        for (qsizetype i = 0; i < c.files.size(); ++i)
            EXPECT_EQ(readAll(c.files[i]).toStdString(), clean[i].toStdString());
        for (const QByteArray &command : meter->commandTexts()) {
            if (command.startsWith("*?GC030")) {
                EXPECT_TRUE(command.size() == 8 && std::isdigit(uchar(command.back())))
                    << command.constData();
            }
        }
    }
}

// The plan goes into its query as one digit; a plan field that is not one is no plan, and no
// query is built from it.
TEST_F(LoggerJobTest, APlanFieldThatIsNoDigitIsNoPlan)
{
    sim::Scenario scenario = sim::Scenario::builtIn();
    scenario.loggers[0].plan = 32; // "0" + 32 would be "P"
    start(scenario);
    rig.settings.ModelCode = 44;
    const QString file = path(QStringLiteral("one.log"));
    EXPECT_EQ(run(39, file, 0), 0);
    EXPECT_EQ(meter->commandTexts(), QByteArrayList {"*?GL0000"});
    const QByteArray written = readAll(file);
    EXPECT_FALSE(written.contains("CHANNEL PLAN=")) << written.constData();
    EXPECT_TRUE(written.contains("[MEASURES]\r\nLOGGER=0\r\n")) << written.constData();
}

TEST_F(LoggerJobTest, FailedQueries)
{
    const auto refuse = [](const QByteArray &command, int skip, int times) {
        sim::FaultRule rule;
        rule.commands = {command};
        rule.skip = skip;
        rule.times = times;
        return rule;
    };
    start();
    rig.settings.ModelCode = 44;
    const QString file = path(QStringLiteral("x.log"));

    // The header refused twice: the file stays empty.
    meter->addFault(refuse("*?GL0000", 0, 2));
    EXPECT_EQ(run(39, file, 0), -96);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(QFileInfo(file).size(), 0);

    // The plan header refused once is asked again: the file is a clean run's.
    meter->clearFaults();
    EXPECT_EQ(run(39, file, 0), 0);
    const QByteArray clean = readAll(file);
    meter->addFault(refuse("*?GC030", 0, 1));
    EXPECT_EQ(run(39, file, 0), 0);
    EXPECT_EQ(readAll(file), clean);

    // Refused five times: the job fails, and nothing of the logger's header is written without
    // its plan.
    meter->clearFaults();
    meter->addFault(refuse("*?GC030", 0, 5));
    EXPECT_EQ(run(39, file, 0), -96);
    EXPECT_EQ(readAll(file), lines(head("KAVIRO-12 LT", 0)));

    // In the file of all loggers, a logger whose plan cannot be read ends the job there.
    meter->clearFaults();
    meter->addFault(refuse("*?GC030", 1, 5));
    EXPECT_EQ(run(40, file, 40), -96);
    const QByteArray all = readAll(file);
    EXPECT_EQ(all.count("LOGGER=3\r\n"), 1);
    EXPECT_TRUE(all.endsWith("LOGGER NUMBER=2\r\nLOCATION=\r\n")) << all.right(60).constData();

    // The index: the slots read before a refused one stay in the file.
    meter->clearFaults();
    meter->addFault(refuse("*?GL0500", 0, 2));
    EXPECT_EQ(run(38, file), -96);
    EXPECT_EQ(readAll(file).count('\n'), 4 + 5);

    // A record refused five times: what came before stays.
    meter->clearFaults();
    meter->addFault(refuse("*?GL000601", 0, 5));
    EXPECT_EQ(run(39, file, 0), -96);
    EXPECT_TRUE(readAll(file).endsWith(" 34\r\n")) << readAll(file).right(30).constData();
}

TEST_F(LoggerJobTest, CancelKeepsWhatWasWritten)
{
    start();
    rig.settings.ModelCode = 44;
    const QString file = path(QStringLiteral("x.log"));
    jobContext = std::make_unique<HeadlessJobContext>(rig.port, rig.settings, rig.fastClock);
    JobEngine engine(*jobContext, programJobTable());
    bool clicked = false;
    jobContext->onPump = [&] {
        // Once the first row is in, the user presses Cancel: its channel was asked for and the
        // bar has moved (the query alone may still be waiting for its answer).
        if (!clicked && meter->commandTexts().contains("*?GC020000")
            && jobContext->progress().position() >= 1) {
            clicked = true;
            EXPECT_TRUE(engine.Cancel());
        }
    };
    ASSERT_TRUE(engine.SetJob(JobCode::ReceiveLogger, file, 0));
    EXPECT_EQ(engine.Run(), -98);
    const QByteArray written = readAll(file);
    EXPECT_TRUE(written.endsWith("   34\r\n")) << written.right(40).constData();
    EXPECT_FALSE(meter->commandTexts().contains("*?GL000602"));
}

TEST_F(LoggerJobTest, NoPortOrNoFile)
{
    start();
    struct Case
    {
        const char *name;
        QString port;
        QString file;
        int code;
        int result;
    };
    const QString folder = path(QStringLiteral("folder"));
    QDir().mkpath(folder);
    const std::vector<Case> cases = {
        {"index, no port", QStringLiteral("7"), path(QStringLiteral("a.tlg")), 38, 54},
        {"one logger, no port", QStringLiteral("7"), path(QStringLiteral("a.log")), 39, 54},
        {"all, no port", QStringLiteral("7"), path(QStringLiteral("a.log")), 40, 54},
        {"each, no port", QStringLiteral("7"), QString(), 41, 54},
        {"index, no file", QStringLiteral("1"), folder, 38, -18},
        {"one logger, no file", QStringLiteral("1"), folder, 39, -18},
        {"all, no file", QStringLiteral("1"), folder, 40, -18},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        meter->clearReceived();
        rig.settings.ActivePort = c.port;
        EXPECT_EQ(run(c.code, c.file, c.code == 39 ? 0 : c.code), c.result);
        EXPECT_TRUE(meter->commandTexts().isEmpty());
        EXPECT_FALSE(rig.port.isOpen());
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("a.log"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("temp"))));

    // One file each: a logger file that cannot be made ends the run there, as done.
    QDir().mkpath(tempFile("temp02.log"));
    EXPECT_EQ(run(41, QString(), 41), 0);
    EXPECT_TRUE(QFileInfo(tempFile("temp00.log")).isFile());
    EXPECT_FALSE(QFileInfo::exists(tempFile("temp03.log")));
}

TEST_F(LoggerJobTest, CommandLineWritesTheFilesOfTheWindow)
{
    start(meterScenario(QStringLiteral("KAVIRO-6 VELTANO/S")));
    const auto cli = [&](const QStringList &args) {
        QProcess process;
        process.setWorkingDirectory(rig.base());
        process.start(cliProgram(),
                      QStringList {QStringLiteral("loggers")} + args
                          + QStringList {QStringLiteral("--port"), QStringLiteral("1")});
        EXPECT_TRUE(process.waitForFinished(60000));
        return std::pair {process.exitCode(), process.readAllStandardOutput()};
    };
    const QString temp = QDir::toNativeSeparators(path(QStringLiteral("temp"))) + QDir::separator();

    auto [code, out] = cli({QStringLiteral("index")});
    EXPECT_EQ(code, 0);
    const QByteArrayList rows = out.split('\n');
    ASSERT_EQ(rows.size(), 1 + 55 + 1);
    EXPECT_EQ(rows.at(1), "0     09:15:30  14/03/2024  FM     dBuV");
    EXPECT_EQ(rows.at(2), "1     ---       ---         ---    ---");
    EXPECT_EQ(rows.at(3), "2     08:05:00  02/11/2023  AM     dBmV");
    EXPECT_TRUE(QFileInfo::exists(temp + QStringLiteral("logger.tlg")));

    std::tie(code, out) = cli({QStringLiteral("get"), QStringLiteral("2")});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, (temp + QStringLiteral("temp02.log\n")).toLocal8Bit());
    // The model comes from the meter: its family decides the type and the device line.
    const QByteArray logger = readAll(temp + QStringLiteral("temp02.log"));
    EXPECT_TRUE(logger.contains("DEVICE=KAVIRO-6 VELTANO/S\r\n"));
    EXPECT_TRUE(logger.contains("LOGGER TYPE=0\r\n"));

    std::tie(code, out) = cli({QStringLiteral("all")});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out,
              (temp + QStringLiteral("temp00.log\n") + temp + QStringLiteral("temp02.log\n") + temp
               + QStringLiteral("temp03.log\n"))
                  .toLocal8Bit());
    EXPECT_EQ(readAll(temp + QStringLiteral("temp02.log")), logger);

    std::tie(code, out)
        = cli({QStringLiteral("all"), QStringLiteral("--single-file"), QStringLiteral("all.log")});
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out,
              (QDir::toNativeSeparators(path(QStringLiteral("all.log"))) + '\n').toLocal8Bit());
    EXPECT_EQ(readAll(path(QStringLiteral("all.log"))).count("DEVICE=MULTIPLE LOGGER FILE"), 3);

    std::tie(code, out) = cli({QStringLiteral("get"), QStringLiteral("55")});
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(out.startsWith("usage: kaviro-cli loggers"));
}

// A location the user saved in a slot's file is kept when the command line receives the slot
// again, as the window's Yes keeps it.
TEST_F(LoggerJobTest, CommandLineKeepsASavedLocation)
{
    start();
    const QString file = tempFile("temp02.log");
    const auto get = [&] {
        QProcess process;
        process.setWorkingDirectory(rig.base());
        process.start(cliProgram(), {"loggers", "get", "2", "--port", "1"});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0);
    };
    get();
    ASSERT_TRUE(LoggerFile::CopyWithLocation(file, file, QStringLiteral("Roof north")));
    get();
    EXPECT_EQ(LoggerFile::SavedLocation(file), QStringLiteral("Roof north"));
    EXPECT_TRUE(readAll(file).contains("[MEASURES]"));
}

// What the command line says when the meter is unfit or a download fails: the window's message
// and code, and nothing written.
TEST_F(LoggerJobTest, CommandLineFailures)
{
    start();
    struct Case
    {
        const char *name;
        QStringList args;
        sim::MeterState state;
        QByteArray out;
    };
    const QString folder = path(QStringLiteral("taken"));
    QDir().mkpath(folder);
    const std::vector<Case> cases = {
        {"loader",
         {"index", "--port", "1"},
         sim::MeterState::Loader,
         "Error : Device State Not Saved (-92)\n"},
        {"boot",
         {"get", "2", "--port", "1"},
         sim::MeterState::Boot,
         "Error : Device State Not Saved (-92)\n"},
        // The loggers come into a working file; the one named cannot take them.
        {"one file that cannot be made",
         {"all", "--single-file", "taken", "--port", "1"},
         sim::MeterState::Version,
         "Error : Unable To Save File (-93)\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        meter->setState(c.state);
        QProcess process;
        process.setWorkingDirectory(rig.base());
        process.start(cliProgram(), QStringList {QStringLiteral("loggers")} + c.args);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(process.readAllStandardOutput(), c.out);
        EXPECT_FALSE(QFileInfo::exists(tempFile("temp02.log")));
    }
}

} // namespace
