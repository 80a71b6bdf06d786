#pragma once

#include "app/JobTable.h"
#include "app/ui/BuscarDeNou.h"
#include "app/ui/MainWindow.h"
#include "app/ui/QtInteraction.h"
#include "app/ui/Wait.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/SystemSerialDevice.h"

#include <QApplication>
#include <memory>

// The GUI application with the program's font, and with a last stop for an exception thrown in
// a window's handler: it is shown, and the program goes on.
class ProgramApplication : public QApplication
{
    Q_DECLARE_TR_FUNCTIONS(ProgramApplication)

public:
    ProgramApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // The toolkit's box for an exception nobody caught.
    static void showException(const QString &what);
};

// Everything that lives from start to exit: the run-wide settings, the one link, the dialogs,
// the message routine and the three long-lived windows. The main window is built but not shown.
struct Program
{
    Q_DECLARE_TR_FUNCTIONS(Program)

public:
    // In the start-up directory (the current one), with the folders beside the program.
    explicit Program(const QString &programFolder);
    explicit Program(const StartupFolders &folders);
    ~Program();

    // Datalogger > Measurements: the catalogue General Settings names.
    void openMeasurements();
    // Every logger received goes into the catalogue; a problem is said, the reception stands.
    void recordLoggers(const QList<QByteArray> &loggers, int modelCode);

    RunSettings settings;
    SystemSerialDevice device;
    SystemPortMap ports {settings};
    PortSerie port {device, ports, SteadyClock::instance(), settings};
    QtInteraction interaction;
    Messages messages {interaction};
    AppContext context {
        settings, port, interaction, messages, SteadyClock::instance(), programJobTable(), [] {
            QCoreApplication::processEvents();
        }};

    // Declared last so they go first, while what they use still exists.
    std::unique_ptr<TMainWindow> MainWindow;
    std::unique_ptr<TWait> Wait;
    std::unique_ptr<TBuscarDeNou> BuscarDeNou;
};
