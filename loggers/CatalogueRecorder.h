#pragma once

#include "loggers/Catalogue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

class JobContext;

// Received loggers into the catalogue as the downloads write them.
namespace CatalogueRecorder {

struct Settings
{
    bool enabled = true;
    QString technician;
    Catalogue::Url catalogue; // where entries go
    // The catalogue on this machine: entries wait here while the server does not answer.
    Catalogue::Url local;
};

struct Outcome
{
    int added = 0;
    int duplicates = 0;
    int sent = 0; // waiting entries that reached the server
    bool keptLocally = false; // the server did not answer: "not yet on the server"
    Catalogue::Status status = Catalogue::Status::Ok;
    QString where; // the catalogue the status is about
    QString message; // empty when all went in
};

// Records the loggers' files (each one logger's bytes) received from a meter of `modelCode`.
Outcome record(const QList<QByteArray> &loggers, int modelCode, const Settings &settings);

// The loggers a datalogger job has completed, each one logger's bytes: a file the job stopped
// writing in is left out, and the file of all loggers is split.
QList<QByteArray> completedLoggers(JobContext &context, int result);

// What the program does with received loggers: set once by the program, called after each
// datalogger job. Tests that run the jobs directly record nothing.
using Sink = std::function<void(const QList<QByteArray> &loggers, int modelCode)>;
void setSink(Sink sink);

// The datalogger jobs of the table, each followed by the sink.
int receiveLoggerJobRecorded(JobContext &context);
int receiveAllLoggersJobRecorded(JobContext &context);

} // namespace CatalogueRecorder
