// Pictures of the transfer window for review: the loader going to a meter in its boot ROM
// (transmit.png), the firmware dialog with two versions of its model (firmware-dialog.png), and
// an upgrade while the meter erases its sectors (firmware-erasing.png). The meter takes its wire
// time where the picture needs it; the program's waits are shortened. Run it under a display (for
// example xvfb-run); the output folder is the first argument.

#include "bench/Shots.h"
#include "firmware/ui/LlistatFirmware.h"
#include "tests/support/IntelHex.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>
#include <cstdio>

namespace {

bool writeLines(const QString &path, const QList<QByteArray> &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (const QByteArray &line : lines)
        file.write(line + "\r\n");
    return file.error() == QFile::NoError;
}

sim::Scenario meterAt(const QString &model, sim::MeterState state)
{
    sim::Scenario scenario = sim::Scenario::builtIn();
    scenario.model = model;
    scenario.state = state;
    return scenario;
}

// The loader going out, a third of the way through.
bool loaderShot(const QString &out)
{
    sim::Scenario scenario = meterAt(QStringLiteral("KAVIRO-12 LT"), sim::MeterState::Boot);
    scenario.pacing = true; // slow enough to catch it in the middle
    shots::MeterWindows windows(scenario);
    if (!windows.rig.started || !writeLines(windows.rig.path("loaderF.hex"), loaderRecords(40)))
        return false;
    TTransmit window(windows.fastContext);
    bool saved = false;
    QObject::connect(window.BarraProgres, &QProgressBar::valueChanged, [&](int value) {
        if (value == 17 && !saved)
            saved = shots::save(window.grab().toImage(), QDir(out).filePath("transmit.png"));
    });
    window.SetJob(JobCode::SendLoader, QString());
    return window.exec() == QDialog::Accepted && saved;
}

// Model 40 with three firmware files, two of them its own, and a meter in its loader.
bool firmwareShots(const QString &out)
{
    sim::Scenario scenario
        = meterAt(QStringLiteral("KAVIRO-12 VELTANO/S"), sim::MeterState::Loader);
    scenario.upgradeMark = "P0000000";
    scenario.eraseMs = 400;
    scenario.pacing = true; // the firmware goes slowly enough to show its percentage
    shots::MeterWindows windows(scenario);
    RunSettings &settings = windows.rig.settings;
    settings.ModelCode = 40;
    QDir().mkpath(settings.VersionDirectory);
    QList<QByteArray> firmware = {":0200000290006C"};
    for (int i = 0; i < 60; ++i)
        firmware << dataRecord(i * 16, 16);
    firmware << kEndRecord;
    bool ok = windows.rig.started;
    for (const char *name : {"280.k1l", "273.k1l", "280.k1v"})
        ok = writeLines(QDir(settings.VersionDirectory).filePath(QLatin1String(name)), firmware)
            && ok;
    ok = writeLines(windows.rig.path("loadtwl.hex"), loaderRecords(30)) && ok;
    if (!ok)
        return false;

    TUpGradeFiles dialog(windows.fastContext);
    dialog.show();
    shots::settle();
    ok = dialog.LlistatVersions->count() == 2
        && shots::save(dialog.grab().toImage(), QDir(out).filePath("firmware-dialog.png"));

    bool saved = false;
    bool writing = false;
    dialog.onTransmit = [&](TTransmit &transmit) {
        auto *poll = new QTimer(&transmit);
        QObject::connect(poll, &QTimer::timeout, [&] {
            if (!saved && transmit.File->text() == QLatin1String("Erased Sector : 4"))
                saved = shots::save(transmit.grab().toImage(),
                                    QDir(out).filePath("firmware-erasing.png"));
            // Half way through the firmware.
            if (!writing && transmit.Step->text().startsWith(QLatin1String("Writing firmware"))
                && transmit.BarraProgres->value() * 2 >= transmit.BarraProgres->maximum())
                writing = shots::save(transmit.grab().toImage(),
                                      QDir(out).filePath("firmware-writing.png"));
        });
        poll->start(5);
    };
    dialog.StartUpgrade();
    return ok && saved && writing;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = shots::outputFolder(argc, argv);
    const bool loader = loaderShot(out);
    const bool firmware = firmwareShots(out);
    if (!loader || !firmware)
        std::printf("not every picture was made\n");
    return loader && firmware ? 0 : 1;
}
