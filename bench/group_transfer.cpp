// A full group (ten plans of 140 channels) sent to the emulated meter at 57600 baud from its main
// program (job 113), then received back as "Receive" does (plan count, file names, job 43 per
// plan), every byte taking its wire time. Each direction: wall time over what it cannot do
// without (the wire time of the bytes exchanged, the waits the job makes, the meter's erase
// time). Bound: at most 1.2 each.

#include "app/JobTable.h"
#include "bench/MeterRig.h"
#include "link/MeterQueries.h"
#include "plans/PlanImage.h"
#include "tests/support/IntelHex.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"

#include <QCoreApplication>
#include <QFile>

namespace {

constexpr int kPlans = 10;
// What job 113 waits by itself: after "*BO", after "*RU", after "*IN1".
constexpr double kSendWaits = 2 + 4 + 6;

// The answer line the meter gives to a query of ours, CR included; 0 for a plain command.
qint64 answerBytes(const QByteArray &command)
{
    if (command == "*?GC00")
        return 3 + 2 + 1;
    if (command.startsWith("*?GC030"))
        return 3 + 2 * 20 + 1;
    if (command.startsWith("*?GC02"))
        return 3 + 2 * 14 + 1;
    return 0;
}

// The bytes that crossed the line for the commands: each frame with its CR, the ACK, the answer.
qint64 wireBytes(const std::vector<sim::ReceivedCommand> &commands)
{
    qint64 bytes = 0;
    for (const sim::ReceivedCommand &c : commands)
        bytes += c.text.size() + 1 + 1 + answerBytes(c.text);
    return bytes;
}

bool report(const char *what, qint64 bytes, double mandated, double wall)
{
    const double wire = bytes * 11.0 / bench::kBaud;
    const double ratio = wall / (wire + mandated);
    std::printf("group %s: %lld bytes, wire %.3f s + waits and erase %.3f s, wall %.3f s: "
                "ratio %.3f (bound 1.2)\n",
                what, static_cast<long long>(bytes), wire, mandated, wall, ratio);
    return ratio <= 1.2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    const sim::Scenario scenario = bench::paced();
    bench::MeterRig rig(scenario);
    if (!rig.started)
        return 2;
    RunSettings &settings = rig.settings;
    settings.ModelCode = 44;
    settings.ChannelDirectory = rig.path(QStringLiteral("Channel"));
    settings.TempDirectory = rig.path(QStringLiteral("Temp"));
    QDir().mkpath(settings.TempDirectory);

    // A loader of 100 lines, about the size of the real ones.
    QFile loader(rig.path(QStringLiteral("loaderF.hex")));
    if (!loader.open(QIODevice::WriteOnly))
        return 2;
    for (const QByteArray &line : loaderRecords(99))
        loader.write(line + "\r\n");
    loader.close();

    ChannelPlanGroup group(settings);
    if (!bench::fillGroup(group, settings, kPlans))
        return 2;

    PortSerie &port = rig.port;
    sim::Simulator &meter = rig.meter;
    MeterQueries queries(port, settings);
    const QString commands = group.combinedFilePath();
    if (group.buildCombinedFile(commands) != 1 || PlanImage::buildImageFile(settings, commands) != 1
        || PlanImage::writeFlashCommandFile(settings, commands) != 1) {
        std::fprintf(stderr, "cannot build the group's flash commands\n");
        return 2;
    }
    // The first exchange waits for the meter's XON; it is no part of either figure.
    if (queries.Identify() != 108) {
        std::fprintf(stderr, "the meter does not answer as expected\n");
        return 2;
    }

    meter.clearReceived();
    auto start = std::chrono::steady_clock::now();
    int sent = 0;
    {
        HeadlessJobContext context(port, settings, SteadyClock::instance());
        JobEngine engine(context, programJobTable());
        engine.SetJob(JobCode::SendGroupLargerFromMain, commands);
        sent = engine.Run();
    }
    const double sendWall = bench::secondsSince(start);
    const qint64 sendBytes = wireBytes(meter.receivedCommands());
    const double erase = scenario.eraseMs * 0.001 * meter.erasedSectors().size();
    if (sent != 0 || meter.planCount() != kPlans) {
        std::fprintf(stderr, "sending failed: %d, %d plans in the meter\n", sent,
                     meter.planCount());
        return 1;
    }

    meter.clearReceived();
    start = std::chrono::steady_clock::now();
    const int count = queries.CountPlans();
    int received = 0;
    for (int i = 0; i < count; ++i) {
        QString name;
        if (queries.PlanFileName(i, name) != 1)
            break;
        HeadlessJobContext context(port, settings, SteadyClock::instance());
        JobEngine engine(context, programJobTable());
        engine.SetJob(JobCode::ReceivePlan, QDir(settings.TempDirectory).filePath(name), i);
        if (engine.Run() != 0)
            break;
        ++received;
    }
    const double receiveWall = bench::secondsSince(start);
    const qint64 receiveBytes = wireBytes(meter.receivedCommands());
    meter.stop();
    if (received != kPlans) {
        std::fprintf(stderr, "receiving failed after %d plans\n", received);
        return 1;
    }

    const bool sendOk = report("send (job 113)", sendBytes, kSendWaits + erase, sendWall);
    const bool receiveOk = report("receive (job 43 x 10)", receiveBytes, 0, receiveWall);
    return sendOk && receiveOk ? 0 : 1;
}
