// "kaviro-cli plan": channel plans made from the band tables and from channel lists, and plans
// written out as channel lists, as the channel plan editor makes them.

#include "app/cli/Cli.h"
#include "base/MessageText.h"
#include "base/ResultCode.h"
#include "plans/BandTables.h"
#include "plans/Ch6File.h"
#include "plans/ChannelList.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Each entry is printed as one usage line; the indented entries continue the syntax of "plan new".
const QStringList kUsage = {
    QStringLiteral("kaviro-cli plan tables"),
    QStringLiteral("kaviro-cli plan new --table ID --from N --to N [--digital] [--name NAME]"),
    QStringLiteral(
        "    [--bandwidth MHZ] [--symbol-rate KBD] [--modulation QAM64] [--annex DVB|B|C]"),
    QStringLiteral("    [--attenuator AUTO|\"10 dB\"] [--yes] OUT.ch6"),
    QStringLiteral("kaviro-cli plan import LIST.csv OUT.ch6 [--name NAME] [--yes]"),
    QStringLiteral("kaviro-cli plan export PLAN.ch6 LIST.csv [--yes]"),
};

// Always returns 1, so a caller can return its result directly as the failing exit status.
int usage(Cli &cli)
{
    cli.out << usageText(kUsage) << Qt::endl;
    return 1;
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The options of a plan command: "--name value" pairs, the flags, and the files in order.
struct PlanOptions
{
    // Keyed by the option as typed, e.g. "--from"; when an option is repeated, the last value wins
    // because insert replaces the earlier one.
    QMap<QString, QString> values;
    bool yes = false;
    bool digital = false;
    // Every argument that is neither a flag nor an option nor an option's value, in the order
    // given.
    QStringList files;
};

// valueOptions names the options that take the next argument as their value, and digitalFlag
// allows --digital only where it is true. --yes is accepted by every subcommand; any other "--"
// word is refused with a reason.
bool readPlanOptions(const QStringList &args, const QStringList &valueOptions, bool digitalFlag,
                     PlanOptions &options)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--yes")) {
            options.yes = true;
        } else if (digitalFlag && arg == QLatin1String("--digital")) {
            options.digital = true;
        } else if (valueOptions.contains(arg)) {
            // e.g. "--name" as the last argument, with nothing after it.
            if (i + 1 >= args.size()) {
                printReason(Cli::tr("%1 needs a value").arg(arg));
                return false;
            }
            // The ++i skips the value so it is not read again as a file; a value starting with
            // "--" is still taken as the value.
            options.values.insert(arg, args.at(++i));
        } else if (arg.startsWith(QLatin1String("--"))) {
            printReason(Cli::tr("unknown option '%1'").arg(arg));
            return false;
        } else {
            options.files.append(arg);
        }
    }
    return true;
}

// A plan name as the editor's box takes it: up to five letters or digits.
bool isPlanName(const QString &name)
{
    // Only ASCII letters and digits pass: "CH01" is accepted, while "CH-01" (hyphen) and "ABCDEF"
    // (six characters) are not.
    if (name.isEmpty() || name.size() > 5)
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')))
            return false;
    }
    return true;
}

// Nothing the user has is replaced unless --yes says so.
bool mayWrite(Cli &cli, const QString &path, bool yes)
{
    // Writing goes ahead when the path does not exist or --yes was given; otherwise the message is
    // printed and callers map false to FileAlreadyExists.
    if (!QFileInfo::exists(path) || yes)
        return true;
    //: %1 is a file; "--yes" is the option and stays as it is.
    cli.out << Cli::tr("%1 exists already: add --yes to replace it.").arg(shown(path)) << '\n';
    return false;
}

int savePlan(Cli &cli, const QString &path, const ChannelPlan &plan)
{
    // A failed save exits through cli.finish with UnableToSaveFile; the count printed comes from
    // plan.channelCount, so callers must set it.
    if (!Ch6File::save(path, plan, false))
        return cli.finish(ResultCode::UnableToSaveFile);
    //: %1 is the plan's file, %2 how many channels it holds.
    cli.out << Cli::tr("Channel plan %1: %2 channels").arg(shown(path)).arg(plan.channelCount)
            << Qt::endl;
    return 0;
}

int tablesCommand(Cli &cli)
{
    // Each row holds the id padded to 14 columns, the first and last channel names padded to 10,
    // the count padded to 14, then the title.
    for (const BandTables::Table &table : BandTables::all()) {
        const QString range
            = table.channels.first().name + QLatin1Char('-') + table.channels.last().name;
        cli.out << table.id.leftJustified(14)
                << range.leftJustified(10)
                //: How many channels a band table has, as "49 channels".
                << Cli::tr("%1 channels").arg(table.channels.size()).leftJustified(14)
                << table.title() << '\n';
    }
    // Rows end with '\n', which does not flush, so the stream is flushed once at the end.
    cli.out.flush();
    return 0;
}

int newCommand(Cli &cli, const QStringList &args)
{
    PlanOptions options;
    // The usage is shown unless exactly one file is given and --table, --from and --to are all
    // present.
    if (!readPlanOptions(args,
                         {QStringLiteral("--table"), QStringLiteral("--from"),
                          QStringLiteral("--to"), QStringLiteral("--name"),
                          QStringLiteral("--bandwidth"), QStringLiteral("--symbol-rate"),
                          QStringLiteral("--modulation"), QStringLiteral("--annex"),
                          QStringLiteral("--attenuator")},
                         true, options)
        || options.files.size() != 1 || !options.values.contains(QStringLiteral("--table"))
        || !options.values.contains(QStringLiteral("--from"))
        || !options.values.contains(QStringLiteral("--to")))
        return usage(cli);

    const QString id = options.values.value(QStringLiteral("--table"));
    const BandTables::Table *table = BandTables::find(id);
    if (!table) {
        //: %1 is what was given; "plan tables" is the command and stays as it is.
        printReason(Cli::tr("no band table '%1' (see plan tables)").arg(id));
        return 1;
    }
    // indexOf gives a negative index for an unknown name; the range is built first but used only
    // after the check below passes.
    BandTables::Range range {table, table->indexOf(options.values.value(QStringLiteral("--from"))),
                             table->indexOf(options.values.value(QStringLiteral("--to")))};
    for (const QString &option : {QStringLiteral("--from"), QStringLiteral("--to")}) {
        if (table->indexOf(options.values.value(option)) < 0) {
            //: %1 is a channel as given, %2 the table's id, %3 its first and last channels.
            printReason(Cli::tr("%1 has no channel '%2': its channels run from %3 to %4")
                            .arg(id, options.values.value(option), table->channels.first().name,
                                 table->channels.last().name));
            return 1;
        }
    }
    // Indices are compared, not names: a --from that stands later in the table than --to is
    // refused, and equal indices are let through.
    if (range.last < range.first) {
        printReason(Cli::tr("--from comes after --to in the table"));
        return 1;
    }
    // The default "CH--" is used only without --name and is not put through isPlanName, which
    // would refuse its hyphens.
    const QString name = options.values.value(QStringLiteral("--name"), QStringLiteral("CH--"));
    if (options.values.contains(QStringLiteral("--name")) && !isPlanName(name)) {
        printReason(Cli::tr("--name takes up to five letters or digits, not '%1'").arg(name));
        return 1;
    }

    // bandwidth becomes empty when --bandwidth is missing, while the other settings keep their
    // Settings defaults when their options are missing.
    BandTables::Settings settings;
    settings.bandwidth = options.values.value(QStringLiteral("--bandwidth"));
    settings.symbolRate
        = options.values.value(QStringLiteral("--symbol-rate"), settings.symbolRate);
    settings.modulation = options.values.value(QStringLiteral("--modulation"), settings.modulation);
    settings.annex = options.values.value(QStringLiteral("--annex"), settings.annex);
    settings.attenuator = options.values.value(QStringLiteral("--attenuator"), settings.attenuator);

    ChannelPlan plan;
    // A nonzero result from makePlan becomes the exit through cli.finish; the overwrite check
    // comes only after the plan is made, so bad settings are reported first.
    if (const int result = BandTables::makePlan({range}, options.digital, settings, plan))
        return cli.finish(result);
    plan.name = name;
    const QString path = options.files.first();
    if (!mayWrite(cli, path, options.yes))
        return cli.finish(ResultCode::FileAlreadyExists);
    return savePlan(cli, path, plan);
}

int importCommand(Cli &cli, const QStringList &args)
{
    PlanOptions options;
    // Exactly two files are required: the list to read, then the plan to write.
    if (!readPlanOptions(args, {QStringLiteral("--name")}, false, options)
        || options.files.size() != 2)
        return usage(cli);
    const QString name = options.values.value(QStringLiteral("--name"), QStringLiteral("CH--"));
    if (options.values.contains(QStringLiteral("--name")) && !isPlanName(name)) {
        printReason(Cli::tr("--name takes up to five letters or digits, not '%1'").arg(name));
        return 1;
    }
    const QString listPath = options.files.at(0);
    const QString planPath = options.files.at(1);
    ChannelList::Import list;
    if (!ChannelList::readFile(listPath, list)) {
        //: %1 is the file that could not be read.
        printReason(Cli::tr("cannot read %1").arg(shown(listPath)));
        return cli.finish(ResultCode::UnableToOpenFile);
    }
    // The row count is checked before any problem is printed, so an oversized list prints only the
    // too-many text.
    if (list.rows > kMaxPlanChannels) {
        cli.out << ChannelList::tooManyText(list.rows) << Qt::endl;
        return 1;
    }
    for (const ChannelList::Problem &problem : list.problems)
        cli.out << ChannelList::problemText(problem) << '\n';
    // Problems are printed first, even when no valid channel remains and the command fails with
    // NoChannel.
    if (list.channels.isEmpty())
        return cli.finish(ResultCode::NoChannel);
    // With bad rows, --yes serves both as consent to import only the valid channels and as consent
    // to replace an existing plan file through mayWrite.
    if (!list.problems.isEmpty() && !options.yes) {
        //: Some rows of a channel list are bad; "--yes" is the option and stays as it is.
        cli.out << Cli::tr("Nothing written: add --yes to import the %1 valid channels.")
                       .arg(list.channels.size())
                << Qt::endl;
        return 1;
    }
    if (!mayWrite(cli, planPath, options.yes))
        return cli.finish(ResultCode::FileAlreadyExists);
    ChannelPlan plan;
    plan.name = name;
    plan.channels = list.channels;
    // channelCount must match channels, because savePlan prints it as the number of channels
    // written.
    plan.channelCount = static_cast<int>(plan.channels.size());
    return savePlan(cli, planPath, plan);
}

int exportCommand(Cli &cli, const QStringList &args)
{
    PlanOptions options;
    if (!readPlanOptions(args, {}, false, options) || options.files.size() != 2)
        return usage(cli);
    const QString planPath = options.files.at(0);
    const QString listPath = options.files.at(1);
    // Existence is checked first, so a missing file gives UnableToOpenFile rather than
    // IncorrectFileFormat.
    if (!QFileInfo(planPath).isFile()) {
        printReason(Cli::tr("cannot read %1").arg(shown(planPath)));
        return cli.finish(ResultCode::UnableToOpenFile);
    }
    if (!Ch6File::isChannelPlanFile(planPath))
        return cli.finish(ResultCode::IncorrectFileFormat);
    // The count and channels are reset before loading, so whatever load leaves unset stays empty;
    // load's own result is not checked.
    ChannelPlan plan;
    plan.channelCount = 0;
    plan.channels.clear();
    Ch6File::load(planPath, plan);
    // channels is cut or padded to channelCount, with a negative count taken as 0, so the list
    // written holds exactly that many entries.
    plan.channels.resize(std::max(plan.channelCount, 0));
    if (!mayWrite(cli, listPath, options.yes))
        return cli.finish(ResultCode::FileAlreadyExists);
    if (!ChannelList::save(listPath, plan.channels))
        return cli.finish(ResultCode::UnableToSaveFile);
    //: %1 is the list's file, %2 how many channels it holds.
    cli.out
        << Cli::tr("Channel list %1: %2 channels").arg(shown(listPath)).arg(plan.channels.size())
        << Qt::endl;
    return 0;
}

} // namespace

// "tables" runs only with nothing after it; any other or missing subcommand prints the usage and
// returns 1.
int planCommand(Cli &cli, const QStringList &args)
{
    const QString sub = args.value(0);
    const QStringList rest = args.mid(1);
    if (sub == QLatin1String("tables") && rest.isEmpty())
        return tablesCommand(cli);
    if (sub == QLatin1String("new"))
        return newCommand(cli, rest);
    if (sub == QLatin1String("import"))
        return importCommand(cli, rest);
    if (sub == QLatin1String("export"))
        return exportCommand(cli, rest);
    return usage(cli);
}
