#include "loggers/LoggerJobs.h"

#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Answer.h"
#include "link/Commands.h"
#include "link/Models.h"
#include "link/PortSerie.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "loggers/LoggerDecoding.h"
#include "transfer/JobContext.h"
#include "transfer/JobSteps.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>
#include <optional>
#include <vector>

using namespace LoggerDecoding;

namespace {

// The lengths of a logger header's and a record's answer, and what a meter holds before its
// index has been read, for weighing the steps of the whole download.
constexpr int kHeaderAnswer = 81;
constexpr int kRecordAnswer = 22;
constexpr int kExpectedLoggers = 10;
constexpr int kExpectedRecords = 30;

QByteArray hexText(int value)
{
    return Commands::hexArgument(value);
}

QByteArray headerQuery(int slot)
{
    return "*?GL" + hexText(slot) + "00";
}

// The transfer window's line under the caption: the file the answers go into.
QString receivingInFile(const QString &path)
{
    //: %1 is the file's path, shortened.
    return QCoreApplication::translate("LoggerJobs", "Receiving in File: %1")
        .arg(WorkFiles::shortPath(path, 30));
}

bool openPort(JobContext &context)
{
    if (context.port().OpenActive() == 0)
        return true;
    context.port().Close();
    return false;
}

// A file the job fills as the answers come: written in place, so a job that stops keeps what it
// got. Its folder is made when missing, as for every working file.
std::unique_ptr<TextWriter> createOutput(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto out = std::make_unique<TextWriter>(path, TextWriter::Truncate);
    if (!out->isOpen())
        return nullptr;
    return out;
}

// What one logger's header told, for reading its records: the job's own, not the engine's.
struct LoggerRead
{
    int recordCount = 0;
    int unitsIndex = 0; // 0 dBuV, 1 dBmV, 2 dBm
    int planIndex = 0;
    int rawThreshold = 0;
};

// The keyed lines of a logger's header and its plan's name and channel count. Nothing is written
// for an empty answer, nor when the plan cannot be read (nullopt; the status says -96 then);
// otherwise the logger type.
std::optional<int> writeHeaderBlock(JobContext &context, const QByteArray &header, TextWriter &out,
                                    LoggerRead &read)
{
    if (header.isEmpty())
        return std::nullopt;
    JobState &state = context.state();
    const Answer fields(header);
    // The plan goes into the query as one digit: a field that is not one did not decode (the
    // meter's plans are 0 to 9), and a command built from it would be malformed. No plan then.
    const bool planKnown = fields.at(7) == '0' && Answer::isDecimalDigit(fields.at(8));
    QByteArray answer;
    // Asked before anything of the logger is written: a file without the plan's lines and rows
    // would pass for a logger of no channels.
    if (planKnown
        && QueryWithRetry(context, "*?GC030" + QByteArray(1, fields.at(8)), &answer) != 0) {
        state.status = ResultCode::CommunicationError;
        return std::nullopt;
    }

    QByteArray text;
    const auto keyLine = [&](const char *key, int kind) {
        const int result = headerField(header, kind, text, read.unitsIndex);
        out.write(keyedLine(key, text));
        return result;
    };
    keyLine(LogKeys::kAudioCarrier, HeaderAudioCarrier);
    read.unitsIndex = keyLine(LogKeys::kUnits, HeaderUnits);
    keyLine(LogKeys::kTime, HeaderTime);
    keyLine(LogKeys::kDate, HeaderDate);
    keyLine(LogKeys::kAudioFrequency, HeaderAudioFrequency);
    read.rawThreshold = keyLine(LogKeys::kThreshold, HeaderThreshold);
    const int type = loggerType(header, context.settings().ModelCode);
    out.write(keyedLine(LogKeys::kLoggerType, QByteArray::number(type)));

    read.planIndex = fields.decimalPair(7);
    // The count of the previous logger never carries over to this one.
    read.recordCount = 0;
    const PlanHeader plan = planHeader(answer);
    if (plan.valid) {
        read.recordCount = plan.channelCount;
        out.write(keyedLine(LogKeys::kChannelPlan, plan.name));
        out.write(keyedLine(LogKeys::kChannelNumber, QByteArray::number(plan.channelCount)));
    }
    return type;
}

// "[MEASURES]" and one row per valid record; false when a query failed or the job was broken.
bool writeRecords(JobContext &context, int slot, int type, TextWriter &out, const LoggerRead &read)
{
    JobState &state = context.state();
    out.write("[MEASURES]\n"
              + keyedLine(LogKeys::kRecordCount, QByteArray::number(read.recordCount))
              + columnLine(type));

    JobProgress &bar = context.progress();
    bar.setMinimum(0);
    bar.setMaximum(read.recordCount);
    bar.setPosition(0);
    bar.setStep(1);
    LoggerSetup setup;
    setup.type = type;
    setup.unitsIndex = read.unitsIndex;
    setup.rawThreshold = read.rawThreshold;
    setup.largerFamily = Models::isLargerFamily(context.settings().ModelCode);

    int row = 1;
    for (int r = 0; r < read.recordCount && state.status == 0; ++r) {
        context.pump();
        QByteArray answer;
        // These two commands carry their own CR: the meter sees an empty line after each.
        if (QueryWithRetry(context, "*?GL" + hexText(slot) + "06" + hexText(r) + '\r', &answer)
            != 0) {
            state.status = ResultCode::CommunicationError;
            break;
        }
        const Record measured = record(answer);
        ChannelFields channel;
        if (measured.valid) {
            if (QueryWithRetry(context, "*?GC02" + hexText(read.planIndex) + hexText(r) + '\r',
                               &answer)
                != 0) {
                state.status = ResultCode::CommunicationError;
                break;
            }
            channel = channelFields(answer, measured.digital);
        }
        Measures values;
        if (measured.valid && measured.measured)
            values = measures(measured, channel.bandwidthCorrection, setup);
        if (measured.valid)
            out.write(rowLine(type, row, channel, values));
        ++row;
        WaitSeconds(context, 0.01);
        bar.stepIt();
        context.pump();
    }
    return state.status == 0;
}

} // namespace

int receiveLoggerIndexJob(JobContext &context)
{
    context.setCaption(QCoreApplication::translate("LoggerJobs", "Receiving Datalogger Index..."));
    JobState &state = context.state();
    state.status = 0;
    if (!openPort(context))
        return ResultCode::JobPortNotOpened;
    const auto out = createOutput(state.path);
    if (!out) {
        context.port().Close();
        return ResultCode::FileNotWritten;
    }
    state.filesWritten = {state.path};
    out->write(fileBanner() + "[LOGGERS]\n");

    JobProgress &bar = context.progress();
    bar.setRange(0, kLoggerSlots);
    bar.setPosition(0);
    for (int slot = 0; slot < kLoggerSlots && state.status == 0; ++slot) {
        context.pump();
        QByteArray answer;
        if (context.port().TransactRetry(headerQuery(slot), &answer, 2) < 0) {
            state.status = ResultCode::CommunicationError;
            break;
        }
        out->write(answer + '\n');
        bar.stepIt();
    }
    out->commit();
    context.port().Close();
    return state.status;
}

int receiveLoggerJob(JobContext &context)
{
    JobState &state = context.state();
    const int slot = state.parameter;
    //: The transfer window's caption: %1 is the logger's slot number.
    context.setCaption(
        QCoreApplication::translate("LoggerJobs", "Receiving Datalogger: %1").arg(slot));
    state.status = 0;
    if (!openPort(context))
        return ResultCode::JobPortNotOpened;
    context.setFileText(receivingInFile(state.path));
    const auto out = createOutput(state.path);
    if (!out) {
        context.port().Close();
        return ResultCode::FileNotWritten;
    }
    state.filesWritten = {state.path};

    WaitSeconds(context, 1);
    QByteArray header;
    if (context.port().TransactRetry(headerQuery(slot), &header, 2) < 0) {
        state.status = ResultCode::CommunicationError;
    } else {
        out->write(fileHead(context.settings().ModelCode, false, slot));
        LoggerRead read;
        if (const auto type = writeHeaderBlock(context, header, *out, read))
            writeRecords(context, slot, *type, *out, read);
    }
    out->commit();
    context.port().Close();
    return state.status;
}

int receiveAllLoggersJob(JobContext &context)
{
    JobState &state = context.state();
    const bool oneFile = state.code == JobCode::ReceiveAllLoggersOneFile;
    context.setCaption(QCoreApplication::translate("LoggerJobs", "Receiving All Datalogger"));
    state.status = 0;
    if (!openPort(context))
        return ResultCode::JobPortNotOpened;
    std::unique_ptr<TextWriter> single;
    if (oneFile) {
        single = createOutput(state.path);
        if (!single) {
            context.port().Close();
            return ResultCode::FileNotWritten;
        }
        state.filesWritten = {state.path};
    }

    // The index first; the loggers' share is known once the index has said how many there are.
    const int baud = context.settings().ActiveBaud;
    context.plan().set(
        {{PhaseKind::Queries, JobPlan::linesMs(kLoggerSlots, kHeaderAnswer, baud)},
         {PhaseKind::Queries,
          JobPlan::linesMs(kExpectedLoggers * (1 + kExpectedRecords), kRecordAnswer, baud)}});
    context.plan().enter(PhaseKind::Queries);
    JobProgress &bar = context.progress();
    bar.setRange(0, kLoggerSlots);
    bar.setStep(1);
    bar.setPosition(0);
    std::vector<int> present;
    for (int slot = 0; slot < kLoggerSlots && state.status == 0; ++slot) {
        //: %1 is a logger slot number of the meter.
        context.setFileText(
            QCoreApplication::translate("LoggerJobs", "Checking Datalogger %1").arg(slot));
        QByteArray answer;
        if (context.port().TransactRetry(headerQuery(slot), &answer, 2) < 0) {
            state.status = ResultCode::CommunicationError;
            break;
        }
        QByteArray unused;
        if (headerField(answer, HeaderPresent, unused, 0) != 0)
            present.push_back(slot);
        bar.stepIt();
        context.pump();
    }

    // Each logger's header and its records; their count is read from each header, so one
    // logger is taken as a header and a screenful of records.
    context.plan().replanRest(
        {{PhaseKind::Queries,
          JobPlan::linesMs(int(present.size()), kHeaderAnswer, baud)
              + JobPlan::linesMs(int(present.size()) * kExpectedRecords, kRecordAnswer, baud)}});
    context.plan().enter(PhaseKind::Queries);
    bar.setPosition(0);
    JobProgress &done = context.loggerProgress();
    done.setRange(0, static_cast<int>(present.size()));
    done.setPosition(0);
    done.setStep(1);
    done.setVisible(true);
    const int model = context.settings().ModelCode;
    for (int slot : present) {
        if (state.status != 0)
            break;
        context.pump();
        QString path = state.path;
        std::unique_ptr<TextWriter> own;
        if (!oneFile) {
            path = WorkFiles::dir(context.settings().BaseDirectory, WorkFiles::TempDir)
                + WorkFiles::fileName(slot, WorkFiles::LoggerFile);
            own = createOutput(path);
            if (!own)
                break;
            state.filesWritten.append(path);
        }
        TextWriter &out = oneFile ? *single : *own;
        //: %1 the file (its path shortened), %2 the logger's slot number.
        context.setFileText(
            QCoreApplication::translate("LoggerJobs", "Receiving in File: %1 Datalogger %2")
                .arg(WorkFiles::shortPath(path, 30), QString::number(slot)));
        out.write(fileHead(model, oneFile, slot));
        context.pump();
        QByteArray header;
        if (context.port().Transact(headerQuery(slot), &header) < 0) {
            state.status = ResultCode::CommunicationError;
            break;
        }
        LoggerRead read;
        const auto type = writeHeaderBlock(context, header, out, read);
        if (!type)
            break;
        writeRecords(context, slot, *type, out, read);
        if (own)
            own->commit();
        // The next logger's bar starts empty; a full one would count this logger twice.
        bar.setPosition(0);
        done.stepIt();
        context.pump();
    }
    if (single)
        single->commit();
    context.port().Close();
    return state.status;
}
