// A firmware upgrade of 64 KiB from the main program (job 72) with the emulated meter at 57600
// baud, every byte taking its wire time: wall time over what the upgrade cannot go below, the
// wire time of the bytes that crossed (11 bits a byte) plus the waits the upgrade must keep plus
// the time the meter takes to erase its sectors. Bound: at most 1.2.

#include "app/JobTable.h"
#include "bench/MeterRig.h"
#include "tests/support/IntelHex.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// 16-byte data records from address 0 of the segment that `segment` opens, and the end record.
bool writeHexFile(const QString &path, const QByteArray &segment, int records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(segment + "\r\n");
    for (int i = 0; i < records; ++i) {
        QByteArray data;
        for (int b = 0; b < 16; ++b)
            data += char((i * 31 + b * 7) & 0xFF);
        file.write(hexRecord(i * 16, 0, data) + "\r\n");
    }
    file.write(kEndRecord + "\r\n");
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kFirmwareRecords = 64 * 1024 / 16;
    constexpr int kLoaderRecords = 64;
    // 2 s after "*BO", 4 s before the loader, 5 s after "*RU", 5 s after "*IN1".
    constexpr double kMandatedWaits = 2 + 4 + 5 + 5;

    const sim::Scenario scenario = bench::paced(); // a KAVIRO-12 LT running its program
    bench::MeterRig rig(scenario);
    if (!rig.started)
        return 2;
    const QString firmware = rig.path(QStringLiteral("281.k1lt"));
    if (!writeHexFile(rig.path(QStringLiteral("loaderF.hex")), ":020000022000DC", kLoaderRecords)
        || !writeHexFile(firmware, ":0200000290006C", kFirmwareRecords)) {
        std::fprintf(stderr, "cannot write the files\n");
        return 2;
    }

    PortSerie &port = rig.port;
    RunSettings &settings = rig.settings;
    sim::Simulator &meter = rig.meter;
    HeadlessJobContext context(port, settings, SteadyClock::instance());
    JobEngine engine(context, programJobTable());
    engine.SetJob(JobCode::UpgradeLargerFromMain, firmware);

    const auto start = std::chrono::steady_clock::now();
    const int result = engine.Run();
    const double wall = bench::secondsSince(start);

    qint64 bytes = 0;
    int commands = 0;
    for (const sim::ReceivedCommand &command : meter.receivedCommands()) {
        bytes += command.text.size() + 2; // the frame's CR and the ACK
        ++commands;
    }
    const double erase = meter.erasedSectors().size() * scenario.eraseMs * 0.001;
    const size_t written = meter.firmwareImage().size();
    meter.stop();

    const double wire = bytes * 11.0 / bench::kBaud;
    const double least = wire + kMandatedWaits + erase;
    const double ratio = wall / least;
    std::printf("firmware upgrade: %zu bytes of firmware in %d commands, %lld bytes: wire %.3f s + "
                "waits %.0f s + erase %.3f s = %.3f s, wall %.3f s: ratio %.3f (bound 1.2), "
                "result %d\n",
                written, commands, static_cast<long long>(bytes), wire, kMandatedWaits, erase,
                least, wall, ratio, result);
    return result == 0 && written == 64 * 1024 && ratio <= 1.2 ? 0 : 1;
}
