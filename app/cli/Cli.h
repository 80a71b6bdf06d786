#pragma once

#include "app/JobTable.h"
#include "base/AppContext.h"
#include "base/Interaction.h"
#include "base/Messages.h"
#include "base/RunSettings.h"
#include "link/Clock.h"
#include "link/PortMap.h"
#include "link/PortSerie.h"
#include "link/SystemSerialDevice.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

// Messages go to the terminal; questions cannot be asked, so they are declined.
class TerminalInteraction final : public Interaction
{
public:
    void showMessage(const QString &caption, const QString &text, Icon icon) override;
    using Interaction::showMessage;
    Answer ask(const QString &caption, const QString &text, Buttons buttons, Icon icon) override;
    bool offerReconnect() override { return false; }
    QString openFile(const FileDialog &) override { return {}; }
    QString saveFile(const FileDialog &) override { return {}; }
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    bool printSetup() override { return false; }
};

// The program as the command line runs it: BaseDirectory is chosen as the program's (the current
// directory, --base-dir or the per-user folder), so its ports/ folder and "st.stg" apply.
struct Cli
{
    // Every text kaviro-cli prints for a person is translated in the one context "Cli".
    Q_DECLARE_TR_FUNCTIONS(Cli)

public:
    Cli();

    RunSettings settings;
    SystemSerialDevice device;
    SystemPortMap ports{settings};
    PortSerie port{device, ports, SteadyClock::instance(), settings};
    TerminalInteraction interaction;
    Messages messages{interaction};
    AppContext context{settings, port, interaction, messages, SteadyClock::instance(),
                       programJobTable(), {}};

    QTextStream out;
    // --catalogue URL: the catalogue of this run; empty: General Settings' or the default.
    QString catalogue;

    // Prints a result as the message routine composes it ("Not Free Port (-87)"); exit status
    // 0 for a success, 1 otherwise.
    int finish(int result);
    // "Error : Unable To Open File (-65)" with the file and the folder it was looked for in, for
    // a file that is not there; exit status 1.
    int finishMissingFile(const QString &path);
};

// One line on stderr saying what is wrong, before the message and code on stdout.
void printReason(const QString &reason);
// "usage: kaviro-cli identify [--port N]", the further lines indented under the first. The
// syntax stays as typed (option names, placeholders); "usage:" is in the user's language.
QString usageText(const QStringList &lines);
// Where Qt Gui was not there to build with: says that this kaviro-cli cannot print or make a
// report; exit status 1.
int withoutPrinting(Cli &cli);
// What is wrong with the port the settings name, as the system sees it; empty when nothing is.
QString portProblem(const Cli &cli);

// "--port 3 --baud 57600" into the settings; false on anything else.
bool readLinkOptions(Cli &cli, const QStringList &args);

// Commands, one file each. `args` holds what follows the command's name.
int searchCommand(Cli &cli, const QStringList &args);
int identifyCommand(Cli &cli, const QStringList &args);
int portsCommand(Cli &cli, const QStringList &args);
int countPlansCommand(Cli &cli, const QStringList &args);
int imageCommand(Cli &cli, const QStringList &args);
int upgradeCommand(Cli &cli, const QStringList &args);
int sendGroupCommand(Cli &cli, const QStringList &args);
int receivePlansCommand(Cli &cli, const QStringList &args);
int loggersCommand(Cli &cli, const QStringList &args);
// "plan tables|new|import|export": channel plans from band tables and channel lists.
int planCommand(Cli &cli, const QStringList &args);
// "loggers print": needs the GUI library; without it, a note that it was not built.
int loggerPrintCommand(Cli &cli, const QStringList &args);
// "loggers report": the measurement report PDF; needs the GUI library too.
int loggerReportCommand(Cli &cli, const QStringList &args);
// "catalogue import|list|show|compare|push|export|report": the measurement catalogue.
int catalogueCommand(Cli &cli, const QStringList &args);
