// Pictures of the channel plan group editor for review: a library of five plans with a group of
// three gathered from it (group-editor.png), the warning before the group is sent
// (channel-plan-warning.png), and the transfer window while the group's "*FL:" lines stream to a
// meter that takes its wire time (transmit-plans.png). Run it under a display (for example
// xvfb-run); the output folder is the first argument.

#include "bench/Shots.h"
#include "link/Models.h"
#include "plans/Ch6File.h"
#include "plans/ui/ChannelPlanAlert.h"
#include "plans/ui/EditorGrupCanals.h"
#include "tests/support/IntelHex.h"
#include "tests/support/PlanFixtures.h"
#include "transfer/ui/FinestraTransmisio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

namespace {

void select(QListWidget *list, const QString &name)
{
    const auto found = list->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        list->setCurrentItem(found.first());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString out = shots::outputFolder(argc, argv);

    constexpr int kModel = 44;
    sim::Scenario scenario = sim::Scenario::builtIn();
    scenario.model = Models::name(kModel);
    scenario.pacing = true;
    shots::MeterWindows windows(scenario);
    RunSettings &settings = windows.rig.settings;
    settings.ModelCode = kModel;
    bool ok = windows.rig.started;
    for (const char *name : {"loaderF.hex", "loadtwl.hex"}) {
        QFile loader(windows.rig.path(QLatin1String(name)));
        ok = loader.open(QIODevice::WriteOnly)
            && loader.write(loaderRecords(4).join("\r\n") + "\r\n") > 0 && ok;
    }
    QDir().mkpath(settings.ChannelDirectory);
    const QStringList library = {"c21.ch6", "hotel.ch6", "tdt.ch6", "uhf.ch6", "vhf.ch6"};
    for (int i = 0; i < library.size(); ++i)
        ok = Ch6File::save(QDir(settings.ChannelDirectory).filePath(library[i]),
                           planNamed(QFileInfo(library[i]).baseName().toUpper(), i), false)
            && ok;
    if (!ok) {
        std::printf("the meter, its loaders or the library could not be set up\n");
        return 1;
    }

    TNewPlan window(windows.context);
    window.show();
    for (const char *name : {"c21.ch6", "tdt.ch6", "vhf.ch6"}) {
        select(window.LlistatLlibreria, name);
        window.SumaGroup->click();
    }
    select(window.LlistatLlibreria, "hotel.ch6");
    shots::settle();
    ok = window.LlistatCanalitzacio->count() == 3
        && shots::save(window.grab().toImage(), QDir(out).filePath("group-editor.png"));

    // The warning is a window of its own: taken, then answered OK.
    bool warned = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *alert = qobject_cast<TChannelPlanAlert *>(QApplication::activeModalWidget());
        if (!alert || warned)
            return;
        warned
            = shots::save(alert->grab().toImage(), QDir(out).filePath("channel-plan-warning.png"));
        alert->OK->click();
    });
    poll.start(50);

    bool streamed = false;
    window.setJobRunner([&](JobCode code, const QString &path, int planIndex) {
        TTransmit transmit(windows.fastContext, &window);
        QObject::connect(transmit.BarraProgres, &QProgressBar::valueChanged, [&](int value) {
            // The command file's lines, not the loader's.
            if (value >= 2 && !streamed && transmit.File->text().startsWith("File: "))
                streamed = shots::save(transmit.grab().toImage(),
                                       QDir(out).filePath("transmit-plans.png"));
        });
        transmit.SetJob(code, path, planIndex);
        return transmit.exec() == QDialog::Accepted ? 0 : transmit.JobResult();
    });
    window.TransmitGroup->click();
    ok = ok && warned && streamed;

    // After the send: the notice in the status line, the window enlarged and its lists grown.
    window.resize(window.size() + QSize(260, 180));
    shots::settle();
    ok = window.Missatge->text() == QLatin1String("Channel plans sent")
        && shots::save(window.grab().toImage(), QDir(out).filePath("group-editor-sent.png")) && ok;
    if (!ok)
        std::printf("not every picture was made\n");
    return ok ? 0 : 1;
}
