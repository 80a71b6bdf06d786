// The main window: the model and port found, and the way to every other window.
#pragma once

#include "app/InteractiveSearch.h"
#include "app/StartupSettings.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>

struct AppContext;
class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TUserGuide;
class TWait;

// The hub of the program: shows the model and port found, runs the port search and opens every
// other window from its menus, its tool buttons and its quick menu.
class TMainWindow : public QMainWindow, public SearchView
{
    // tr() without Q_OBJECT: a class name of its own would put the window under WindowMemory.
    Q_DECLARE_TR_FUNCTIONS(TMainWindow)

public:
    // Commands whose windows are not part of the shell. Each stays offered but disabled until it
    // is wired; wiring it enables it in every place it appears.
    enum class Command { ChannelPlanGroup, DataloggerIndex, UpgradeFirmware, Measurements };
    using LoggerViewerOpener = std::function<void(bool largerFamily, const QString &path)>;

    // Sets the run-wide settings for the start-up directory (the current one) and the program's
    // folder; talks to no instrument.
    TMainWindow(AppContext &context, const QString &programFolder, QWidget *parent = nullptr);
    // The same for the folders chosen at start (chooseStartupFolders).
    TMainWindow(AppContext &context, const StartupFolders &folders, QWidget *parent = nullptr);
    ~TMainWindow() override;

    void setWaitWindow(TWait *wait) { m_wait = wait; }
    void wireCommand(Command command, std::function<void()> open);
    void wireLoggerViewer(LoggerViewerOpener open);
    // Opens the viewer of the family on a .log file; nothing when no viewer is wired.
    void openLoggerViewer(bool largerFamily, const QString &path);

    // SearchView
    void showModelLabel(const QString &text) override;
    void showPortLabel(const QString &text, bool failed) override;
    void enableManualModel(bool enabled) override;
    QString modelLabel() const override;
    void showWait(bool shown) override;
    void enableCommands(bool enabled) override;
    QString portLabel() const override;
    bool portLabelFailed() const override;
    bool cancelRequested() const override;

    // Handlers.
    void SpeedButton1Click(); // the interactive port search
    void ModelClick();
    void GeneralSettingsClick();
    void ExitClick();
    void OpenLoggerFileClick();
    void AddUpgradeFileClick();
    void AboutClick();
    void UserGuideClick();
    void WhereAreMyFilesClick();
    void runCommand(Command command);
    void centreLogo();
    void showQuickMenu(const QPoint &globalPosition);

    QWidget *Panel1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QToolButton *BotoChannelPlan = nullptr;
    QToolButton *BotoLoggers = nullptr;
    QToolButton *BotoUpdate = nullptr;
    QLabel *NomModel = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *viewCOM = nullptr;
    QLabel *Image1 = nullptr;

    QMenu *General = nullptr;
    QAction *GeneralModel = nullptr;
    QAction *GeneralSettings = nullptr;
    QAction *GeneralExit = nullptr;
    QMenu *ChannelPlanMenu = nullptr;
    QAction *ChannelPlan = nullptr; // its item "Channel Plan Group..."
    QMenu *Datalogger = nullptr;
    QAction *OpenLoggerFile = nullptr;
    QAction *ReceiveLogger = nullptr;
    QAction *Measurements = nullptr;
    QMenu *UpGrade = nullptr;
    QAction *AddUpgradeFile = nullptr;
    QAction *UpGradeFirmware = nullptr;
    QMenu *Help = nullptr;
    QAction *UserGuide = nullptr; // F1
    QAction *WhereAreMyFiles = nullptr;
    QAction *About = nullptr;

    QMenu *MenuRapid = nullptr;
    QAction *RapidModel = nullptr;
    QAction *RapidChannelPlan = nullptr;
    QAction *RapidDataloggerFile = nullptr;
    QAction *RapidDataloggerIndex = nullptr;
    QAction *RapidUpGradeDevice = nullptr;
    QAction *RapidExit = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPanel();
    void buildMenus();
    void updateEnabled();
    bool isWired(Command command) const;
    // The device and adapter behind a port label's COM number.
    QString portToolTip(const QString &label) const;

    AppContext &m_context;
    TWait *m_wait = nullptr;
    QPointer<TUserGuide> m_guide;
    QWidget *m_area = nullptr;
    std::map<Command, std::function<void()>> m_commands;
    LoggerViewerOpener m_loggerViewer;
    bool m_searching = false;
    // The model is chosen by hand until a search identifies the meter: a plan or logger can be
    // prepared for a meter that is not at hand.
    bool m_manualModel = true;
    bool m_portFailed = false;
};
