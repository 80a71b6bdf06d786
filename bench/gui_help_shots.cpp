// Pictures of the Help menu, the user guide, "Where Are My Files?" and the viewer of the demo
// meter's first logger opened wide, each as the whole screen shows it. Run under a display of
// the size to show (for example xvfb-run -s "-screen 0 1366x768x24"); the output folder is the
// first argument, a .log file for the viewer the second.

#include "app/ui/MainWindow.h"
#include "app/ui/UserGuide.h"
#include "base/NumberLocale.h"
#include "bench/Shots.h"
#include "loggers/ui/DataloggerKv12.h"
#include "loggers/ui/DataloggerResum.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

bool saveScreen(const QString &path)
{
    shots::settle();
    return shots::save(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), path);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // As the program starts: numbers with a point.
    usePointDecimalSeparator();
    shots::useSystemLanguage(app);
    const QString out = shots::outputFolder(argc, argv);
    shots::MeterWindows windows(sim::Scenario::builtIn());
    bool saved = true;

    {
        // The index over the whole height of the screen, its columns sharing the width.
        QPrinter printer;
        TResumLogger index(windows.context, printer, {});
        index.show();
        index.setGeometry(
            QGuiApplication::primaryScreen()->availableGeometry().adjusted(200, 30, -200, -10));
        shots::settle();
        index.ReceiveIndex->click();
        shots::settle(40);
        saved = saveScreen(QDir(out).filePath(QStringLiteral("logger-index-screen.png"))) && saved;
    }
    TMainWindow main(windows.context, windows.rig.path(QString()));
    main.showMaximized();
    shots::settle();
    // The Help menu open under its title.
    const QRect title = main.menuBar()->actionGeometry(main.Help->menuAction());
    QTimer::singleShot(300, [&] {
        saved = saveScreen(QDir(out).filePath(QStringLiteral("help-menu.png"))) && saved;
        main.Help->close();
    });
    main.Help->exec(main.menuBar()->mapToGlobal(title.bottomLeft()));

    {
        TFileFolders folders(windows.rig.settings, windows.interaction, &main);
        folders.show();
        saved = saveScreen(QDir(out).filePath(QStringLiteral("where-are-my-files.png"))) && saved;
    }
    {
        TUserGuide guide(systemLanguage(), &main);
        guide.show();
        saved = saveScreen(QDir(out).filePath(QStringLiteral("user-guide.png"))) && saved;
    }
    if (argc > 2) {
        QPrinter printer;
        TKv12Datalogger viewer(windows.context, printer, &main);
        viewer.SetLoggerFile(QString::fromLocal8Bit(argv[2]));
        viewer.show();
        viewer.setGeometry(
            QGuiApplication::primaryScreen()->availableGeometry().adjusted(10, 10, -10, -10));
        shots::settle(40);
        saved = shots::save(viewer.grab().toImage(),
                            QDir(out).filePath(QStringLiteral("logger-viewer-wide.png")))
            && saved;
    }
    return saved ? 0 : 1;
}
