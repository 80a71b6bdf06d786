// 200 query transactions with the emulated meter at 57600 baud, every byte taking its wire time:
// wall time over the wire time of the bytes that crossed (11 bits a byte). Bound: at most 1.2.

#include "bench/MeterRig.h"
#include "link/Commands.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kTransactions = 200;

    bench::MeterRig rig(bench::paced());
    if (!rig.started)
        return 2;
    PortSerie &port = rig.port;
    if (port.OpenActive() != 0)
        return 2;
    // The first transaction waits for the meter's XON; it is not part of the figure.
    port.Transact("*?VE");

    qint64 bytes = 0;
    int failures = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTransactions; ++i) {
        // Datalogger headers: the longest answers the meter gives.
        const QByteArray command = "*?GL" + Commands::hexArgument(i % 55) + "00";
        QByteArray answer;
        const int result = port.Transact(command, &answer);
        if (result < 0 && failures++ < 3)
            std::fprintf(stderr, "%s: %d [%s]\n", command.constData(), result,
                         answer.toHex().constData());
        bytes += command.size() + 1 + 1 + answer.size() + 1; // frame, ACK, answer line
    }
    const double wall = bench::secondsSince(start);
    port.Close();
    rig.meter.stop();

    const double wire = bytes * 11.0 / bench::kBaud;
    const double ratio = wall / wire;
    std::printf(
        "link throughput: %d queries, %lld bytes, wire %.3f s, wall %.3f s: wall/wire = %.3f "
        "(bound 1.2), %d failed\n",
        kTransactions, static_cast<long long>(bytes), wire, wall, ratio, failures);
    return failures == 0 && ratio <= 1.2 ? 0 : 1;
}
