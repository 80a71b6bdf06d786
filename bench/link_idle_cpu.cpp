// CPU time over wall time while a transaction waits out its full time-out on a silent port:
// the link must sleep in the device, not spin. Bound: at most 0.05.

#include "base/RunSettings.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int master = -1, slave = -1;
    char name[256] = {};
    if (openpty(&master, &slave, name, nullptr, nullptr) != 0)
        return 2;
    termios tio {};
    tcgetattr(slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave, TCSANOW, &tio);

    QTemporaryDir folder;
    QDir(folder.path()).mkpath("ports");
    QFile::link(QString::fromLocal8Bit(name), folder.path() + "/ports/COM1");

    RunSettings settings;
    settings.BaseDirectory = folder.path();
    QtSerialDevice device;
    SystemPortMap ports(settings);
    PortSerie port(device, ports, SteadyClock::instance(), settings);
    port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
    if (port.OpenActive() != 0)
        return 2;

    // One XON, then silence: the query goes out and its acknowledgement never comes.
    const char xon = PortSerie::XON;
    if (write(master, &xon, 1) != 1)
        return 2;

    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuSeconds();
    const int result = port.Transact("*?VE");
    const double cpu = cpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();

    const double ratio = cpu / wall;
    std::printf("link idle wait: result %d after %.3f s wall, %.4f s CPU: CPU/wall = %.4f (bound 0.05)\n",
                result, wall, cpu, ratio);
    close(master);
    close(slave);
    return result == -4 && wall >= 1.5 && ratio <= 0.05 ? 0 : 1;
}
