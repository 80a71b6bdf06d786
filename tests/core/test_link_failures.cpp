// When the cable, the meter or a hand slips: the windows stay alive through every wait, Cancel
// ends a wait at once, and a failure says what was seen and what to do next. Against the
// emulated meter: silent, gone, at the wrong rate, stopped mid-job and back.

#include "app/JobTable.h"
#include "base/ResultCode.h"
#include "link/FailureDetail.h"
#include "link/Identification.h"
#include "link/MeterQueries.h"
#include "tests/support/Programs.h"
#include "tests/support/PtyPeer.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"
#include "transfer/JobSteps.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The benchmark holds these to 100 ms; a loaded test machine gets room.
constexpr qint64 kGapBound = 300;
// kGapBound caps the longest stretch between two pump calls; kCancelBound caps the time from the
// pump call that cancelled to the return of Run or SearchPort.
constexpr qint64 kCancelBound = 500;

// The longest time between two pump calls, from start() to stop().
struct PumpGaps
{
    // Started by start(); every time in this struct is in milliseconds since then.
    QElapsedTimer clock;
    // Time of the previous pump call. It is reset to 0, so the first gap measured runs from
    // start() to the first pump.
    qint64 last = 0;
    // Largest difference seen between two pump calls. For pumps at 100 and 250 ms and stop() at
    // 500 ms, the gaps are 100, 150 and 250, so longest is 250.
    qint64 longest = 0;

    // Must be called before the wait begins. The resets make a PumpGaps reusable, and they keep
    // set-up time before the wait out of the measurement.
    void start()
    {
        clock.start();
        last = 0;
        longest = 0;
    }
    void pump()
    {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    }
    // Counts the stretch from the last pump to the end. A wait that never pumped therefore reports
    // its whole length, not 0.
    void stop() { pump(); }
};

// Builds a Silent fault rule that lets `skip` commands through first; silentFrom(0) makes the
// meter answer nothing from the first frame on.
sim::FaultRule silentFrom(int skip)
{
    sim::FaultRule rule;
    rule.kind = sim::FaultKind::Silent;
    rule.skip = skip;
    rule.times = -1;
    return rule;
}

// A view whose only override is cancelRequested. With no cancel function set it never asks to
// cancel, so a search runs to its own end.
class QuietView : public IdentificationView
{
public:
    std::function<bool()> cancel;
    // The null check lets a QuietView be used without a cancel function.
    bool cancelRequested() const override { return cancel && cancel(); }
};

} // namespace

// ---- The window never freezes ----------------------------------------------------------------

TEST(LinkWaits, ThePumpRunsThroughEveryLongWait)
{
    // Each case builds its own rig and meter inside run, so no state carries from one case to the
    // next.
    struct Case
    {
        const char *name;
        std::function<qint64()> run; // the longest gap
    };
    const std::vector<Case> cases = {
        {"a silent port in the search",
         [] {
             TestRig rig;
             auto silent = linkSilentPort(rig, 1);
             PumpGaps gaps;
             QuietView view;
             Identification search(rig.port, rig.settings, view, [&] { gaps.pump(); });
             // A time-out of 600 ms is longer than kGapBound, so a search that sat through one
             // whole time-out without pumping would fail the check.
             rig.port.SetTimeout(600);
             // Started after the search is built, so construction is not counted as a gap.
             gaps.start();
             EXPECT_EQ(search.SearchPort(), -1);
             gaps.stop();
             return gaps.longest;
         }},
        {"a 3 s erase",
         [] {
             TestRig rig;
             sim::Scenario scenario = meterScenario("KAVIRO-12 LT", sim::MeterState::Loader);
             // The erase takes 3000 ms, ten times kGapBound, so the wait must pump many times to
             // pass.
             scenario.eraseMs = 3000;
             auto meter = startMeter(rig, 1, scenario);
             HeadlessJobContext context(rig.port, rig.settings, SteadyClock::instance());
             PumpGaps gaps;
             // The engine calls onPump during its waits; this is the only place the gaps are
             // sampled in this case.
             context.onPump = [&] {
                 gaps.pump();
             };
             JobEngine engine(context, programJobTable());
             EXPECT_TRUE(engine.SetJob(JobCode::SendLoader, QString()));
             gaps.start();
             // The job body opens the port, erases 5 sectors and closes it. EraseSectors' result
             // is returned, and a negative value counts as failure.
             const int result = engine.Run([](JobContext &c) {
                 c.port().OpenActive();
                 const int erased = EraseSectors(c, 5);
                 c.port().Close();
                 return erased;
             });
             gaps.stop();
             EXPECT_GE(result, 0);
             // Proves the erase wait really lasted close to its 3000 ms, so a small longest gap
             // cannot come from skipping the wait.
             EXPECT_GE(gaps.clock.elapsed(), 2900);
             return gaps.longest;
         }},
        {"a 2 s XOFF",
         [] {
             TestRig rig;
             sim::Scenario scenario = sim::Scenario::builtIn();
             sim::FaultRule stall;
             stall.kind = sim::FaultKind::Stall;
             // The stall hits "*?VE" frames and holds the meter for 2000 ms.
             stall.commands = {"*?VE"};
             stall.ms = 2000;
             scenario.faults.push_back(stall);
             auto meter = startMeter(rig, 1, scenario);
             PumpGaps gaps;
             // Installs the pump hook on the port's own waits for this scope; the second hook is
             // left empty.
             ScopedWaitHooks hooks(rig.port, {[&] { gaps.pump(); }, {}});
             // With XON/XOFF watching on and a 4000 ms time-out, the 2000 ms stall is a pause to
             // sit through, not a time-out.
             rig.port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
             rig.port.SetTimeout(4000);
             EXPECT_EQ(rig.port.OpenActive(), 0);
             gaps.start();
             // Two transactions, each expected to get an answer (> 0).
             EXPECT_GT(rig.port.Transact("*?VE"), 0);
             EXPECT_GT(rig.port.Transact("*?VE"), 0);
             gaps.stop();
             rig.port.Close();
             // At least 1900 ms shows the stall really happened, with 100 ms slack below its 2000
             // ms.
             EXPECT_GE(gaps.clock.elapsed(), 1900);
             return gaps.longest;
         }},
    };
    // c.name is printed with any case whose longest gap goes past the bound.
    for (const Case &c : cases)
        EXPECT_LE(c.run(), kGapBound) << c.name;
}

TEST(LinkWaits, CancelEndsTheWaitItCameIn)
{
    // A job that honours Cancel anywhere, on a meter that fell silent: the click must not wait
    // for the time-outs of five attempts.
    TestRig rig;
    auto meter = startMeter(rig, 1);
    ASSERT_TRUE(meter);
    // From the first command on, the meter answers nothing, so every attempt would run into its
    // time-out.
    meter->addFault(silentFrom(0));
    HeadlessJobContext context(rig.port, rig.settings, SteadyClock::instance());
    JobEngine engine(context, programJobTable());
    QElapsedTimer clock;
    qint64 clickedAt = -1;
    // Clicks Cancel once, at the first pump call at or after 300 ms; clickedAt >= 0 blocks any
    // second click.
    context.onPump = [&] {
        if (clickedAt < 0 && clock.elapsed() >= 300) {
            clickedAt = clock.elapsed();
            EXPECT_TRUE(engine.Cancel());
        }
    };
    ASSERT_TRUE(
        engine.SetJob(JobCode::ReceiveLoggerIndex, QDir(rig.base()).filePath("logger.tlg")));
    clock.start();
    // A cancelled job ends with UserBreak, not with the communication error its time-outs would
    // give.
    EXPECT_EQ(engine.Run(), ResultCode::UserBreak);
    // Without this, a run that never pumped after 300 ms would pass the bound check with no click
    // at all.
    ASSERT_GE(clickedAt, 0);
    EXPECT_LE(clock.elapsed() - clickedAt, kCancelBound);

    // The search's Cancel, on a port that never answers.
    auto silent = linkSilentPort(rig, 2);
    QuietView view;
    qint64 cancelAt = -1;
    // Returns false while cancelAt is still -1, so the search sees no cancel before the clock
    // restarts. From then on it returns true once 400 ms have passed.
    view.cancel = [&] {
        return cancelAt >= 0 && clock.elapsed() >= cancelAt;
    };
    Identification search(rig.port, rig.settings, view);
    // Points the settings at port 2, the silent one.
    rig.settings.ActivePort = QStringLiteral("2");
    clock.restart();
    cancelAt = 400;
    // -98 is what SearchPort returns when the view asked to cancel.
    EXPECT_EQ(search.SearchPort(), -98);
    EXPECT_LE(clock.elapsed() - cancelAt, kCancelBound);
}

// ---- A failure says what happened and what to do ---------------------------------------------

TEST(FailureLine, SaysWhatWasSeenWhatBecameOfTheMeterAndWhatNext)
{
    struct Case
    {
        const char *name;
        // Sets the port up in the rig; what it returns must live until the line is made.
        std::function<std::shared_ptr<void>(TestRig &)> setUp;
        // Reported to the port before the line is made; it decides the sentence about what became
        // of the meter.
        PortSerie::MeterChange change;
        // Cases without %1 are left as they stand; see below.
        QString line; // %1: the device of COM1
    };
    const std::vector<Case> cases = {
        {"meter off", [](TestRig &rig) { return std::shared_ptr<void>(linkSilentPort(rig, 1)); },
         PortSerie::MeterChange::None,
         "No byte at all came back on COM1 (%1) at 19200 baud, nor at 57600. Nothing in the "
         "meter was changed. Check that the meter is switched on and its cable plugged in, then "
         "try again."},
        {"wrong rate",
         [](TestRig &rig) {
             // The meter answers only at 57600 while the settings keep 19200, the mismatch the
             // line reports.
             return std::shared_ptr<void>(startMeter(
                 rig, 1, meterScenario("KAVIRO-12 LT", sim::MeterState::Version, 57600)));
         },
         PortSerie::MeterChange::None,
         "The meter on COM1 (%1) answers at 57600 baud only, not at 19200. Nothing in the meter "
         "was changed. Choose 57600 baud in General Settings, or press Model to search the meter "
         "again."},
        {"bytes that are no answer",
         [](TestRig &rig) {
             // A pseudo-terminal peer stands on COM1 and replies to the next frame with bytes that
             // do not form a meter answer.
             auto peer = std::make_shared<PtyPeer>();
             peer->linkAs(comLinkPath(rig.portsDir(), 1));
             peer->replyToNextFrame("\x06#@!noise\r");
             return std::shared_ptr<void>(peer);
         },
         PortSerie::MeterChange::None,
         "Bytes came back on COM1 (%1) at 19200 or 57600 baud, but no answer of a meter. Nothing "
         "in the meter was changed. Check that the meter, and no other device, is on this port; "
         "press Model to search it."},
        {"adapter gone",
         [](TestRig &rig) {
             // A link to a device path that does not exist stands in for an unplugged adapter.
             // Nothing needs keeping, so the pointer is empty.
             QFile::link(QStringLiteral("/nonexistent/ttyUSB9"), comLinkPath(rig.portsDir(), 1));
             return std::shared_ptr<void>();
         },
         PortSerie::MeterChange::PlansPartlyWritten,
         "COM1 (%1) is gone: the adapter was unplugged. The meter's channel plans were partly "
         "written. Plug the adapter in again and press Model to find the meter. Send the group "
         "again once the meter answers."},
        {"no such port",
         [](TestRig &) { return std::shared_ptr<void>(); },
         PortSerie::MeterChange::None,
         "COM1 is no port of this system. Nothing in the meter was changed. Plug the adapter in "
         "and press Model to find the meter."},
        {"held by another program",
         [](TestRig &rig) {
             // A silent port that a second QSerialPort already holds open, the way another program
             // would.
             auto port = linkSilentPort(rig, 1);
             auto holder = std::make_shared<QSerialPort>();
             holder->setPortName(port->devicePath());
             EXPECT_TRUE(holder->open(QIODevice::ReadWrite));
             // Both objects are moved into one pair. The custom deleter casts back to the pair's
             // exact type, because a shared_ptr<void> built from a raw pointer needs a deleter
             // that knows what to delete.
             return std::shared_ptr<void>(new std::pair(std::move(port), holder), [](void *p) {
                 delete static_cast<
                     std::pair<std::unique_ptr<sim::SilentPort>, std::shared_ptr<QSerialPort>> *>(
                     p);
             });
         },
         PortSerie::MeterChange::None,
         "Another program holds COM1 (%1). Nothing in the meter was changed. Close the other "
         "program that uses the port, then try again."},
        {"program erased, meter back",
         [](TestRig &rig) { return std::shared_ptr<void>(startMeter(rig, 1)); },
         PortSerie::MeterChange::ProgramErased,
         "The meter on COM1 (%1) answers again now: the link was lost for a while. The meter's "
         "program was erased; the meter waits in its loader. Try again. Once the meter answers, "
         "run the upgrade again from UpGrade Firmware: it finishes from the loader."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case, so no case sees another's links, settings or meter change.
        TestRig rig;
        // Holds whatever the set-up made until this iteration ends, past the FailureDetail calls.
        const auto keep = c.setUp(rig);
        rig.port.NoteMeterChange(c.change);
        // The device behind COM1 fills the %1 in the expected line.
        const QString device = rig.port.portMap().devicePath(1);
        // QString::arg on a string with no %1 warns and changes nothing, so such lines are
        // compared as written.
        const QString line = c.line.contains("%1") ? c.line.arg(device) : c.line;
        // Code -96 gets the line built from what the port sees.
        EXPECT_EQ(FailureDetail::forCode(-96, rig.port, rig.settings), line);
        // Code -252 gets no detail line.
        EXPECT_TRUE(FailureDetail::forCode(-252, rig.port, rig.settings).isEmpty());
        // Looking at the port must leave it closed.
        EXPECT_FALSE(rig.port.isOpen());
        EXPECT_EQ(rig.settings.ActiveBaud, 19200) << "the look changes no setting";
    }
}

TEST(FailureLine, UnderTheMessageInTheWindowAndOnTheCommandLine)
{
    TestRig rig;
    auto meter = startMeter(rig, 1);
    ASSERT_TRUE(meter);
    // Hooks FailureDetail into rig.messages, so a shown code gets the detail line under its
    // header.
    FailureDetail::wire(rig.messages, rig.port, rig.settings);
    // The meter runs at the rig's default of 19200, so asking at 57600 fails with -96.
    rig.settings.ActiveBaud = 57600;
    MeterQueries queries(rig.port, rig.settings);
    const int identified = queries.Identify();
    EXPECT_EQ(identified, -96);
    rig.interaction.reconnectAnswers = {false};
    rig.messages.ShowMessageCode(identified);
    ASSERT_EQ(rig.interaction.messages.size(), 1u);
    // The window's text is expected as exactly two lines: the code's header, then the detail.
    const QStringList lines = rig.interaction.messages[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Communication Error (-96)"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("The meter on COM1 (")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("answers at 19200 baud only, not at 57600.")));

    // kaviro-cli identify --baud 57600 against the meter at 19200.
    QProcess cli;
    // Runs the command-line program on the same base folder and COM1 at the wrong rate; it has up
    // to 60 s to finish.
    cli.start(cliProgram(),
              {"--base-dir", rig.base(), "identify", "--port", "1", "--baud", "57600"});
    ASSERT_TRUE(cli.waitForFinished(60000));
    // The failure must also show in the exit code, as 1.
    EXPECT_EQ(cli.exitCode(), 1);
    const QString output = QString::fromUtf8(cli.readAllStandardOutput());
    EXPECT_TRUE(output.startsWith(QStringLiteral("Communication Error (-96)\nThe meter on COM1 (")))
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("answers at 19200 baud only, not at 57600.")))
        << output.toStdString();
}

// ---- A failed job does not make the program forget the meter ---------------------------------

TEST(KnownMeter, AJobAfterTheMeterWasOffFindsItOnItsPort)
{
    TestRig rig;
    auto meter = startMeter(rig, 3);
    ASSERT_TRUE(meter);
    rig.settings.ActivePort = QStringLiteral("3");
    // A short time-out keeps the failing search below quick.
    rig.port.SetTimeout(300);

    // The meter switched off in the middle of a job; the user asks for a search, which finds
    // nothing while it is off.
    meter->stop();
    QuietView view;
    Identification search(rig.port, rig.settings, view);
    // With the meter off the search finds nothing (-1). The settings must still name port 3 at
    // 19200, so the failure does not erase the known meter.
    EXPECT_EQ(search.SearchPort(), -1);
    EXPECT_EQ(rig.settings.ActivePort, QStringLiteral("3"));
    EXPECT_EQ(rig.settings.ActiveBaud, 19200);

    // Back on: the next job finds it without another search.
    ASSERT_TRUE(meter->start(comLinkPath(rig.portsDir(), 3)));
    MeterQueries queries(rig.port, rig.settings);
    // Identify uses the kept port and rate without a new search; 108 is the answer expected from
    // this meter.
    EXPECT_EQ(queries.Identify(), 108);
}
