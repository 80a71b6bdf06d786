// Pictures of two link failures as the message box shows them, with the line under the code:
// a meter switched off (a silent port) and an adapter unplugged while a group was being sent.
// Run it under a display (for example xvfb-run); the output folder is the first argument, a
// prefix for the file names the second ("es-"), and LANG chooses the language.

#include "base/Messages.h"
#include "base/RunSettings.h"
#include "base/ui/Look.h"
#include "bench/Shots.h"
#include "link/Clock.h"
#include "link/FailureDetail.h"
#include "link/MeterQueries.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"
#include "sim/Simulator.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

// The box as the program shows a result code's message.
bool shoot(const QString &text, const QString &path)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("Messages", "Message"),
                    text, QMessageBox::Ok);
    box.show();
    shots::settle();
    const bool saved = shots::save(box.grab().toImage(), path);
    box.hide();
    return saved;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shots::useSystemLanguage(app);
    const QString out = shots::outputFolder(argc, argv);
    const QString prefix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QApplication::setFont(Look::programFont());

    QTemporaryDir folder;
    const QDir ports(QDir(folder.path()).filePath(QStringLiteral("ports")));
    QDir().mkpath(ports.path());
    RunSettings settings;
    settings.BaseDirectory = folder.path();
    settings.ActivePort = QStringLiteral("3");
    QtSerialDevice device;
    SystemPortMap map(settings);
    PortSerie port(device, map, SteadyClock::instance(), settings);
    shots::ConsoleInteraction interaction;
    Messages messages(interaction);
    FailureDetail::wire(messages, port, settings);
    bool ok = true;

    // The meter switched off: the port opens and nothing comes back.
    sim::SilentPort silent;
    if (!silent.start(ports.filePath(QStringLiteral("COM3"))))
        return 1;
    MeterQueries queries(port, settings);
    if (queries.Identify() != -96)
        return 1;
    ok = shoot(messages.messageWithDetail(-96),
               QDir(out).filePath(prefix + QStringLiteral("failure-meter-off.png")))
        && ok;
    silent.stop();

    // The adapter pulled out while the plans were being written.
    QFile::remove(ports.filePath(QStringLiteral("COM3")));
    QFile::link(QStringLiteral("/dev/ttyUSB0"), ports.filePath(QStringLiteral("COM3")));
    port.NoteMeterChange(PortSerie::MeterChange::PlansPartlyWritten);
    ok = shoot(messages.messageWithDetail(-96),
               QDir(out).filePath(prefix + QStringLiteral("failure-adapter-gone.png")))
        && ok;
    return ok ? 0 : 1;
}
