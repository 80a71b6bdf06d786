// Identification, the port search and the plan queries, end to end against the emulated meter.

#include "app/InteractiveSearch.h"
#include "app/SettingsFile.h"
#include "link/Identification.h"
#include "link/MeterQueries.h"
#include "link/Models.h"
#include "link/PortMap.h"
#include "tests/support/Programs.h"
#include "tests/support/SimHarness.h"
#include "tests/support/TestRig.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSerialPort>
#include <functional>
#include <gtest/gtest.h>

namespace {

// What the main window would show.
class RecordingView : public IdentificationView
{
public:
    void showModelLabel(const QString &text) override { model = text; }
    void showPortLabel(const QString &text, bool failed) override
    {
        ports << text + (failed ? " red" : " black");
    }
    QString modelLabel() const override { return model; }

    QString model = "Model:";
    QStringList ports;
};

class IdentificationTest : public ::testing::Test
{
protected:
    IdentificationTest() { rig.port.SetFlowMode(PortSerie::kFlowWatchXonXoff); }

    int search()
    {
        Identification identification(rig.port, rig.settings, view);
        const int result = identification.SearchPort();
        EXPECT_FALSE(rig.port.isOpen()) << "the search keeps the port";
        return result;
    }

    TestRig rig;
    RecordingView view;
};

TEST_F(IdentificationTest, SearchFindsAMeterPastSilentPortsAtTheOtherRate)
{
    rig.port.SetTimeout(300); // the rules, not the real time-outs, are under test here
    auto silent2 = linkSilentPort(rig, 2);
    auto silent5 = linkSilentPort(rig, 5);
    auto meter = startMeter(rig, 12, meterScenario("KAVIRO-6/VELTANO", sim::MeterState::Version, 57600));
    ASSERT_TRUE(meter);

    EXPECT_EQ(search(), 1);
    EXPECT_EQ(rig.settings.ActivePort, "12");
    EXPECT_EQ(rig.settings.ActiveBaud, 57600);
    EXPECT_EQ(rig.settings.ModelCode, 43);
    EXPECT_EQ(view.model, "Model: KAVIRO-6/VELTANO");
    // Ports without a device fail to open (red); COM2 and COM5 each switched the rate, so the
    // meter was first tried at 19200, then found at 57600.
    EXPECT_EQ(view.ports.first(), "COM1 red");
    EXPECT_TRUE(view.ports.contains("COM2 black"));
    EXPECT_TRUE(view.ports.contains("COM5 black"));
    EXPECT_EQ(view.ports.last(), "COM12 black");
    EXPECT_EQ(meter->commandTexts(), (QByteArrayList{"*?VE", "*?I2A81FA0020"}));
}

TEST_F(IdentificationTest, SearchWithNoMeterTriesEveryPort)
{
    EXPECT_EQ(search(), -1);
    EXPECT_EQ(view.ports.size(), Identification::kLastPort);
    // The port it started from stays: the next job looks for the meter there.
    EXPECT_EQ(rig.settings.ActivePort, "1");
    EXPECT_EQ(view.model, "Model:");
}

TEST_F(IdentificationTest, BootStateMeterIsResetThenRecognised)
{
    auto meter = startMeter(rig, 3, meterScenario("KAVIRO-12 LT", sim::MeterState::Boot));
    ASSERT_TRUE(meter);
    rig.settings.ModelCode = 45;
    EXPECT_EQ(search(), 1);
    EXPECT_EQ(rig.settings.ModelCode, 44);
    EXPECT_EQ(meter->commandTexts(),
              (QByteArrayList{"*?VE", "*RS", "*?VE", "*?I2A81FA0020"}));
}

TEST_F(IdentificationTest, MeterStuckInBootIsGivenUp)
{
    sim::Scenario scenario = meterScenario("KAVIRO-12 LT", sim::MeterState::Boot);
    scenario.hasMainProgram = false;
    auto meter = startMeter(rig, 1, scenario);
    ASSERT_TRUE(meter);
    EXPECT_EQ(search(), -254);
    EXPECT_EQ(meter->commandTexts().count("*RS"), Identification::kMaxResets);
    EXPECT_EQ(meter->commandTexts().count("*?VE"), Identification::kMaxResets + 1);
}

TEST_F(IdentificationTest, UnknownModelIsFoundButNotTaken)
{
    auto meter = startMeter(rig, 1, meterScenario("KAVIRO-99 XL"));
    ASSERT_TRUE(meter);
    rig.settings.ModelCode = 42;
    EXPECT_EQ(search(), 1);
    EXPECT_EQ(rig.settings.ActivePort, "1");
    EXPECT_EQ(rig.settings.ModelCode, 42);
    EXPECT_EQ(view.model, "Model:");

    MeterQueries queries(rig.port, rig.settings);
    EXPECT_EQ(queries.Identify(), -253);
}

TEST_F(IdentificationTest, IdentifyCodesForEveryModelAndState)
{
    auto meter = startMeter(rig, 1);
    ASSERT_TRUE(meter);
    MeterQueries queries(rig.port, rig.settings);
    const int modelCodeBefore = rig.settings.ModelCode;
    for (int code = Models::kFirst; code <= Models::kLast; ++code) {
        meter->setModel(Models::name(code));
        for (const auto state : {sim::MeterState::Loader, sim::MeterState::Version}) {
            SCOPED_TRACE((Models::name(code) + " " + sim::stateName(state)).toStdString());
            meter->setState(state);
            const int expected =
                    Models::versionStateCode(code) - (state == sim::MeterState::Loader ? 1 : 0);
            EXPECT_EQ(queries.Identify(), expected);
            EXPECT_FALSE(rig.port.isOpen());
        }
    }
    meter->setState(sim::MeterState::Boot);
    EXPECT_EQ(queries.Identify(), 103);
    EXPECT_EQ(rig.settings.ModelCode, modelCodeBefore);

    rig.settings.ActivePort = "2"; // nothing there
    EXPECT_EQ(queries.Identify(), -96);
}

TEST_F(IdentificationTest, CheckSelectedModelRefusesAnotherModelInItsProgram)
{
    auto meter = startMeter(rig, 1, meterScenario("KAVIRO-6 LT"));
    ASSERT_TRUE(meter);
    MeterQueries queries(rig.port, rig.settings);
    rig.settings.ModelCode = 44;
    EXPECT_FALSE(queries.CheckSelectedModel(rig.messages));
    EXPECT_EQ(rig.interaction.messageTexts(), QStringList{"Incorrect selection of equipment (-252)"});

    rig.settings.ModelCode = 45;
    EXPECT_TRUE(queries.CheckSelectedModel(rig.messages));
    rig.settings.ModelCode = 44;
    meter->setState(sim::MeterState::Loader); // a loader cannot tell: go on
    EXPECT_TRUE(queries.CheckSelectedModel(rig.messages));
    EXPECT_EQ(rig.interaction.messages.size(), 1u);
}

TEST_F(IdentificationTest, AStallOrALateAnswerMisleadsNoLaterCommand)
{
    rig.port.SetTimeout(300); // the rules, not the real time-outs, are under test here
    auto meter = startMeter(rig, 1);
    ASSERT_TRUE(meter);
    MeterQueries queries(rig.port, rig.settings);
    const auto identify = [&] {
        return QString::number(queries.Identify());
    };
    const auto countAndName = [&] {
        QString name;
        const int count = queries.CountPlans();
        const int named = queries.PlanFileName(0, name);
        return QStringLiteral("%1 %2 %3").arg(count).arg(named).arg(name);
    };
    struct Case
    {
        const char *name;
        sim::FaultKind kind;
        QByteArray command;
        int ms;
        std::function<QString()> run;
        QString result;
    };
    const Case cases[] = {
        {"XOFF after the state answer", sim::FaultKind::Stall, "*?VE", 200, identify, "108"},
        {"state answered late", sim::FaultKind::Delay, "*?VE", 400, identify, "108"},
        {"state answered late, and its retry too", sim::FaultKind::Late, "*?VE", 400, identify,
         "108"},
        {"XOFF after the plan count", sim::FaultKind::Stall, "*?GC00", 200, countAndName,
         "2 1 c21.ch6"},
        {"plan count answered late", sim::FaultKind::Delay, "*?GC00", 400, countAndName,
         "2 1 c21.ch6"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        meter->clearFaults();
        meter->addFault({c.kind, {c.command}, 0, 1, c.ms, {}});
        const int overruns = meter->overruns();
        EXPECT_EQ(c.run(), c.result);
        EXPECT_EQ(meter->overruns(), overruns) << "sent while the meter held XOFF";
    }
}

// Every caller reads the Identify results through this one decoding: three results a model,
// boot = version - 2, loader = version - 1; nothing else is any model's.
TEST(IdentifyResult, DecodesIntoModelAndState)
{
    using Models::MeterState;
    struct Case
    {
        int result;
        MeterState state;
        int model;
        int modelOfResult; // the model as the callers that need a known model read it
    };
    const Case cases[] = {
        {96, MeterState::Version, 41, 41}, {95, MeterState::Loader, 41, 41},
        {94, MeterState::Boot, 41, 0},     {108, MeterState::Version, 44, 44},
        {107, MeterState::Loader, 44, 44}, {106, MeterState::Boot, 44, 0},
        {103, MeterState::Boot, 42, 0},    {111, MeterState::Version, 45, 45},
        {93, MeterState::Other, 0, 0},     {112, MeterState::Other, 0, 0},
        {20, MeterState::Other, 0, 0},     {-96, MeterState::Other, 0, 0},
        {-253, MeterState::Other, 0, 0},
    };
    for (const Case &c : cases) {
        const Models::IdentifiedMeter meter = Models::decodeIdentifyResult(c.result);
        EXPECT_EQ(meter.state, c.state) << c.result;
        EXPECT_EQ(meter.model, c.model) << c.result;
        EXPECT_EQ(Models::modelOfIdentifyResult(c.result), c.modelOfResult) << c.result;
    }
}

TEST(ModelName, DecodesEitherCaseAndStopsAtZero)
{
    EXPECT_EQ(Identification::decodeModelName("*I24B41564952"), "KAVIR");
    EXPECT_EQ(Identification::decodeModelName("*I24b41564952"), "KAVIR");
    EXPECT_EQ(Identification::decodeModelName("*I24B41000056"), "KA");
    EXPECT_EQ(Identification::decodeModelName("*I24B4"), "K"); // an odd character is dropped
    EXPECT_EQ(Identification::decodeModelName("*I"), "");
    EXPECT_EQ(Identification::decodeModelName("*I24x"), "\x04");
}

TEST_F(IdentificationTest, PlanQueries)
{
    sim::Scenario scenario = sim::Scenario::builtIn();
    scenario.plans.clear();
    for (const char *name : {"C21", "TV1", "../x", "a/b", "HOTEL", ""}) {
        sim::SimPlan plan;
        plan.name = QString::fromLatin1(name);
        plan.channels.resize(1);
        scenario.plans.push_back(plan);
    }
    auto meter = startMeter(rig, 1, scenario);
    ASSERT_TRUE(meter);
    MeterQueries queries(rig.port, rig.settings);

    EXPECT_EQ(queries.CountPlans(), 6);
    struct Case
    {
        int index;
        int result;
        QString fileName;
    };
    // A short name is padded with zero bytes before the blank pair; a name that would leave the
    // temp folder, or none at all, is refused as a plan name (the link itself works).
    const Case cases[] = {{0, 1, "c21.ch6"}, {1, 1, "tv1.ch6"},   {2, -38, ""},
                          {3, -38, ""},      {4, 1, "hotel.ch6"}, {5, -38, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        QString fileName;
        EXPECT_EQ(queries.PlanFileName(c.index, fileName), c.result);
        EXPECT_EQ(fileName, c.fileName);
        EXPECT_FALSE(rig.port.isOpen());
    }

    rig.settings.ActivePort = "9";
    QString fileName;
    EXPECT_EQ(queries.CountPlans(), -87);
    EXPECT_EQ(queries.PlanFileName(0, fileName), -87);
}

TEST_F(IdentificationTest, SearchTriesThePortThatAnsweredLastFirst)
{
    // Two meters: whichever port the last search found is asked first, and the other meter
    // never hears a frame.
    auto meter2 = startMeter(rig, 2, meterScenario("KAVIRO-6 LT"));
    auto meter5 = startMeter(rig, 5, meterScenario("KAVIRO-12 LT"));
    ASSERT_TRUE(meter2 && meter5);
    struct Case
    {
        QString last;
        QString found;
        QStringList labels;
        sim::Simulator *asked;
        sim::Simulator *untouched;
    };
    const Case cases[] = {
        {"5", "5", {"COM5 black"}, meter5.get(), meter2.get()},
        {"2", "2", {"COM2 black"}, meter2.get(), meter5.get()},
        {"1", "2", {"COM1 red", "COM2 black"}, meter2.get(), meter5.get()},
        {"41", "2", {"COM41 red", "COM1 red", "COM2 black"}, meter2.get(), meter5.get()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.last.toStdString());
        meter2->clearReceived();
        meter5->clearReceived();
        view.ports.clear();
        rig.settings.ActivePort = c.last;
        EXPECT_EQ(search(), 1);
        EXPECT_EQ(rig.settings.ActivePort, c.found);
        EXPECT_EQ(view.ports, c.labels);
        EXPECT_EQ(c.asked->commandTexts(), (QByteArrayList {"*?VE", "*?I2A81FA0020"}));
        EXPECT_TRUE(c.untouched->commandTexts().isEmpty());
    }
}

TEST_F(IdentificationTest, SearchGoesOnToListedPortsAboveCom41)
{
    // Adapters get a new number per serial number or per USB socket: COM57 is as real as COM3.
    auto meter = startMeter(rig, 57, meterScenario("KAVIRO-6 LT"));
    ASSERT_TRUE(meter);
    EXPECT_EQ(search(), 1);
    EXPECT_EQ(rig.settings.ActivePort, "57");
    EXPECT_EQ(rig.settings.ModelCode, 45);
    EXPECT_EQ(view.ports.size(), Identification::kLastPort + 1);
    EXPECT_EQ(view.ports.last(), "COM57 black");
}

TEST(PortSearchOrder, ListedPortsAfterCom41AndBluetoothLast)
{
    const struct
    {
        QList<ListedPort> listed;
        QList<int> tail; // after the COM numbers up to the last, less the Bluetooth ones
        QList<int> skipped; // numbers up to the last that are not in the first run
    } cases[] = {
        {{}, {}, {}},
        {{{3, false}, {12, false}}, {}, {}},
        {{{57, false}, {42, false}, {3, false}}, {42, 57}, {}},
        {{{4, true}, {60, false}, {45, true}}, {60, 4, 45}, {4}},
        {{{0, false}, {-2, true}, {42, false}, {42, false}}, {42}, {}},
    };
    for (const auto &c : cases) {
        QList<int> expected;
        for (int com = 1; com <= 41; ++com)
            if (!c.skipped.contains(com))
                expected << com;
        expected << c.tail;
        EXPECT_EQ(portSearchOrder(41, c.listed), expected) << expected.size();
    }
}

TEST_F(IdentificationTest, FailedSearchSaysWhatEachPortDid)
{
    rig.port.SetTimeout(300);
    auto silent = linkSilentPort(rig, 1);
    auto held = linkSilentPort(rig, 2);
    ASSERT_TRUE(silent && held);
    // Another program holding COM2.
    QSerialPort holder;
    holder.setPortName(held->devicePath());
    ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
    ASSERT_TRUE(QFile::link(QStringLiteral("/nonexistent/ttyUSB9"), comLinkPath(rig.portsDir(), 3)));

    struct Recording : SearchView
    {
        void showWait(bool) override { }
        void enableCommands(bool) override { }
    } searchView;
    EXPECT_EQ(runInteractiveSearch(rig.context, searchView), -1);

    const QStringList expected {
        "COM1 (" + silent->devicePath() + "): opened but silent at 19200 and 57600",
        "COM2 (" + held->devicePath() + "): busy (another program holds it) - close the program "
                                        "that uses it",
        "COM3 (/nonexistent/ttyUSB9): missing (the device is gone) - plug the adapter in again "
        "or correct the ports folder",
        "No device: COM4-COM41",
    };
    ASSERT_EQ(rig.interaction.messages.size(), 1u);
    // The code, then what to check; each port tried in the details.
    EXPECT_TRUE(
        rig.interaction.messages[0].text.startsWith("Not recognized equipment (-253)\n\n"));
    EXPECT_EQ(rig.interaction.messages[0].details.split('\n'), expected);
    EXPECT_FALSE(QFile::exists(QDir(rig.base()).filePath("st.stg"))) << "nothing to remember";

    // The command line prints the same lines before the message (its own time-outs are the
    // real ones, so without the silent port).
    silent.reset();
    QProcess cli;
    cli.start(cliProgram(), {"--base-dir", rig.base(), "search"});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 1);
    const QStringList printed = QString::fromLocal8Bit(cli.readAllStandardOutput()).split('\n');
    EXPECT_EQ(printed,
              (QStringList {"COM2 (" + held->devicePath() + "): busy (another program holds it) - "
                                                            "close the program that uses it",
                            expected[2], "No device: COM1, COM4-COM41",
                            "Not recognized equipment (-253)", ""}));
}

TEST_F(IdentificationTest, CancelStopsAfterThePortBeingTriedAndChangesNothing)
{
    rig.port.SetTimeout(300);
    // Three meters that take every frame and never answer: the frames show where it stopped.
    sim::Scenario mute = sim::Scenario::builtIn();
    mute.faults.push_back({sim::FaultKind::Silent, {}, 0, -1, 0, {}});
    std::vector<std::unique_ptr<sim::Simulator>> meters;
    for (int com = 1; com <= 3; ++com) {
        meters.push_back(startMeter(rig, com, mute));
        ASSERT_TRUE(meters.back());
    }

    struct CancellingView : SearchView
    {
        void showWait(bool) override { }
        void enableCommands(bool) override { }
        void showModelLabel(const QString &text) override { model = text; }
        void showPortLabel(const QString &text, bool failed) override
        {
            port = text;
            portFailed = failed;
            shown << text;
        }
        QString modelLabel() const override { return model; }
        QString portLabel() const override { return port; }
        bool portLabelFailed() const override { return portFailed; }
        // The user clicks Cancel while COM2 is being tried.
        bool cancelRequested() const override { return shown.contains("COM2"); }
        QString model = "Model: KAVIRO-6 LT";
        QString port = "COM7";
        bool portFailed = true;
        QStringList shown;
    } searchView;
    rig.settings.ActiveBaud = 57600;

    EXPECT_EQ(runInteractiveSearch(rig.context, searchView), -98);
    EXPECT_EQ(searchView.shown, (QStringList {"COM1", "COM2", "COM7"})) << "then put back";
    EXPECT_FALSE(meters[0]->commandTexts().isEmpty());
    EXPECT_LE(meters[1]->commandTexts().size(), 2)
        << "the wait on the port being tried ends with the click";
    EXPECT_TRUE(meters[2]->commandTexts().isEmpty());
    EXPECT_EQ(searchView.model, "Model: KAVIRO-6 LT");
    EXPECT_EQ(searchView.port, "COM7");
    EXPECT_TRUE(searchView.portFailed);
    EXPECT_EQ(rig.settings.ActivePort, "1");
    EXPECT_EQ(rig.settings.ActiveBaud, 57600);
    EXPECT_TRUE(rig.interaction.messages.empty());
    EXPECT_FALSE(rig.port.isOpen());
}

TEST(CommandLine, SearchPrintsWhereTheMeterIs)
{
    TestRig rig;
    auto meter = startMeter(rig, 3);
    ASSERT_TRUE(meter);
    QProcess cli;
    cli.setWorkingDirectory(rig.base());
    cli.start(cliProgram(), {"search"});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0);
    EXPECT_EQ(cli.readAllStandardOutput(), "COM3-> Model: KAVIRO-12 LT\n");
    // Found: the next search starts there.
    SettingsFile::Values values;
    ASSERT_TRUE(SettingsFile::read(QDir(rig.base()).filePath("st.stg"), values));
    EXPECT_EQ(values.port, "3");

    cli.start(cliProgram(), {"identify", "--port", "4"});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 1);
    // The message and code, then what the program saw (COM4 has no device).
    EXPECT_TRUE(cli.readAllStandardOutput().startsWith("Communication Error (-96)\nCOM4 "));
}

} // namespace
