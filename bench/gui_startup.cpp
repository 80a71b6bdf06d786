// How long the program takes from its process start (library loading included) until its main
// window is first on screen, and the memory it needed on the way. Run it under a display, for
// example xvfb-run; it builds what the program builds and stops at the first exposure.

#include "app/ui/Program.h"
#include "base/NumberLocale.h"
#include "base/ProgramTitle.h"

#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

constexpr double kMaxSeconds = 1.0;
constexpr long kMaxPeakMegabytes = 80;

// Seconds since the kernel started this process (/proc/self/stat, field 22, in clock ticks
// since boot); negative when it cannot be read.
double secondsSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name may hold blanks and parentheses; the fields go on after the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTime = 22 - 3;
    if (fields.size() <= kStartTime)
        return -1;
    const double started = fields.at(kStartTime).toDouble() / double(sysconf(_SC_CLK_TCK));
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started;
}

// The peak resident set (VmHWM) in kB; -1 when it cannot be read.
long peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Stops the clock the first time the window is exposed.
class ExposureWatch : public QObject
{
public:
    double seconds = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && seconds < 0
            && static_cast<QWindow *>(watched)->isExposed()) {
            seconds = secondsSinceProcessStart();
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("KV440"));
    ProgramApplication application(argc, argv);
    // As the program starts: numbers with a point.
    usePointDecimalSeparator();
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramTitle));

    Program program(QCoreApplication::applicationDirPath());
    ExposureWatch watch;
    program.MainWindow->winId();
    program.MainWindow->windowHandle()->installEventFilter(&watch);
    program.MainWindow->show();
    QTimer::singleShot(10000, &application, &QCoreApplication::quit);
    ProgramApplication::exec();

    const long peak = peakResidentKilobytes();
    if (watch.seconds < 0) {
        std::printf("gui_startup: the main window was never exposed\n");
        return 1;
    }
    std::printf("gui_startup: main window exposed %.3f s after process start (bound %.1f s); "
                "peak memory %.1f MB (bound %ld MB)\n",
                watch.seconds, kMaxSeconds, double(peak) / 1024.0, kMaxPeakMegabytes);
    const bool within
        = watch.seconds <= kMaxSeconds && peak >= 0 && peak <= kMaxPeakMegabytes * 1024;
    return within ? 0 : 1;
}
