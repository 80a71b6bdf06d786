#include "app/cli/Cli.h"
#include "app/cli/TerminalJob.h"
#include "base/ResultCode.h"
#include "link/MeterQueries.h"
#include "link/Models.h"
#include "plans/ChannelPlanGroup.h"
#include "plans/GroupTransfer.h"

#include <QDir>
#include <QFileInfo>

namespace {

// What the group editor's status line would show, a line each; the warning is answered by
// --yes before anything is sent.
class TerminalGroupView final : public GroupTransferView
{
public:
    explicit TerminalGroupView(QTextStream &out)
        : m_out(out)
    { }
    void showStatus(const QString &text) override
    {
        if (text != m_last)
            m_out << text << Qt::endl;
        m_last = text;
    }
    bool confirmPlanChange() override { return true; }

private:
    QTextStream &m_out;
    QString m_last;
};

int runJobHeadless(Cli &cli, JobCode code, const QString &path, int planIndex)
{
    TerminalJobContext context(cli);
    return runTerminalJob(context, code, path, planIndex);
}

struct GroupOptions
{
    bool yes = false;
    int model = 0; // 0: the meter's own
    QString file;
};

// "--yes", "--port N", "--baud B", "--model M" in any order, and at most one other argument
// (the group).
bool readGroupOptions(Cli &cli, QStringList args, GroupOptions &options)
{
    options.yes = args.removeAll(QStringLiteral("--yes")) > 0;
    QStringList linkOptions;
    for (int i = 0; i < args.size(); ++i) {
        const QString &option = args.at(i);
        if (option == QLatin1String("--model")) {
            if (i + 1 >= args.size())
                return false;
            options.model = args.at(++i).toInt();
            if (!Models::isKnown(options.model))
                return false;
        } else if (option == QLatin1String("--port") || option == QLatin1String("--baud")) {
            linkOptions << option << args.value(++i);
        } else if (options.file.isEmpty() && !option.startsWith(QLatin1String("--"))) {
            options.file = option;
        } else {
            return false;
        }
    }
    return readLinkOptions(cli, linkOptions);
}

// The window knows the model from the port search; here the meter is asked, unless a model was
// given (then the model check refuses another). A meter in boot state cannot tell it, and the
// model chooses the loader it would be sent: false then, unless a model was given.
bool chooseModel(Cli &cli, int model)
{
    bool known = true;
    if (model == 0) {
        MeterQueries queries(cli.port, cli.settings);
        const int identified = queries.Identify();
        model = Models::modelOfIdentifyResult(identified);
        known = !Models::isBootState(identified);
    }
    if (model != 0)
        cli.settings.ModelCode = model;
    return known;
}

// Messages the flow showed were printed already; what it ended with silently is said here.
int report(Cli &cli, const GroupTransfer &transfer, int result)
{
    if (result < 0 && !transfer.messageShown())
        return cli.finish(result);
    cli.out.flush();
    return result < 0 ? 1 : 0;
}

} // namespace

int sendGroupCommand(Cli &cli, const QStringList &args)
{
    GroupOptions options;
    if (!readGroupOptions(cli, args, options) || options.file.isEmpty()) {
        cli.out << usageText({QStringLiteral("kaviro-cli send-group GROUP.tx6 --yes [--port N] "
                                             "[--baud 19200|57600] [--model 40..45]")})
                << Qt::endl;
        return 1;
    }
    if (!options.yes) {
        //: The group editor's warning before it sends a group.
        cli.out << Cli::tr("Changing Channel Plan in your unit will erase all contents stored in "
                           "Datalogger.")
                << '\n'
                << Cli::tr("Nothing sent: add --yes to send the group.") << Qt::endl;
        return 1;
    }
    // A bare name is looked for in the library, where the group editor opens group files.
    QString groupPath = options.file;
    if (!QFileInfo::exists(groupPath) && QFileInfo(groupPath).fileName() == groupPath)
        groupPath = QDir(cli.settings.ChannelDirectory).filePath(groupPath);

    ChannelPlanGroup group(cli.settings);
    QString groupName;
    int result = group.readGroupFile(groupPath, group.libraryNames(), groupName);
    if (result == 0 && !QFileInfo::exists(groupPath)) {
        group.clear();
        return cli.finishMissingFile(groupPath);
    }
    if (result == 0)
        result = ResultCode::FileNotUsable;
    if (result > 0 && group.isEmpty())
        result = ResultCode::NoChannelPlan;
    if (result < 0) {
        group.clear();
        return cli.finish(result);
    }
    //: %1 is the group's name, %2 its channel plans ("tv1, tv2").
    cli.out << Cli::tr("Group %1: %2").arg(groupName, group.names().join(QStringLiteral(", ")))
            << Qt::endl;

    if (!chooseModel(cli, options.model)) {
        group.clear();
        cli.out << Cli::tr("the meter is in boot state and cannot tell its model: give --model "
                           "40..45")
                << Qt::endl;
        return 1;
    }
    TerminalGroupView view(cli.out);
    GroupTransfer transfer(cli.port, cli.settings, cli.messages, group, view,
                           [&cli](JobCode code, const QString &path, int planIndex) {
                               return runJobHeadless(cli, code, path, planIndex);
                           });
    result = transfer.Transmit();
    group.clear();
    return report(cli, transfer, result);
}

int receivePlansCommand(Cli &cli, const QStringList &args)
{
    GroupOptions options;
    if (!readGroupOptions(cli, args, options) || options.yes || !options.file.isEmpty()) {
        cli.out << usageText({QStringLiteral(
            "kaviro-cli receive-plans [--port N] [--baud 19200|57600] [--model 40..45]")})
                << Qt::endl;
        return 1;
    }
    // A meter in boot state has no plans to give, whatever its model: Receive says so.
    chooseModel(cli, options.model);
    ChannelPlanGroup group(cli.settings);
    TerminalGroupView view(cli.out);
    GroupTransfer transfer(cli.port, cli.settings, cli.messages, group, view,
                           [&cli](JobCode code, const QString &path, int planIndex) {
                               return runJobHeadless(cli, code, path, planIndex);
                           });
    const int result = transfer.Receive();
    // The working copies are what was asked for: they stay for the user.
    for (const QString &name : group.names())
        cli.out << QDir::toNativeSeparators(group.workingCopyPath(name)) << Qt::endl;
    if (result >= 0)
        cli.out << Cli::tr("Channel plans received: %1").arg(group.size()) << Qt::endl;
    return report(cli, transfer, result);
}
