#include "loggers/CatalogueRecorder.h"

#include "base/RunSettings.h"
#include "loggers/LoggerJobs.h"
#include "transfer/JobContext.h"

#include <QFile>

namespace CatalogueRecorder {

namespace {

Sink &sink()
{
    static Sink instance;
    return instance;
}

int recorded(JobContext &context, int result)
{
    if (sink()) {
        const QList<QByteArray> loggers = completedLoggers(context, result);
        if (!loggers.isEmpty())
            sink()(loggers, context.settings().ModelCode);
    }
    return result;
}

} // namespace

void setSink(Sink s)
{
    sink() = std::move(s);
}

int receiveLoggerJobRecorded(JobContext &context)
{
    return recorded(context, receiveLoggerJob(context));
}

int receiveAllLoggersJobRecorded(JobContext &context)
{
    return recorded(context, receiveAllLoggersJob(context));
}

QList<QByteArray> completedLoggers(JobContext &context, int result)
{
    const JobState &state = context.state();
    QList<QByteArray> loggers;
    for (const QString &path : state.filesWritten) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        loggers += Catalogue::splitLoggers(file.readAll(), context.settings().ModelCode);
    }
    // The logger a failed or broken job was writing is incomplete.
    if (result != 0 && !loggers.isEmpty())
        loggers.removeLast();
    return loggers;
}

Outcome record(const QList<QByteArray> &loggers, int modelCode, const Settings &settings)
{
    Outcome outcome;
    if (!settings.enabled || loggers.isEmpty())
        return outcome;
    const bool server = settings.catalogue.isServer();
    // With a server, every entry goes first into this machine's catalogue: none is lost when the
    // server does not answer, and the next reception or a push sends it.
    Catalogue::Store first(server ? settings.local : settings.catalogue);
    outcome.where = first.url().isServer() ? first.url().text() : first.url().path;
    if (first.open() != Catalogue::Status::Ok) {
        outcome.status = first.status();
        outcome.message = first.errorText();
        return outcome;
    }
    Catalogue::ImportInfo info;
    info.technician = settings.technician;
    info.modelCode = modelCode;
    info.waiting = server;
    for (const QByteArray &bytes : loggers) {
        const Catalogue::ImportResult r = first.importBytes(bytes, info);
        if (r.kind == Catalogue::ImportResult::Added)
            ++outcome.added;
        else if (r.kind == Catalogue::ImportResult::Duplicate)
            ++outcome.duplicates;
        else if (r.kind == Catalogue::ImportResult::Failed) {
            outcome.status = first.status();
            outcome.message = r.reason;
            return outcome;
        }
    }
    if (!server)
        return outcome;
    Catalogue::Store team(settings.catalogue);
    if (team.open() == Catalogue::Status::Ok) {
        const Catalogue::PushResult pushed = Catalogue::push(first, team, true);
        outcome.sent = pushed.copied + pushed.alreadyThere;
        if (pushed.status == Catalogue::Status::Ok)
            return outcome;
    }
    outcome.keptLocally = true;
    outcome.status = Catalogue::Status::Unreachable;
    outcome.where = settings.catalogue.text();
    //: %1 is the server's catalogue URL, %2 the catalogue file on this computer.
    outcome.message = Catalogue::Store::tr("The catalogue server %1 does not answer: the loggers "
                                           "are kept in %2, marked \"not yet on the server\", "
                                           "and are sent the next time it answers.")
                          .arg(settings.catalogue.text(), settings.local.path);
    return outcome;
}

} // namespace CatalogueRecorder
