// Pictures of the port search for review: the wait window with its Cancel button, and the
// message of a search that found nothing with its details open (a silent, a busy and a missing
// port, as a real search over emulated ports reports them), the retry window that offers a new
// search, and the about box with the program's version. Run it under a display (for example
// xvfb-run); the output folder is the first argument.

#include "app/ui/BuscarDeNou.h"
#include "app/ui/QtInteraction.h"
#include "app/ui/SobreKV440.h"
#include "app/ui/Wait.h"
#include "base/RunSettings.h"
#include "base/ui/Look.h"
#include "bench/Shots.h"
#include "link/Clock.h"
#include "link/Identification.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"
#include "sim/Simulator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = shots::outputFolder(argc, argv);
    QApplication::setFont(Look::programFont());
    bool ok = true;

    TWait wait;
    wait.showCentredOn(nullptr);
    shots::settle();
    ok = shots::save(wait.grab().toImage(), QDir(out).filePath(QStringLiteral("wait.png"))) && ok;
    wait.hide();

    // A silent port, one another program holds, and an adapter that was unplugged.
    QTemporaryDir folder;
    const QDir ports(QDir(folder.path()).filePath(QStringLiteral("ports")));
    QDir().mkpath(ports.path());
    sim::SilentPort silent;
    sim::SilentPort held;
    if (!silent.start(ports.filePath(QStringLiteral("COM1")))
        || !held.start(ports.filePath(QStringLiteral("COM2"))))
        return 1;
    QSerialPort holder;
    holder.setPortName(held.devicePath());
    holder.open(QIODevice::ReadWrite);
    QFile::link(QStringLiteral("/dev/ttyUSB3"), ports.filePath(QStringLiteral("COM3")));

    RunSettings settings;
    settings.BaseDirectory = folder.path();
    QtSerialDevice device;
    SystemPortMap map(settings);
    PortSerie port(device, map, SteadyClock::instance(), settings);
    port.SetTimeout(300);
    IdentificationView view;
    port.SetFlowMode(PortSerie::kFlowWatchXonXoff);
    Identification search(port, settings, view);
    if (search.SearchPort() != -1)
        return 1;

    QMessageBox box(QMessageBox::Critical, QStringLiteral("Message"),
                    QStringLiteral("Not recognized equipment (-253)"), QMessageBox::Ok);
    QtInteraction::addDetails(box, search.report().join(QLatin1Char('\n')));
    box.show();
    shots::settle();
    for (QAbstractButton *button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            button->click(); // "Show Details..."
    }
    shots::settle();
    ok = shots::save(box.grab().toImage(), QDir(out).filePath(QStringLiteral("search-details.png")))
        && ok;
    box.hide();

    TBuscarDeNou retry;
    retry.show();
    shots::settle();
    ok = shots::save(retry.grab().toImage(), QDir(out).filePath(QStringLiteral("retry-window.png")))
        && ok;
    retry.hide();

    TAboutKV440 about;
    about.show();
    shots::settle();
    ok = shots::save(about.grab().toImage(), QDir(out).filePath(QStringLiteral("about.png"))) && ok;
    return ok ? 0 : 1;
}
