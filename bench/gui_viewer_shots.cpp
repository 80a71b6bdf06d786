// Pictures of the datalogger viewers for review: each .log file given is shown in the viewer of
// its model's family, and the window and its levels picture are saved. Make the files with
// kaviro-sim and `kaviro-cli loggers get N`, then run under a display (for example xvfb-run):
//   bench_gui_viewer_shots OUT-FOLDER MODEL FILE.log NAME [MODEL FILE.log NAME]...
// which writes OUT-FOLDER/NAME.png and OUT-FOLDER/NAME-levels.png.

#include "app/ui/QtInteraction.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "bench/Shots.h"
#include "link/Clock.h"
#include "link/Models.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/QtSerialDevice.h"
#include "loggers/ui/DataloggerKv12.h"
#include "loggers/ui/DataloggerKv6.h"
#include "loggers/ui/LevelsChart.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    shots::useSystemLanguage(app);
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: %s OUT MODEL FILE NAME [MODEL FILE NAME]...\n", argv[0]);
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    shots::Program program(QDir::tempPath());
    RunSettings &settings = program.settings;
    QtInteraction &interaction = program.interaction;
    AppContext &context = program.context;

    bool ok = true;
    for (int i = 2; i + 2 < argc; i += 3) {
        settings.ModelCode = QString::fromLocal8Bit(argv[i]).toInt();
        const QString file = QString::fromLocal8Bit(argv[i + 1]);
        const QString name = QString::fromLocal8Bit(argv[i + 2]);
        std::unique_ptr<DataloggerViewer> viewer;
        if (Models::isLargerFamily(settings.ModelCode))
            viewer = std::make_unique<TKv12Datalogger>(context, interaction.printer());
        else
            viewer = std::make_unique<TKv6Datalogger>(context, interaction.printer());
        viewer->SetLoggerFile(file);
        viewer->show();
        shots::settle(30, 20); // past the 250 ms load
        ok = shots::save(viewer->grab().toImage(),
                         QDir(out).filePath(name + QStringLiteral(".png")))
            && ok;
        ok = shots::save(viewer->Levels->grab().toImage(),
                         QDir(out).filePath(name + QStringLiteral("-levels.png")))
            && ok;
        if (i == 2) {
            // The File menu of the first viewer, open: a window of its own, so take the screen.
            auto *bar = viewer->findChild<QMenuBar *>();
            QMenu *file = bar ? bar->actions().value(0)->menu() : nullptr;
            if (file) {
                file->popup(viewer->mapToGlobal(bar->geometry().bottomLeft()));
                shots::settle(20, 20);
                const QRect area = viewer->frameGeometry().intersected(
                    file->geometry().adjusted(-10, -40, 160, 10));
                const QPixmap screen = viewer->screen()->grabWindow(0, area.x(), area.y(),
                                                                    area.width(), area.height());
                ok = shots::save(screen.toImage(),
                                 QDir(out).filePath(name + QStringLiteral("-menu.png")))
                    && ok;
                file->close();
            }
        }
        viewer->hide();
    }
    return ok ? 0 : 1;
}
