#include "app/ui/Program.h"

#include "app/CatalogueSettings.h"
#include "link/Models.h"
#include "loggers/CatalogueRecorder.h"
#include "loggers/ui/MeasurementsWindow.h"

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
    MainWindow->wireCommand(TMainWindow::Command::Measurements, [this] { openMeasurements(); });
    CatalogueRecorder::setSink([this](const QList<QByteArray> &loggers, int modelCode) {
        recordLoggers(loggers, modelCode);
    });
    interaction.setRetryWindow(BuscarDeNou.get());
}

void Program::openMeasurements()
{
    Catalogue::Url url;
    QString error;
    if (!chosenCatalogue({}, url, &error)) {
        interaction.showMessage(QCoreApplication::applicationName(), error,
                                Interaction::Icon::Error);
        return;
    }
    MeasurementsWindow window(
        context, url,
        [this](int modelCode, const QString &path) {
            // The viewer reads a file as the run's model; an entry's model is its own.
            const int runModel = context.settings.ModelCode;
            context.settings.ModelCode = modelCode;
            MainWindow->openLoggerViewer(Models::isLargerFamily(modelCode), path);
            context.settings.ModelCode = runModel;
        },
        MainWindow.get());
    if (window.openCatalogue())
        window.exec();
}

void Program::recordLoggers(const QList<QByteArray> &loggers, int modelCode)
{
    const CatalogueRecorder::Settings settings = recorderSettings();
    CatalogueRecorder::Outcome outcome = CatalogueRecorder::record(loggers, modelCode, settings);
    if (outcome.status == Catalogue::Status::Damaged) {
        // The loggers stay in their files either way; a new catalogue takes them at once.
        const QString path = outcome.where;
        if (interaction.ask(QCoreApplication::applicationName(),
                            //: %1 says what is wrong with the catalogue's file.
                            tr("%1\n\nStart a new, empty catalogue? The damaged file is kept "
                               "beside it under a dated name.")
                                .arg(outcome.message),
                            Interaction::Buttons::YesNo, Interaction::Icon::Warning)
                == Interaction::Answer::Yes
            && !Catalogue::setAsideDamaged(path).isEmpty())
            outcome = CatalogueRecorder::record(loggers, modelCode, settings);
        else
            return;
    }
    if (!outcome.message.isEmpty())
        interaction.showMessage(QCoreApplication::applicationName(), outcome.message,
                                outcome.keptLocally ? Interaction::Icon::Information
                                                    : Interaction::Icon::Warning);
}

Program::~Program()
{
    CatalogueRecorder::setSink({});
    interaction.setRetryWindow(nullptr);
    MainWindow->setWaitWindow(nullptr);
}
