#include "transfer/JobSteps.h"

#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Answer.h"
#include "link/Clock.h"
#include "link/Commands.h"
#include "link/PortSerie.h"
#include "link/TextFile.h"
#include "link/Wait.h"
#include "link/WorkFiles.h"
#include "transfer/JobContext.h"
#include "transfer/JobEngine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {

// Lines are read with room for 84 characters; a line whose line feed is not within its first
// 80 is no record the instrument takes, and the file is taken to end there.
constexpr int kLineBuffer = 85;
constexpr int kLongestLine = 80;

} // namespace

void WaitSeconds(JobContext &context, double seconds)
{
    waitSeconds(seconds, context.clock(), [&] { context.pump(); });
}

void WaitThrough(JobContext &context, double seconds, const QString &words)
{
    context.plan().enter(PhaseKind::Wait);
    context.setStep(words);
    JobProgress &bar = context.progress();
    const int minimum = bar.minimum();
    const int maximum = bar.maximum();
    const int position = bar.position();
    const double total = std::max(1.0, seconds * 1000);
    const uint32_t start = context.clock().tick();
    bar.setRange(0, 1000);
    bar.setPosition(0);
    waitSeconds(seconds, context.clock(), [&] {
        const double done = static_cast<uint32_t>(context.clock().tick() - start) / total;
        bar.setPosition(static_cast<int>(1000 * std::min(done, 1.0)));
        context.pump();
    });
    bar.setRange(minimum, maximum);
    bar.setPosition(position);
}

int QueryWithRetry(JobContext &context, const QByteArray &command, QByteArray *answer)
{
    PortSerie &port = context.port();
    const int result = port.Retry(
        5, [&] { return port.Transact(command, answer); }, [&] { context.pump(); });
    return result >= 0 ? 0 : ResultCode::CommunicationError;
}

int EstimateLines(const QString &path, int divisor)
{
    if (divisor <= 0)
        return 1;
    return static_cast<int>(QFileInfo(path).size() / divisor) + 1;
}

StreamLine readStreamLine(TextReader &file, QByteArray &line)
{
    if (!file.readPiece(kLineBuffer, line))
        return StreamLine::End;
    const qsizetype lineFeed = line.indexOf('\n');
    if (line.size() >= kLongestLine && (lineFeed < 0 || lineFeed >= kLongestLine))
        return StreamLine::TooLong;
    // The last character goes, which is the line feed except on a last line without one.
    line.chop(1);
    return StreamLine::Line;
}

int StreamFile(JobContext &context, const QString &path, int mode)
{
    static constexpr const char *prefixes[] = {"*HX", "*FL", ""};
    static constexpr int missingFile[] = {ResultCode::LoaderNotFound,
                                          ResultCode::FirmwareFileNotOpened,
                                          ResultCode::CommandFileNotOpened};
    if (mode < LoaderStream || mode > CommandStream)
        return ResultCode::Failed;
    const QByteArray prefix = prefixes[mode];
    JobState &state = context.state();

    TextReader file(path);
    if (!file.isOpen()) {
        state.status = missingFile[mode];
        return state.status;
    }

    // With the channel plans kept, the firmware goes out from its 0x9000 segment on. The user's
    // choice is only read: a second upgrade must not erase the plans because this one ran.
    static constexpr const char *steps[] = {QT_TRANSLATE_NOOP("JobSteps", "Uploading loader"),
                                            QT_TRANSLATE_NOOP("JobSteps", "Writing firmware"),
                                            QT_TRANSLATE_NOOP("JobSteps", "Writing channel plans")};
    context.plan().enter(PhaseKind::Stream);
    context.setStep(QCoreApplication::translate("JobSteps", steps[mode]));

    StreamedLines sent(mode != FirmwareStream || context.deleteChannelsPlan());
    QByteArray line;
    while (state.status == 0) {
        if (readStreamLine(file, line) != StreamLine::Line)
            break;
        const QByteArray command = prefix + line;

        // A line whose wait the user broke off still ends with the meter's reset below.
        if (sent.sends(line) && context.port().Transact(command) < 0
            && !(state.breakWhileStreaming && state.streaming)) {
            state.status = ResultCode::CommunicationError;
            break;
        }

        if (mode == CommandStream && sent.sends(line))
            context.port().NoteMeterChange(PortSerie::MeterChange::PlansPartlyWritten);
        context.pump();
        context.progress().stepIt();
        if (state.breakWhileStreaming && state.streaming) {
            state.status = ResultCode::UserBreak;
            // The reset is what the Cancel asked for: its answer is waited for, not broken off by
            // that same Cancel, or the port could close before the meter has read it.
            ScopedWaitHooks unbroken(context.port(), {[&] { context.pump(); }, {}});
            context.port().Transact("*RS");
            break;
        }
    }
    return state.status;
}

int EraseSectors(JobContext &context, int kind)
{
    std::vector<int> sectors;
    if (kind == 5)
        sectors = {0};
    else if (kind == 8 && context.deleteChannelsPlan())
        sectors = {0, 6, 5, 4, 3, 2, 1};
    else if (kind == 8)
        sectors = {6, 5, 4, 3, 2, 1};
    else
        return ResultCode::Failed;

    context.plan().enter(PhaseKind::Erase);
    PortSerie &port = context.port();
    port.SetTimeout(PortSerie::kEraseTimeout);
    int result = 0;
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const int sector = sectors[i];
        //: A step of the upgrade: "Erasing sector 2 of 6".
        context.setStep(QCoreApplication::translate("JobSteps", "Erasing sector %1 of %2")
                            .arg(i + 1)
                            .arg(sectors.size()));
        // A refusal of the command before the erase ends the tries: no sector goes on its account.
        result = port.Retry(
            5,
            [&] {
                //: %1 is the meter's sector number.
                context.setFileText(
                    QCoreApplication::translate("JobSteps", "Erasing Sector : %1").arg(sector));
                return port.Transact(QByteArray("*FE") + QByteArray::number(sector));
            },
            [&] { context.pump(); });
        if (result < 0) {
            result = ResultCode::CommunicationError;
            break;
        }
        // Sector 0 holds the channel plans, the others the program.
        port.NoteMeterChange(sector == 0 ? PortSerie::MeterChange::PlansPartlyWritten
                                         : PortSerie::MeterChange::ProgramErased);
        context.setFileText(
            QCoreApplication::translate("JobSteps", "Erased Sector : %1").arg(sector));
        context.plan().setPhaseDone(double(i + 1) / sectors.size());
        context.pump();
    }
    port.SetTimeout(PortSerie::kDefaultTimeout);
    return result;
}

void planLoaderStage(JobContext &context, LoaderUse use, std::vector<PlannedPhase> &phases)
{
    if (use == LoaderUse::Upgrade)
        phases.push_back({PhaseKind::Wait, JobPlan::waitMs(4)});
    phases.push_back({PhaseKind::Stream,
                      JobPlan::linesMs(EstimateLines(loaderPath(context.settings()), 44), 44,
                                       context.settings().ActiveBaud)});
    phases.push_back({PhaseKind::Wait, JobPlan::waitMs(use == LoaderUse::Upgrade ? 5 : 4)});
}

QString loaderPath(const RunSettings &settings)
{
    return WorkFiles::loaderPath(settings.BaseDirectory, settings.ModelCode);
}

int loaderStage(JobContext &context, LoaderUse use)
{
    const QString path = loaderPath(context.settings());
    JobProgress &bar = context.progress();
    bar.setMinimum(0);
    bar.setPosition(0);
    bar.setMaximum(EstimateLines(path, 44));
    bar.setStep(1);
    context.setFileText(
        QCoreApplication::translate("JobSteps", "File: %1").arg(WorkFiles::shortPath(path, 30)));
    if (use == LoaderUse::Upgrade)
        WaitThrough(context, 4, QCoreApplication::translate("JobSteps", "Waiting for the meter"));

    JobState &state = context.state();
    state.streaming = true;
    int result = StreamFile(context, path, LoaderStream);
    state.streaming = false;

    if (result >= 0) {
        result = context.port().Transact("*RU");
        // The loader needs the time to start, whatever it answered.
        WaitThrough(context, use == LoaderUse::Upgrade ? 5 : 4,
                    QCoreApplication::translate("JobSteps", "Waiting for the loader to start"));
    }
    return result;
}

int LeaveMainProgram(JobContext &context, const Commands::StateMark &mark)
{
    PortSerie &port = context.port();
    int r = port.TransactRetry(Commands::kUnlock, nullptr, 2);
    if (r >= 0)
        r = port.Transact(mark.set);
    if (r >= 0)
        r = port.Transact(Commands::kToBoot);
    if (r >= 0)
        WaitSeconds(context, 2);
    return r;
}

int CheckStateMark(JobContext &context, const Commands::StateMark &mark, int notSet)
{
    QByteArray answer;
    if (QueryWithRetry(context, mark.read, &answer) != 0)
        return ResultCode::CommunicationError;
    if (Answer(answer).hexPair(Commands::kMarkPosition) == mark.value)
        return 0;
    context.port().Transact(Commands::kToBoot);
    return notSet;
}
