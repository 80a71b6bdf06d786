// Keeping step with the meter: late, doubled and refused replies in every flow, against the
// emulated meter. Each run ends with the files and the meter's memory of a clean run, or fails
// without sending anything that depended on what went wrong.
#include "app/JobTable.h"
#include "link/Clock.h"
#include "link/Models.h"
#include "plans/Ch6File.h"
#include "plans/ChannelPlanGroup.h"
#include "plans/PlanImage.h"
#include "tests/support/Files.h"
#include "tests/support/IntelHex.h"
#include "tests/support/PlanFixtures.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// Exact frames used as fault targets. A rule matches the commands that begin with its target.
const QByteArray kUnlock = "*5806&";
const QByteArray kSetChannelMark = "*Y3O499332057538356086146";
const QByteArray kReadChannelMark = "*?I2A80068001";
const QByteArray kSetUpgradeMark = "*M9J495041686172226874926";
const QByteArray kReadUpgradeMark = "*?I2A80070001";
// Past the link's 1.5 s time-out, as the meter answers when it was busy.
constexpr int kLateMs = 1700;

// The order matters: Flow::succeeds is indexed by static_cast<int>(fault).
enum class Fault { Late, Doubled, RefusedOnce, RefusedFiveTimes };

// Names for SCOPED_TRACE; the empty string covers a value outside the four enumerators.
const char *faultName(Fault f)
{
    switch (f) {
    case Fault::Late:
        return "late";
    case Fault::Doubled:
        return "doubled";
    case Fault::RefusedOnce:
        return "refused once";
    case Fault::RefusedFiveTimes:
        return "refused five times";
    }
    return "";
}

// Aims one fault at the first frame beginning with `command` after `skip` such frames. Late delays
// the reply by kLateMs; RefusedOnce leaves times at the rule's default; RefusedFiveTimes sets
// times to 5. For example, faultOn(Fault::RefusedFiveTimes, "*FL", 3) gives a Nak rule on "*FL"
// with skip 3 and times 5.
sim::FaultRule faultOn(Fault f, const QByteArray &command, int skip)
{
    sim::FaultRule rule;
    rule.commands = {command};
    rule.skip = skip;
    switch (f) {
    case Fault::Late:
        rule.kind = sim::FaultKind::Late;
        rule.ms = kLateMs;
        break;
    case Fault::Doubled:
        rule.kind = sim::FaultKind::Double;
        break;
    case Fault::RefusedOnce:
        rule.kind = sim::FaultKind::Nak;
        break;
    case Fault::RefusedFiveTimes:
        rule.kind = sim::FaultKind::Nak;
        rule.times = 5;
        break;
    }
    return rule;
}

// A flow of the program from the meter's state to the files it writes.
struct Flow
{
    const char *name;
    // Model code, put into rig.settings.ModelCode and used to name the meter's scenario.
    int model;
    // The state the emulated meter starts in.
    sim::MeterState state;
    // Job code, cast to JobCode in run(). It also picks the path in jobPath().
    int job;
    // Passed to SetJob as the job's third argument.
    int parameter;
    // The frame the fault hits: the first command beginning so, after `skip` such.
    QByteArray target;
    int skip;
    // Whether the flow ends as a clean run does under each fault, in the order of Fault.
    std::array<bool, 4> succeeds;
};

// Lets gtest print a Flow by its name in failure messages instead of its raw bytes.
[[maybe_unused]] void PrintTo(const Flow &flow, std::ostream *out)
{
    *out << flow.name;
}

// One program and one meter in a fresh folder, with the files every flow needs.
class Bench
{
public:
    // `pacing` is passed on to the meter's scenario; the wire-speed test turns it on.
    explicit Bench(const Flow &flow, bool pacing = false)
        : m_flow(flow)
    {
        rig.settings.ModelCode = flow.model;
        // The same eight-record loader is written under both file names.
        const QByteArray loader = lines(loaderRecords(8));
        for (const char *name : {"loaderF.hex", "loadtwl.hex"})
            writeAll(QDir(rig.base()).filePath(QLatin1String(name)), loader);
        QDir().mkpath(rig.settings.ChannelDirectory);
        QDir().mkpath(rig.settings.VersionDirectory);
        // The firmware starts with a fixed first record, then 24 data records of 16 bytes at
        // offsets 0 to 368 (i = 23 gives 368), then the end record.
        QList<QByteArray> firmware = {":0200000290006C"};
        for (int i = 0; i < 24; ++i)
            firmware << dataRecord(i * 16, 16);
        firmware << kEndRecord;
        writeAll(firmwarePath(), lines(firmware));

        sim::Scenario scenario = meterScenario(Models::name(flow.model), flow.state);
        // A meter found in its loader was left there by a transfer of ours.
        scenario.channelMark = "C0000000";
        scenario.upgradeMark = "P0000000";
        scenario.pacing = pacing;
        meter = startMeter(rig, 1, scenario);
    }

    QString firmwarePath() const
    {
        // Both upgrade jobs (71 and 72) are given this file.
        return QDir(rig.settings.VersionDirectory).filePath(QStringLiteral("273.k1l"));
    }
    // The path the job is given: what "Transmit" makes of a group, the firmware, or the file
    // the job writes.
    QString jobPath()
    {
        // Jobs 38, 39 and 43 get the file they write, 41 gets an empty path, and 71 and 72 get the
        // firmware. Every other job gets a freshly built plan command file, so each call for those
        // jobs builds the plan files again.
        switch (m_flow.job) {
        case 38:
            return QDir(rig.base()).filePath(QStringLiteral("temp/logger.tlg"));
        case 39:
            return QDir(rig.base()).filePath(QStringLiteral("temp/temp00.log"));
        case 41:
            return QString();
        case 43:
            return QDir(rig.settings.TempDirectory).filePath(QStringLiteral("tdt.ch6"));
        case 71:
        case 72:
            return firmwarePath();
        default:
            return commandFile();
        }
    }
    int run()
    {
        const QString path = jobPath();
        // Uses the rig's fast clock, where the wait tests use the steady clock.
        HeadlessJobContext context(rig.port, rig.settings, rig.fastClock);
        JobEngine engine(context, programJobTable());
        EXPECT_TRUE(engine.SetJob(JobCode(m_flow.job), path, m_flow.parameter));
        return engine.Run();
    }
    // What the flow leaves: the files it wrote (not the transfer logs, which hold times), and
    // the meter's memory.
    QByteArray outcome() const
    {
        // A sorted map keyed by relative path gives the same order whatever order the directory
        // walk returns. That lets two benches' outcomes be compared byte for byte.
        std::map<QString, QByteArray> files;
        QDirIterator it(rig.base(), {"*.log", "*.tlg", "*.ch6"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = QFileInfo(path).fileName();
            // Leaves out names starting "chnl" or "updt" and anything under a Channel folder.
            if (!name.startsWith(QLatin1String("chnl")) && !name.startsWith(QLatin1String("updt"))
                && !path.contains(QLatin1String("/Channel/")))
                files[QDir(rig.base()).relativeFilePath(path)] = readAll(path);
        }
        QByteArray all;
        for (const auto &[name, bytes] : files)
            all += name.toLatin1() + ":\n" + bytes + '\n';
        // Addresses are written in hex and bytes in decimal. The marks and the final state are
        // appended so a meter left in another state differs from the clean run.
        all += "flash:" + meter->planFlash().toHex() + '\n';
        for (const auto &[address, byte] : meter->firmwareImage())
            all += QByteArray::number(address, 16) + '=' + QByteArray::number(byte) + ' ';
        all += "\nmarks:" + meter->channelMark() + meter->upgradeMark() + meter->otherMark();
        all += "\nstate:" + sim::stateName(meter->state()).toLatin1();
        return all;
    }

    TestRig rig;
    std::unique_ptr<sim::Simulator> meter;

private:
    // Saves three plans, P0 to P2 (built with variant + 2), into the group's library as lowercase
    // .ch6 files, then builds the combined file, its image and the flash command file. Each build
    // step reports success as 1.
    QString commandFile()
    {
        ChannelPlanGroup group(rig.settings);
        const bool smaller = Models::isSmallerFamily(rig.settings.ModelCode);
        for (int variant : {0, 1, 2}) {
            const ChannelPlan plan = planNamed(QStringLiteral("P%1").arg(variant), variant + 2);
            const QString name = plan.name.toLower() + QStringLiteral(".ch6");
            EXPECT_TRUE(Ch6File::save(group.libraryPath(name), plan, smaller));
            EXPECT_TRUE(group.addLibraryPlan(name));
        }
        const QString path = group.combinedFilePath();
        EXPECT_EQ(group.buildCombinedFile(path), 1);
        EXPECT_EQ(PlanImage::buildImageFile(rig.settings, path), 1);
        EXPECT_EQ(PlanImage::writeFlashCommandFile(rig.settings, path), 1);
        return path;
    }

    Flow m_flow;
};

// No command reached the meter before the reply to the one before it had gone out, except the
// same command again or "*?VE": those follow a time-out, which is when a reply is overdue.
void expectEachCommandAfterTheReplyBefore(const std::vector<sim::ReceivedCommand> &received)
{
    // Starts at 1, since each command is checked against the one before it.
    for (size_t i = 1; i < received.size(); ++i) {
        const sim::ReceivedCommand &before = received[i - 1];
        const sim::ReceivedCommand &command = received[i];
        // A pair is not checked when the earlier frame ends in '*', when a command is repeated, or
        // when it is a "*?VE" query.
        if (before.text.endsWith('*') || command.text == before.text
            || command.text.startsWith("*?VE"))
            continue;
        // A negative repliedUs marks a command the meter never answered.
        EXPECT_GE(before.repliedUs, 0) << before.text.constData() << " was never answered";
        EXPECT_GE(command.arrivedUs, before.repliedUs)
            << command.text.constData() << " went out before " << before.text.constData()
            << " was answered";
    }
}

QByteArrayList texts(const std::vector<sim::ReceivedCommand> &received)
{
    QByteArrayList list;
    for (const sim::ReceivedCommand &command : received)
        list << command.text;
    return list;
}

// Scans from the end and returns the last command not beginning with `skipped`, or an empty array
// when there is none.
QByteArray lastCommandBut(const QByteArrayList &commands, const QByteArray &skipped)
{
    for (qsizetype i = commands.size() - 1; i >= 0; --i)
        if (!commands[i].startsWith(skipped))
            return commands[i];
    return {};
}

class StepTest : public ::testing::TestWithParam<Flow>
{
};

// A clean run on its own bench sets the expected outcome. Each fault then runs on a fresh bench,
// so no fault sees another's meter memory or files.
TEST_P(StepTest, EveryFaultEndsAsACleanRunOrStopsAtIt)
{
    const Flow &flow = GetParam();
    Bench clean(flow);
    ASSERT_TRUE(clean.meter);
    ASSERT_EQ(clean.run(), 0);
    const QByteArray expected = clean.outcome();
    const QByteArrayList cleanFrames = clean.meter->commandTexts();
    // Guards against a target no frame matches, which would make every fault case pass without a
    // fault.
    ASSERT_TRUE(std::any_of(cleanFrames.begin(), cleanFrames.end(),
                            [&](const QByteArray &c) { return c.startsWith(flow.target); }))
        << "the flow never sends " << flow.target.constData();

    for (Fault fault : {Fault::Late, Fault::Doubled, Fault::RefusedOnce, Fault::RefusedFiveTimes}) {
        SCOPED_TRACE(faultName(fault));
        Bench bench(flow);
        ASSERT_TRUE(bench.meter);
        bench.meter->addFault(faultOn(fault, flow.target, flow.skip));
        const int result = bench.run();
        const std::vector<sim::ReceivedCommand> received = bench.meter->receivedCommands();
        expectEachCommandAfterTheReplyBefore(received);
        if (flow.succeeds[static_cast<int>(fault)]) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(bench.outcome(), expected);
        } else {
            EXPECT_NE(result, 0);
            // Nothing that depended on the failed frame went out after it.
            EXPECT_TRUE(lastCommandBut(texts(received), "*?VE").startsWith(flow.target))
                << texts(received).join('|').right(200).constData();
        }
    }
}

// In the "send from the main program" row, skip 3 aims at the fourth "*FL" frame. There, as with
// boot state and the main-program upgrade, only a doubled reply still ends as a clean run. Five
// refusals end every flow in failure.
const Flow kFlows[] = {
    {"index", 44, sim::MeterState::Version, 38, 0, "*?GL0100", 0, {true, true, true, false}},
    {"get", 44, sim::MeterState::Version, 39, 0, "*?GL000601", 0, {true, true, true, false}},
    {"all", 44, sim::MeterState::Version, 41, 0, "*?GL0200", 0, {true, true, true, false}},
    {"receive", 45, sim::MeterState::Version, 43, 1, "*?GC020101", 0, {true, true, true, false}},
    {"send from the main program",
     44,
     sim::MeterState::Version,
     113,
     0,
     "*FL",
     3,
     {false, true, false, false}},
    {"send from the loader",
     44,
     sim::MeterState::Loader,
     114,
     0,
     kReadChannelMark,
     0,
     {true, true, true, false}},
    {"send from boot state",
     44,
     sim::MeterState::Boot,
     115,
     0,
     "*HX",
     2,
     {false, true, false, false}},
    {"upgrade from the main program",
     40,
     sim::MeterState::Version,
     72,
     0,
     kSetUpgradeMark,
     0,
     {false, true, false, false}},
    {"upgrade from the loader",
     40,
     sim::MeterState::Loader,
     71,
     0,
     kReadUpgradeMark,
     0,
     {true, true, true, false}},
};

INSTANTIATE_TEST_SUITE_P(Flows, StepTest, ::testing::ValuesIn(kFlows),
                         [](const ::testing::TestParamInfo<Flow> &info) {
                             // Spaces become underscores so the flow name can serve as a test
                             // name.
                             QString name = QString::fromLatin1(info.param.name);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString();
                         });

// The faults that once put an answer in the wrong place, at wire speed.
TEST(StepFaults, AtWireSpeed)
{
    struct Case
    {
        const char *name;
        Flow flow;
        // The target string is only a marker: "last *FL" re-aims the rule at the final plan
        // record, and an empty one leaves the rule as built.
        std::vector<std::pair<QByteArray, sim::FaultRule>> faults; // target, rule
        bool succeeds;
        // A command that must not be sent.
        QByteArray never;
    };
    const auto late = [](const QByteArray &c, int skip = 0) {
        return faultOn(Fault::Late, c, skip);
    };
    const auto refused = [](const QByteArray &c, int skip = 0) {
        return faultOn(Fault::RefusedOnce, c, skip);
    };
    // These flows carry no target and no succeeds list, since each case here brings its own rules
    // and outcome.
    const Flow all = {"all", 44, sim::MeterState::Version, 41, 0, "", 0, {}};
    const Flow receive = {"receive", 45, sim::MeterState::Version, 43, 1, "", 0, {}};
    const Flow index = {"index", 44, sim::MeterState::Version, 38, 0, "", 0, {}};
    const Flow get = {"get", 44, sim::MeterState::Version, 39, 0, "", 0, {}};
    const Flow sendFromLoader = {"send", 44, sim::MeterState::Loader, 114, 0, "", 0, {}};
    const Flow sendFromMain = {"send", 44, sim::MeterState::Version, 113, 0, "", 0, {}};
    const Flow upgradeFromLoader = {"upgrade", 40, sim::MeterState::Loader, 71, 0, "", 0, {}};
    const std::vector<Case> cases = {
        {"an empty slot's header late: no later answer is read one behind",
         all,
         {{"", late("*?GL0100")}},
         true,
         {}},
        {"a plan header late: it is not read as the first channel",
         receive,
         {{"", late("*?GC0301")}},
         true,
         {}},
        {"a logger header sent twice: the next slot keeps its own",
         index,
         {{"", faultOn(Fault::Doubled, "*?GL0000", 0)}},
         true,
         {}},
        {"the mark answered late, the last plan record refused: no *IN1",
         sendFromLoader,
         {{"", late(kReadChannelMark)}, {"last *FL", refused("*FL")}},
         false,
         "*IN1"},
        {"the unlock acknowledged late, the mark refused: no *BO",
         sendFromMain,
         {{"", late(kUnlock)}, {"", refused(kSetChannelMark)}},
         false,
         "*BO"},
        {"the upgrade mark answered late: no erase runs ahead",
         upgradeFromLoader,
         {{"", late(kReadUpgradeMark)}},
         true,
         {}},
        {"the logger's plan header refused once", get, {{"", refused("*?GC030")}}, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both benches run with pacing on, so the clean outcome and the faulted one are made under
        // the same timing.
        Bench clean(c.flow, true);
        ASSERT_TRUE(clean.meter);
        ASSERT_EQ(clean.run(), 0);
        const QByteArray expected = clean.outcome();
        const QByteArrayList cleanFrames = clean.meter->commandTexts();
        // Counts the plan records of the clean run. With 12 "*FL" frames, skip becomes 11 and the
        // refusal hits the twelfth.
        const int records
            = int(std::count_if(cleanFrames.begin(), cleanFrames.end(),
                                [](const QByteArray &c) { return c.startsWith("*FL"); }));

        Bench bench(c.flow, true);
        ASSERT_TRUE(bench.meter);
        // The rule is copied, so changing skip leaves the case's own rule untouched.
        for (auto [target, rule] : c.faults) {
            if (target == "last *FL")
                rule.skip = records - 1;
            bench.meter->addFault(rule);
        }
        const int result = bench.run();
        const std::vector<sim::ReceivedCommand> received = bench.meter->receivedCommands();
        expectEachCommandAfterTheReplyBefore(received);
        if (c.succeeds) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(bench.outcome(), expected);
        } else {
            EXPECT_NE(result, 0);
        }
        // Even a failed run must never have sent the forbidden command.
        if (!c.never.isEmpty()) {
            EXPECT_FALSE(texts(received).contains(c.never))
                << texts(received).join('|').right(200).constData();
        }
    }
}

} // namespace
