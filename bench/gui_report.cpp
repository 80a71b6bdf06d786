// The measurement report at its largest: 55 loggers (every slot of the meter) of 140 channels
// each, written as one PDF. Prints the time, the peak memory, the pages and the file's size, and
// fails above 10 s or 300 MB.
//   bench_gui_report [OUT.pdf]

#include "loggers/LoggerReport.h"
#include "loggers/paint/ReportPdf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int kLoggers = 55;
constexpr int kChannels = 140;

// A type 3 logger of the larger family: analogue and digital channels by turns, some under the
// threshold, some over the range, some failing the limits.
QByteArray loggerText(int slot)
{
    QByteArray text = "#=====================================\r\n"
                      "KAVIRO Veltano S:    PC REMOTE PROGRAM\r\n"
                      "#=====================================\r\n"
                      "DEVICE=KAVIRO-12 LT\r\n"
                      "LOGGER NUMBER="
        + QByteArray::number(slot) + "\r\nLOCATION=Flat " + QByteArray::number(slot / 4 + 1)
        + char('A' + slot % 4) + ", outlet 1\r\nAUDIO CARRIER SIGNAL=FM\r\nUNITS=dBuV\r\nTIME=10:"
        + QByteArray::number(10 + slot % 50)
        + ":00\r\nDATE=14/03/2024\r\n"
          "AUDIO FREQUENCY=5.50\r\nTHRESHOLD LEVEL=OFF\r\nLOGGER TYPE=3\r\nCHANNEL PLAN=C21\r\n"
          "CHANNEL NUMBER="
        + QByteArray::number(kChannels)
        + "\r\n[MEASURES]\r\nLOGGER=" + QByteArray::number(kChannels)
        + "\r\nNUMBER,CHANNEL,FREQUENCY,BANDWIDTH,OFFSET,MODULATION,ANNEX,SYMBOLRATE,LEVEL,  V/A,"
          "  C/N,CHANNEL POWER,  MER\r\n";
    for (int i = 0; i < kChannels; ++i) {
        const int level = 40 + (i * 7 + slot) % 45;
        const QByteArray name = "C" + QByteArray::number(21 + i);
        const QByteArray frequency = QByteArray::number(114.0 + 8 * i, 'f', 2);
        const QByteArray value = i % 23 == 0 ? "<45"
            : i % 37 == 0                    ? ">120"
                                             : QByteArray::number(level);
        QByteArray row = QByteArray::number(i + 1).rightJustified(6) + ',' + name.rightJustified(7)
            + ',' + frequency.rightJustified(9) + ",     8.00,  0.00,";
        if (i % 2 == 0) {
            row += "          ,     ,          ," + value.rightJustified(5) + ","
                + QByteArray::number(8 + i % 10).rightJustified(5) + ","
                + QByteArray::number(38 + i % 12).rightJustified(5) + ",             ,     ";
        } else {
            row += "     QAM64,  DVB,      6875,     ,     ,     ," + value.rightJustified(13) + ","
                + QByteArray::number(24 + i % 10).rightJustified(5);
        }
        text += row + "\r\n";
    }
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    QStringList logs;
    for (int slot = 0; slot < kLoggers; ++slot) {
        const QString path
            = folder.filePath(QStringLiteral("temp%1.log").arg(slot, 2, 10, QLatin1Char('0')));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(loggerText(slot)) < 0) {
            std::fprintf(stderr, "cannot write the loggers\n");
            return 2;
        }
        logs << path;
    }
    const QString pdf = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : folder.filePath(QStringLiteral("report.pdf"));

    LoggerReport::TitleFields fields;
    fields.title = QStringLiteral("Building survey");
    fields.company = QStringLiteral("Bench");
    ReportPdf::Options options;
    options.creator = ReportPdf::programLine();
    QElapsedTimer timer;
    timer.start();
    QString error;
    const bool written = ReportPdf::makeReport(logs, 44, LoggerReport::defaultLimits(), fields, pdf,
                                               options, &error);
    const double seconds = timer.elapsed() / 1000.0;
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const double megabytes = usage.ru_maxrss / 1024.0; // kilobytes on Linux
    if (!written) {
        std::fprintf(stderr, "the report was not written: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("report of %d loggers x %d channels: %.2f s, peak memory %.0f MB, %lld bytes\n",
                kLoggers, kChannels, seconds, megabytes,
                static_cast<long long>(QFileInfo(pdf).size()));
    const bool ok = seconds < 10 && megabytes < 300;
    if (!ok)
        std::printf("out of bounds: at most 10 s and 300 MB\n");
    return ok ? 0 : 1;
}
