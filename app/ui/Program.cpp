#include "app/ui/Program.h"

#include "base/ui/Look.h"
#include "firmware/ui/LlistatFirmware.h"
#include "link/FailureDetail.h"
#include "loggers/ui/DataloggerKv12.h"
#include "loggers/ui/DataloggerKv6.h"
#include "loggers/ui/DataloggerResum.h"
#include "plans/ui/EditorGrupCanals.h"

#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <exception>

ProgramApplication::ProgramApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setFont(Look::programFont());
}

bool ProgramApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showException(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showException(tr("Unknown exception"));
    }
    return false;
}

void ProgramApplication::showException(const QString &what)
{
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), what,
                    QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

Program::Program(const QString &programFolder)
    : Program(StartupFolders {QDir::currentPath(), programFolder})
{ }

Program::Program(const StartupFolders &folders)
{
    // A short exchange run from a window (identifying before a transfer) keeps the windows
    // painted while the meter is silent; clicks wait until it is over, as the window that runs
    // it expects nothing to happen in between. The transfer window and the search put their own
    // pump on the link, with their Cancel.
    FailureDetail::wire(messages, port, settings);
    port.SetWaitHooks({[] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); },
                       {}});
    MainWindow = std::make_unique<TMainWindow>(context, folders);
    Wait = std::make_unique<TWait>();
    BuscarDeNou = std::make_unique<TBuscarDeNou>();
    MainWindow->setWaitWindow(Wait.get());
    MainWindow->wireCommand(TMainWindow::Command::UpgradeFirmware,
                            [this] { openUpgradeFiles(context, MainWindow.get()); });
    MainWindow->wireCommand(TMainWindow::Command::ChannelPlanGroup, [this] {
        TNewPlan editor(context, MainWindow.get());
        editor.exec();
    });
    MainWindow->wireCommand(TMainWindow::Command::DataloggerIndex, [this] {
        TResumLogger index(
            context, interaction.printer(),
            [this](bool largerFamily, const QString &path) {
                MainWindow->openLoggerViewer(largerFamily, path);
            },
            MainWindow.get());
        index.exec();
    });
    MainWindow->wireLoggerViewer([this](bool largerFamily, const QString &path) {
        QWidget *parent
            = QApplication::activeWindow() ? QApplication::activeWindow() : MainWindow.get();
        std::unique_ptr<DataloggerViewer> viewer;
        if (largerFamily)
            viewer = std::make_unique<TKv12Datalogger>(context, interaction.printer(), parent);
        else
            viewer = std::make_unique<TKv6Datalogger>(context, interaction.printer(), parent);
        viewer->SetLoggerFile(path);
        viewer->exec();
    });
    interaction.setRetryWindow(BuscarDeNou.get());
}

Program::~Program()
{
    interaction.setRetryWindow(nullptr);
    MainWindow->setWaitWindow(nullptr);
}
