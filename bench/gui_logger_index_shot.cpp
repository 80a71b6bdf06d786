// A picture of the datalogger index window for review: "Receive Index" run through the real
// transfer window against the demo meter (the emulator's built-in one), then the window saved as
// logger-index.png. Run it under a display (for example xvfb-run); the output folder is the
// first argument.

#include "app/JobTable.h"
#include "app/ui/QtInteraction.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "bench/Shots.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"
#include "loggers/ui/DataloggerResum.h"
#include "sim/Simulator.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shots::useSystemLanguage(app);
    const QString out = shots::outputFolder(argc, argv);

    QTemporaryDir folder;
    sim::Simulator meter;
    if (!meter.start(QDir(folder.path()).filePath(QStringLiteral("ports/COM3")))) {
        std::printf("the emulated meter did not start: %s\n", qPrintable(meter.errorString()));
        return 1;
    }
    RunSettings settings;
    settings.BaseDirectory = folder.path();
    settings.ActivePort = QStringLiteral("3");
    QtSerialDevice device;
    SystemPortMap ports(settings);
    PortSerie port(device, ports, SteadyClock::instance(), settings);
    QtInteraction interaction;
    Messages messages(interaction);
    AppContext context {
        settings, port, interaction, messages, SteadyClock::instance(), programJobTable(), [] {
            QCoreApplication::processEvents();
        }};
    QPrinter printer;

    TResumLogger window(context, printer, {});
    window.show();
    shots::settle();
    window.ReceiveIndex->click();
    // The slot the user is about to open: its cell shows as the current one.
    window.Graella->selectCell(1, 3);
    window.activateWindow();
    window.Graella->setFocus();
    shots::settle();

    const QString path = QDir(out).filePath(QStringLiteral("logger-index.png"));
    bool saved = window.LoggerCount() > 0 && window.grab().toImage().save(path);
    std::printf("%s %s (%d loggers)\n", saved ? "wrote" : "could not write", qPrintable(path),
                window.LoggerCount());

    // Enlarged, every slot in view; after Receive All, the notice with its folder link.
    window.resize(window.width() + 120, window.height() + 500);
    window.ReceiveAll->click();
    shots::settle();
    saved = shots::save(window.grab().toImage(),
                        QDir(out).filePath(QStringLiteral("logger-index-received-all.png")))
        && window.Missatge->text().contains(QLatin1String("Open folder")) && saved;
    return saved ? 0 : 1;
}
