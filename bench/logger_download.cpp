// "Receive All" (one file per logger) of 55 loggers of 140 records each from the emulated meter at
// 57600 baud, every byte taking its wire time: wall time over the time the job cannot avoid, the
// wire time of the bytes that crossed (11 bits a byte) plus its waits of 0.01 s between records.
// Bounds: at most 1.2; the job's CPU time over wall time at most 0.1.

#include "app/JobTable.h"
#include "bench/MeterRig.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kLoggers = 55;
constexpr int kRecords = 140;

// Counts every byte that crosses the line in either direction.
class CountingDevice final : public SerialDevice
{
public:
    bool open(const QString &path, qint32 baud, int parity, int dataBits, int stopBits) override
    {
        return m_device.open(path, baud, parity, dataBits, stopBits);
    }
    bool close() override { return m_device.close(); }
    bool isOpen() const override { return m_device.isOpen(); }
    bool purge() override { return m_device.purge(); }
    qint64 read(char *data, qint64 maxSize, int timeoutMs) override
    {
        const qint64 got = m_device.read(data, maxSize, timeoutMs);
        if (got > 0)
            bytes += got;
        return got;
    }
    qint64 write(const char *data, qint64 size) override
    {
        const qint64 written = m_device.write(data, size);
        if (written > 0)
            bytes += written;
        return written;
    }

    qint64 bytes = 0;

private:
    QtSerialDevice m_device;
};

// The job runs on this thread; the emulated meter's thread is not the program's cost.
double threadCpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

sim::Scenario fullMeter(int loggers)
{
    sim::Scenario scenario = bench::paced();
    sim::SimPlan plan;
    plan.name = QStringLiteral("FULL");
    for (int i = 0; i < kRecords; ++i) {
        sim::SimChannel channel;
        channel.name = QStringLiteral("C%1").arg(i);
        channel.analogFrequency = QString::number(47.25 + 6.0 * i, 'f', 2);
        channel.mode = i % 3 == 0 ? QStringLiteral("ANALOG") : QStringLiteral("DIGITAL");
        plan.channels.push_back(channel);
    }
    scenario.plans = {plan};
    for (int slot = 0; slot < loggers; ++slot) {
        sim::SimLogger &logger = scenario.loggers[slot];
        logger = sim::SimLogger();
        logger.present = true;
        logger.type = '2';
        logger.threshold = 40;
        for (int i = 0; i < kRecords; ++i)
            logger.records.push_back({600 + i, 600 - 0x0F07, 570, true, true, i % 3 != 0, ' '});
    }
    return scenario;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A smaller count gives a quick look (bench_logger_download 5); the bound is for all 55.
    const int loggers = argc > 1 ? std::clamp(QByteArray(argv[1]).toInt(), 1, kLoggers) : kLoggers;
    bench::MeterRig<CountingDevice> rig(fullMeter(loggers));
    if (!rig.started)
        return 2;
    PortSerie &port = rig.port;
    RunSettings &settings = rig.settings;
    CountingDevice &device = rig.device;
    HeadlessJobContext context(port, settings, SteadyClock::instance());
    JobEngine engine(context, programJobTable());
    engine.SetJob(JobCode::ReceiveAllLoggersEachFile, QString(),
                  toInt(JobCode::ReceiveAllLoggersEachFile));

    const auto start = std::chrono::steady_clock::now();
    const double cpu0 = threadCpuSeconds();
    const int result = engine.Run();
    const double cpu = threadCpuSeconds() - cpu0;
    const double wall = bench::secondsSince(start);
    rig.meter.stop();

    const int files = static_cast<int>(context.state().filesWritten.size());
    const double wire = device.bytes * 11.0 / bench::kBaud;
    const double waits = loggers * kRecords * 0.01;
    const double ratio = wall / (wire + waits);
    const double cpuShare = cpu / wall;
    std::printf("logger download: %d loggers of %d records, result %d, %d files, %lld bytes, wire "
                "%.1f s + waits %.1f s, wall %.1f s: wall/(wire+waits) = %.3f (bound 1.2), "
                "CPU/wall = %.3f (bound 0.1)\n",
                loggers, kRecords, result, files, static_cast<long long>(device.bytes), wire, waits,
                wall, ratio, cpuShare);
    return result == 0 && files == loggers && ratio <= 1.2 && cpuShare <= 0.1 ? 0 : 1;
}
