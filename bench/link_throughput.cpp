// 200 query transactions with the emulated meter at 57600 baud, every byte taking its wire time:
// wall time over the wire time of the bytes that crossed (11 bits a byte). Bound: at most 1.2.

#include "app/RunSettings.h"
#include "link/Clock.h"
#include "link/Dades.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"
#include "sim/Simulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kBaud = 57600;
    constexpr int kTransactions = 200;

    QTemporaryDir folder;
    sim::Scenario scenario = sim::Scenario::builtIn();
    scenario.baud = kBaud;
    scenario.pacing = true;
    sim::Simulator meter(scenario);
    if (!meter.start(QDir(folder.path()).filePath("ports/COM1"))) {
        std::fprintf(stderr, "cannot start the emulated meter\n");
        return 2;
    }

    RunSettings settings;
    settings.BaseDirectory = folder.path();
    settings.ActiveBaud = kBaud;
    QtSerialDevice device;
    SystemPortMap ports(settings);
    PortSerie port(device, ports, SteadyClock::instance(), settings);
    Dades dades(port, settings);
    if (port.OpenActive() != 0)
        return 2;
    // The first transaction waits for the meter's XON; it is not part of the figure.
    port.Transact("*?VE");

    qint64 bytes = 0;
    int failures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTransactions; ++i) {
        // Datalogger headers: the longest answers the meter gives.
        const QByteArray command = "*?GL" + Dades::HexText(i % 55).toLatin1() + "00";
        QByteArray answer;
        const int result = port.Transact(command, &answer);
        if (result < 0 && failures++ < 3)
            std::fprintf(stderr, "%s: %d [%s]\n", command.constData(), result, answer.toHex().constData());
        bytes += command.size() + 1 + 1 + answer.size() + 1; // frame, ACK, answer line
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    port.Close();
    meter.stop();

    const double wire = bytes * 11.0 / kBaud;
    const double ratio = wall / wire;
    std::printf("link throughput: %d queries, %lld bytes, wire %.3f s, wall %.3f s: wall/wire = %.3f "
                "(bound 1.2), %d failed\n",
                kTransactions, static_cast<long long>(bytes), wire, wall, ratio, failures);
    return failures == 0 && ratio <= 1.2 ? 0 : 1;
}
