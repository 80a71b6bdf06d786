#include "app/cli/Cli.h"
#include "app/cli/TerminalJob.h"
#include "base/ResultCode.h"
#include "firmware/FirmwareUpgrade.h"

#include <QDir>
#include <QFileInfo>

namespace {

const char *const kSyntax = "kaviro-cli upgrade FILE [--delete-channels] [--yes] [--port N] "
                            "[--baud 19200|57600]";

// The dialog's status line, as lines on the terminal.
class TerminalUpgradeView final : public UpgradeView
{
public:
    TerminalUpgradeView(QTextStream &out, bool deleteChannels)
        : m_out(out)
        , m_deleteChannels(deleteChannels)
    { }
    void setNote(const QString &text) override { m_out << text << Qt::endl; }
    void enableUpgrade(bool) override { }
    // The file given is the whole list there is.
    bool refillVersions() override { return true; }
    bool deleteChannelsPlan() const override { return m_deleteChannels; }
    // --yes came with --delete-channels, after the plan said the plans go.
    bool confirmDeletePlans(int) override { return true; }

private:
    QTextStream &m_out;
    bool m_deleteChannels;
};

} // namespace

// What "Upgrade" in the firmware dialog does, for a firmware file given by its path.
int upgradeCommand(Cli &cli, const QStringList &args)
{
    QString path;
    bool deleteChannels = false;
    bool yes = false;
    QStringList linkOptions;
    bool usable = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--delete-channels"))
            deleteChannels = true;
        else if (arg == QLatin1String("--yes"))
            yes = true;
        else if (arg == QLatin1String("--port") || arg == QLatin1String("--baud"))
            linkOptions << arg << args.value(++i);
        else if (path.isEmpty() && !arg.startsWith(QLatin1String("--")))
            path = arg;
        else
            usable = false;
    }
    if (!usable || path.isEmpty() || !readLinkOptions(cli, linkOptions)) {
        cli.out << usageText({QString::fromLatin1(kSyntax)}) << Qt::endl;
        return 1;
    }

    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir()) {
        //: %1 is a folder the user gave where a firmware file was expected.
        cli.out << Cli::tr("%1 is a folder, not a firmware file: name one of its files, as "
                           "%1/280.k1lt")
                       .arg(shown)
                << Qt::endl;
        return 1;
    }
    const QString missing = Cli::tr("the firmware file %1 does not exist").arg(shown);
    const bool exists = QFileInfo(path).isFile();
    // No meter takes a file of no model's extension: there is nothing to ask it.
    const QString fileName = QFileInfo(path).fileName();
    const int model = Firmware::modelOfExtension(Firmware::extensionOf(fileName));
    if (model == 0) {
        //: The file's extension (".k1l") tells the model a firmware is for; this one names none.
        printReason(
            exists ? Cli::tr("%1 is not a firmware file: its extension is no model's").arg(shown)
                   : missing);
        return cli.finish(ResultCode::WrongModelSelected);
    }
    if (const int check = Firmware::checkFile(path, deleteChannels); check < 0) {
        const bool unread = check == ResultCode::FirmwareFileNotOpened;
        printReason(!unread   ? Cli::tr("%1 is not a firmware file the meter takes").arg(shown)
                    : exists ? Cli::tr("the firmware file %1 cannot be read").arg(shown)
                             : missing);
        return cli.finish(unread ? ResultCode::UnableToOpenFile : check);
    }
    // The loader that goes with the firmware is the model's.
    cli.settings.ModelCode = model;

    if (!yes) {
        QString plan;
        if (deleteChannels)
            //: %1 is a port number (3 for COM3), %2 the rate in baud, %3 the firmware's
            //: version, %4 how many lines are sent, %5 the file.
            plan = Cli::tr("Would upgrade the meter on COM%1 (%2 baud) to %3: erase its channel "
                           "plans and its program, send %4 lines of %5 and restart it.");
        else
            //: %1 is a port number (3 for COM3), %2 the rate in baud, %3 the firmware's
            //: version, %4 how many lines are sent, %5 the file.
            plan = Cli::tr("Would upgrade the meter on COM%1 (%2 baud) to %3: erase its program, "
                           "send %4 lines of %5 and restart it.");
        cli.out << plan.arg(cli.settings.ActivePort, QString::number(cli.settings.ActiveBaud),
                            Firmware::versionEntry(model, fileName),
                            QString::number(Firmware::linesSent(path, deleteChannels)),
                            QDir::toNativeSeparators(path))
                << Qt::endl
                << Cli::tr("Nothing sent; add --yes to upgrade.") << Qt::endl;
        return 0;
    }

    TerminalUpgradeView view(cli.out, deleteChannels);
    const int result = runUpgrade(cli.context, view, path, [&](JobCode code, const QString &file) {
        TerminalJobContext context(cli);
        context.setDeleteChannelsPlan(deleteChannels);
        return runTerminalJob(context, code, file);
    });
    cli.out.flush();
    return result == ResultCode::UpdateEnded ? 0 : 1;
}
