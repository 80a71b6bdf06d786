#include "app/CatalogueSettings.h"
#include "app/cli/Cli.h"
#include "base/ResultCode.h"
#include "link/Models.h"
#include "loggers/Catalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

#ifdef KAVIRO_CLI_PRINTING
#include "app/ProgramOptions.h"
#include "loggers/LoggerReport.h"
#include "loggers/paint/ReportPdf.h"
#endif

// "kaviro-cli catalogue ...": the measurement catalogue from the command line, on the catalogue
// --catalogue names, else the one of General Settings, else the default file.

namespace {

using namespace Catalogue;

QString usage()
{
    return usageText({
        QStringLiteral("kaviro-cli [--catalogue URL] catalogue import PATH..."),
        QStringLiteral("kaviro-cli catalogue list [--site S] [--from D] [--to D] [--model M]"),
        QStringLiteral("                          [--plan P] [--text T] [--json]"),
        QStringLiteral("kaviro-cli catalogue show ID | compare ID ID [--threshold DB]"),
        QStringLiteral("kaviro-cli catalogue push [--from sqlite:PATH]"),
        QStringLiteral("kaviro-cli catalogue export (ID...|--all) --dir DIR"),
        QStringLiteral("kaviro-cli catalogue report (ID...|--all) --pdf OUT.pdf [--changes]"),
        //: The two forms of URL stay as they are.
        Cli::tr("(URL: sqlite:PATH or postgresql://user@host[:port]/db)"),
    });
}

// Opens the catalogue or says why not; a damaged file is named with what the window offers.
bool openStore(Cli &cli, Store &store)
{
    if (store.open() == Status::Ok)
        return true;
    cli.out << store.errorText() << Qt::endl;
    if (store.status() == Status::Damaged)
        //: "Measurements" is the window of the Datalogger menu.
        cli.out << Cli::tr("The Measurements window offers to keep it aside and start a new "
                           "catalogue.")
                << Qt::endl;
    return false;
}

bool chosenUrl(Cli &cli, Url &url)
{
    QString error;
    if (chosenCatalogue(cli.catalogue, url, &error))
        return true;
    printReason(error);
    return false;
}

QDate readDate(const QString &text)
{
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    return date;
}

int modelOf(const QString &text)
{
    bool ok = false;
    const int code = text.toInt(&ok);
    if (ok)
        return Models::isKnown(code) ? code : -1;
    const int named = Models::codeOf(text);
    return named != 0 ? named : -1;
}

QStringList filesUnder(const QStringList &paths)
{
    QStringList files;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isDir()) {
            files << path;
            continue;
        }
        QDirIterator it(path, {QStringLiteral("*.log"), QStringLiteral("*.LOG")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList found;
        while (it.hasNext())
            found << it.next();
        found.sort();
        files += found;
    }
    return files;
}

int importCommand(Cli &cli, Store &store, const QStringList &paths)
{
    if (paths.isEmpty()) {
        cli.out << usage() << Qt::endl;
        return 1;
    }
    ImportInfo info;
    info.technician = storedCatalogueChoice().technician;
    info.modelCode = 0;
    int added = 0;
    int duplicates = 0;
    int skipped = 0;
    for (const QString &path : filesUnder(paths)) {
        const QString shown = QDir::toNativeSeparators(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ++skipped;
            //: %1 is a file; the line lists a file the import passed over.
            cli.out << Cli::tr("skipped %1: it cannot be read").arg(shown) << Qt::endl;
            continue;
        }
        const ImportResult r = store.importBytes(file.readAll(), info);
        switch (r.kind) {
        case ImportResult::Added:
            ++added;
            //: %1 is the new entry's number, %2 the file.
            cli.out << Cli::tr("added %1: %2").arg(r.id).arg(shown) << Qt::endl;
            break;
        case ImportResult::Duplicate:
            ++duplicates;
            //: %1 is the entry that already holds these bytes, %2 the file.
            cli.out << Cli::tr("already in the catalogue as %1: %2").arg(r.id).arg(shown)
                    << Qt::endl;
            break;
        case ImportResult::Rejected:
            ++skipped;
            //: %1 is a file, %2 why it is not a logger.
            cli.out << Cli::tr("skipped %1: %2").arg(shown, r.reason) << Qt::endl;
            break;
        case ImportResult::Failed:
            cli.out << r.reason << Qt::endl;
            return 1;
        }
    }
    //: The import's last line.
    cli.out << Cli::tr("%1 added, %2 already in the catalogue, %3 skipped")
                   .arg(added)
                   .arg(duplicates)
                   .arg(skipped)
            << Qt::endl;
    return 0;
}

int listCommand(Cli &cli, Store &store, const QStringList &args)
{
    Filter filter;
    bool json = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &option = args.at(i);
        if (option == QLatin1String("--json")) {
            json = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            printReason(Cli::tr("%1 needs a value").arg(option));
            return 1;
        }
        const QString value = args.at(++i);
        if (option == QLatin1String("--site")) {
            filter.site = value;
        } else if (option == QLatin1String("--text")) {
            filter.text = value;
        } else if (option == QLatin1String("--plan")) {
            filter.plan = value;
        } else if (option == QLatin1String("--from") || option == QLatin1String("--to")) {
            const QDate date = readDate(value);
            if (!date.isValid()) {
                //: %1 is an option, %2 what followed it.
                printReason(Cli::tr("%1 takes a date as 2024-03-14 or 14/03/2024, not '%2'")
                                .arg(option, value));
                return 1;
            }
            (option == QLatin1String("--from") ? filter.from : filter.to) = date;
        } else if (option == QLatin1String("--model")) {
            filter.model = modelOf(value);
            if (filter.model < 0) {
                printReason(Cli::tr("--model takes 40..45 or a model's name, not '%1'").arg(value));
                return 1;
            }
        } else {
            printReason(Cli::tr("unknown option '%1'").arg(option));
            return 1;
        }
    }
    const QList<Entry> entries = store.list(filter);
    if (store.status() != Status::Ok) {
        cli.out << store.errorText() << Qt::endl;
        return 1;
    }
    if (json) {
        QJsonArray array;
        for (const Entry &e : entries) {
            array.append(QJsonObject {
                {QStringLiteral("id"), e.id},
                {QStringLiteral("site"), e.site},
                {QStringLiteral("customer"), e.customer},
                {QStringLiteral("location"), e.location},
                {QStringLiteral("date"), e.date.toString(Qt::ISODate)},
                {QStringLiteral("time"), e.time},
                {QStringLiteral("model"), Models::name(e.model)},
                {QStringLiteral("slot"), e.slot},
                {QStringLiteral("plan"), e.plan},
                {QStringLiteral("channel_count"), e.channelCount},
            });
        }
        cli.out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        cli.out.flush();
        return 0;
    }
    for (const Entry &e : entries) {
        cli.out << QString::number(e.id).rightJustified(6) << "  " << e.date.toString(Qt::ISODate)
                << ' ' << e.time.leftJustified(8) << "  " << Models::name(e.model).leftJustified(20)
                << QString::number(e.slot).rightJustified(2) << "  " << e.plan.leftJustified(4)
                << QString::number(e.channelCount).rightJustified(5) << "  " << e.site
                << (e.location.isEmpty() ? QString() : QStringLiteral(" / ") + e.location)
                << (e.waiting ? Cli::tr("  (not yet on the server)") : QString()) << '\n';
    }
    cli.out.flush();
    return 0;
}

bool readId(const QString &text, qint64 &id)
{
    bool ok = false;
    id = text.toLongLong(&ok);
    if (!ok || id <= 0) {
        //: %1 is what was typed where an entry's number was expected.
        printReason(Cli::tr("an entry is named by its number, not '%1'").arg(text));
        return false;
    }
    return true;
}

std::optional<Entry> findEntry(Cli &cli, Store &store, qint64 id)
{
    std::optional<Entry> e = store.entry(id);
    if (!e)
        cli.out << Cli::tr("The catalogue holds no entry %1").arg(id) << Qt::endl;
    return e;
}

int showCommand(Cli &cli, Store &store, const QStringList &args)
{
    qint64 id = 0;
    if (args.size() != 1 || !readId(args.first(), id))
        return 1;
    const std::optional<Entry> e = findEntry(cli, store, id);
    if (!e)
        return 1;
    // Keys as the .log file has them; the values are the meter's and the user's.
    const QList<std::pair<const char *, QString>> lines = {
        {"ID", QString::number(e->id)},
        {"SITE", e->site},
        {"CUSTOMER", e->customer},
        {"NOTES", e->notes},
        {"DEVICE", Models::name(e->model)},
        {"LOGGER NUMBER", QString::number(e->slot)},
        {"LOCATION", e->location},
        {"DATE", e->date.toString(QStringLiteral("dd/MM/yyyy"))},
        {"TIME", e->time},
        {"CHANNEL PLAN", e->plan},
        {"UNITS", e->units},
        {"AUDIO CARRIER SIGNAL", e->audioCarrier},
        {"AUDIO FREQUENCY", e->audioFrequency},
        {"THRESHOLD LEVEL", e->threshold},
        {"LOGGER TYPE", QString::number(e->loggerType)},
        {"RECEIVED", e->receivedAt},
        {"TECHNICIAN", e->technician},
    };
    for (const auto &[key, value] : lines)
        cli.out << key << '=' << value << '\n';
    QStringList titles;
    for (int f = 0; f < kChannelFields; ++f)
        titles << QString::fromLatin1(channelFieldName(f)).rightJustified(f == 0 ? 7 : 9);
    cli.out << titles.join(QString()) << '\n';
    for (const Channel &c : store.channels(id)) {
        QString row;
        for (int f = 0; f < kChannelFields; ++f)
            row += channelField(c, f).rightJustified(f == 0 ? 7 : 9);
        cli.out << row << '\n';
    }
    cli.out.flush();
    return 0;
}

int compareCommand(Cli &cli, Store &store, const QStringList &args)
{
    double threshold = 3;
    QList<qint64> ids;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--threshold")) {
            bool ok = false;
            threshold = args.value(i + 1).toDouble(&ok);
            if (!ok || threshold < 0) {
                printReason(Cli::tr("--threshold takes a number of dB"));
                return 1;
            }
            ++i;
            continue;
        }
        qint64 id = 0;
        if (!readId(args.at(i), id))
            return 1;
        ids << id;
    }
    if (ids.size() != 2) {
        cli.out << usage() << Qt::endl;
        return 1;
    }
    const std::optional<Entry> a = findEntry(cli, store, ids.at(0));
    const std::optional<Entry> b = findEntry(cli, store, ids.at(1));
    if (!a || !b)
        return 1;
    const Comparison c = compare(store.channels(a->id), store.channels(b->id), threshold);
    cli.out << a->id << ": " << a->date.toString(Qt::ISODate) << ' ' << a->time << "  ->  " << b->id
            << ": " << b->date.toString(Qt::ISODate) << ' ' << b->time << '\n';
    // Level or channel power, V/A, C/N, MER: before, after and the change.
    const int shown[] = {7, 8, 9, 10, 11};
    QString titles = QStringLiteral("  CHANNEL");
    for (int f : shown)
        titles += QString::fromLatin1(channelFieldName(f)).rightJustified(20);
    cli.out << titles << '\n';
    for (const ChannelPair &pair : c.both) {
        QString row = (pair.beyond ? QStringLiteral("* ") : QStringLiteral("  "))
            + pair.name.leftJustified(7);
        for (int f : shown) {
            const FieldChange &change = pair.fields.at(f - 1);
            QString cell = change.before + QStringLiteral(" -> ") + change.after;
            if (change.change && *change.change != 0)
                cell += QStringLiteral(" (%1%2)")
                            .arg(*change.change > 0 ? QStringLiteral("+") : QString())
                            .arg(*change.change, 0, 'f', 1);
            if (change.before.isEmpty() && change.after.isEmpty())
                cell.clear();
            row += cell.rightJustified(20);
        }
        cli.out << row << '\n';
    }
    //: %1 is the threshold in dB; "*" marks the rows in the table above.
    cli.out << Cli::tr("* changed by more than %1 dB").arg(threshold) << '\n';
    if (!c.appeared.isEmpty())
        cli.out << Cli::tr("only in %1: %2").arg(b->id).arg(c.appeared.join(QStringLiteral(", ")))
                << '\n';
    if (!c.disappeared.isEmpty())
        cli.out << Cli::tr("only in %1: %2").arg(a->id).arg(c.disappeared.join(QStringLiteral(", ")))
                << '\n';
    cli.out.flush();
    return 0;
}

int pushCommand(Cli &cli, Store &to, const QStringList &args)
{
    Url fromUrl = sqliteUrl(defaultCataloguePath());
    if (args.size() == 2 && args.at(0) == QLatin1String("--from")) {
        QString error;
        const std::optional<Url> url = parseUrl(args.at(1), &error);
        if (!url) {
            printReason(error);
            return 1;
        }
        fromUrl = *url;
    } else if (!args.isEmpty()) {
        cli.out << usage() << Qt::endl;
        return 1;
    }
    if (fromUrl.text() == to.url().text()) {
        printReason(Cli::tr("push copies this computer's catalogue to another: name the team's "
                            "with --catalogue postgresql://user@host/db"));
        return 1;
    }
    Store from(fromUrl);
    if (!openStore(cli, from))
        return 1;
    const PushResult r = push(from, to, false);
    //: %1 entries copied to the catalogue %3, %2 that were there already.
    cli.out << Cli::tr("%1 copied, %2 already there: %3")
                   .arg(r.copied)
                   .arg(r.alreadyThere)
                   .arg(to.url().text())
            << Qt::endl;
    if (r.status != Status::Ok) {
        cli.out << r.error << Qt::endl;
        return 1;
    }
    return 0;
}

bool readIds(Cli &cli, Store &store, const QStringList &args, const QString &option,
             QList<qint64> &ids, QString &value)
{
    bool all = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--all")) {
            all = true;
        } else if (args.at(i) == option && i + 1 < args.size()) {
            value = args.at(++i);
        } else {
            qint64 id = 0;
            if (!readId(args.at(i), id))
                return false;
            if (!findEntry(cli, store, id))
                return false;
            ids << id;
        }
    }
    if (all)
        for (const Entry &e : store.list({}))
            ids << e.id;
    if (ids.isEmpty() || value.isEmpty()) {
        cli.out << usage() << Qt::endl;
        return false;
    }
    return true;
}

// The name an exported entry's file gets: its number, date and slot.
QString exportName(const Entry &e)
{
    return QStringLiteral("%1-%2-logger%3.log")
        .arg(e.id)
        .arg(e.date.toString(QStringLiteral("yyyyMMdd")))
        .arg(e.slot, 2, 10, QLatin1Char('0'));
}

int exportCommand(Cli &cli, Store &store, const QStringList &args)
{
    QList<qint64> ids;
    QString dir;
    if (!readIds(cli, store, args, QStringLiteral("--dir"), ids, dir))
        return 1;
    if (!QDir().mkpath(dir)) {
        cli.out << Cli::tr("The folder %1 cannot be made").arg(QDir::toNativeSeparators(dir))
                << Qt::endl;
        return 1;
    }
    int failures = 0;
    for (const qint64 id : std::as_const(ids)) {
        const Entry e = *store.entry(id);
        const QByteArray bytes = store.fileBytes(id);
        const QString path = QDir(dir).filePath(exportName(e));
        QFile existing(path);
        // A file of that name with other bytes is the user's: it stays.
        if (existing.exists()) {
            if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
                cli.out << QDir::toNativeSeparators(path) << '\n';
                continue;
            }
            ++failures;
            cli.out << Cli::tr("%1 exists with other contents: not overwritten")
                           .arg(QDir::toNativeSeparators(path))
                    << '\n';
            continue;
        }
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            ++failures;
            cli.out << Cli::tr("%1 could not be written").arg(QDir::toNativeSeparators(path))
                    << '\n';
            continue;
        }
        cli.out << QDir::toNativeSeparators(path) << '\n';
    }
    cli.out.flush();
    return failures == 0 ? 0 : 1;
}

int reportCommand(Cli &cli, Store &store, const QStringList &args)
{
    QList<qint64> ids;
    QString pdf;
    QStringList rest = args;
    const bool changes = rest.removeAll(QStringLiteral("--changes")) > 0;
    if (!readIds(cli, store, rest, QStringLiteral("--pdf"), ids, pdf))
        return 1;
#ifdef KAVIRO_CLI_PRINTING
    QTemporaryDir dir;
    QStringList paths;
    QStringList sites;
    int model = cli.settings.ModelCode;
    for (const qint64 id : std::as_const(ids)) {
        const Entry e = *store.entry(id);
        model = e.model;
        if (!e.site.isEmpty() && !sites.contains(e.site))
            sites << e.site;
        const QString path = dir.filePath(exportName(e));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(store.fileBytes(id)) < 0)
            return cli.finish(ResultCode::FileNotWritten);
        paths << path;
    }
    LoggerReport::Limits limits;
    QString error;
    if (!LoggerReport::loadLimits(LoggerReport::defaultLimitsPath(), limits, &error)) {
        cli.out << error << Qt::endl;
        return 1;
    }
    LoggerReport::TitleFields fields = LoggerReport::loadFields(LoggerReport::defaultFieldsPath());
    fields.site = sites.join(QStringLiteral(", "));
    fields.technician = storedCatalogueChoice().technician;
    ReportPdf::Options options;
    options.creator = versionLine(QStringLiteral("kaviro-remote"));
    options.pageSize = ReportPdf::localePageSize();
    const QString pdfPath = QFileInfo(pdf).absoluteFilePath();
    LoggerReport::Report report;
    bool made = LoggerReport::buildReport(paths, model, limits, report, &error);
    if (made) {
        report.fields = fields;
        if (changes)
            addPreviousVisits(store, ids, paths, report.loggers);
        made = ReportPdf::writeReport(report, pdfPath, options, &error);
    }
    if (!made) {
        cli.out << error << Qt::endl;
        return 1;
    }
    cli.out << QDir::toNativeSeparators(pdfPath) << Qt::endl;
    return 0;
#else
    return withoutPrinting(cli);
#endif
}

} // namespace

int catalogueCommand(Cli &cli, const QStringList &args)
{
    static const QStringList kSubcommands = {"import", "list", "show", "compare",
                                             "push",   "export", "report"};
    const QString sub = args.value(0);
    if (!kSubcommands.contains(sub)) {
        cli.out << usage() << Qt::endl;
        return 1;
    }
    Url url;
    if (!chosenUrl(cli, url))
        return 1;
    Store store(url);
    if (!openStore(cli, store))
        return 1;
    const QStringList rest = args.mid(1);
    if (sub == QLatin1String("import"))
        return importCommand(cli, store, rest);
    if (sub == QLatin1String("list"))
        return listCommand(cli, store, rest);
    if (sub == QLatin1String("show"))
        return showCommand(cli, store, rest);
    if (sub == QLatin1String("compare"))
        return compareCommand(cli, store, rest);
    if (sub == QLatin1String("push"))
        return pushCommand(cli, store, rest);
    if (sub == QLatin1String("export"))
        return exportCommand(cli, store, rest);
    return reportCommand(cli, store, rest);
}
