#include "plans/SendGroupJobs.h"

#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "link/Commands.h"
#include "link/PortSerie.h"
#include "link/TextFile.h"
#include "link/WorkFiles.h"
#include "transfer/JobContext.h"
#include "transfer/JobSteps.h"

#include <QCoreApplication>

namespace {

bool startsInMainProgram(JobCode code)
{
    return code == JobCode::SendGroupSmallerFromMain || code == JobCode::SendGroupLargerFromMain;
}

// Boot state, or the main program that has just been sent there: the loader must go first.
bool needsLoader(JobCode code)
{
    return code == JobCode::SendGroupSmallerFromMain || code == JobCode::SendGroupSmallerFromBoot
           || code == JobCode::SendGroupLargerFromMain || code == JobCode::SendGroupFromBoot;
}

// A meter that is in its loader without having been sent there: only the mark tells whether a
// transfer of ours left it there.
bool checksMark(JobCode code)
{
    return code == JobCode::SendGroupSmallerFromLoader || code == JobCode::SendGroupSmallerFromBoot
           || code == JobCode::SendGroupLargerFromLoader || code == JobCode::SendGroupFromBoot;
}

} // namespace

int sendGroupJob(JobContext &context)
{
    context.setCaption(
        QCoreApplication::translate("SendGroupJobs", "Sending Channel Plan Group..."));
    JobState &state = context.state();
    state.status = 0;
    const JobCode code = state.code;
    const QString commandFile = state.path;
    // The files the job streams are checked before the first command: a meter sent to boot state
    // or with its channel-plan sector erased, and then refused a file, would be left so.
    if (needsLoader(code) && !TextReader(loaderPath(context.settings())).isOpen())
        return ResultCode::LoaderNotFound;
    if (!TextReader(commandFile).isOpen())
        return ResultCode::CommandFileNotOpened;

    // The whole job's phases, for one percentage over all of it.
    std::vector<PlannedPhase> phases;
    if (needsLoader(code))
        planLoaderStage(context, LoaderUse::Transfer, phases);
    phases.push_back({PhaseKind::Erase, JobPlan::eraseMs(1)});
    phases.push_back(
        {PhaseKind::Stream,
         JobPlan::linesMs(EstimateLines(commandFile, 47), 47, context.settings().ActiveBaud)});
    phases.push_back({PhaseKind::Wait, JobPlan::waitMs(6)});
    context.plan().set(std::move(phases));

    PortSerie &port = context.port();
    // Without a port the unlock and the loader are skipped: the next command then fails and
    // says so.
    const bool opened = port.OpenActive() == 0;
    port.SetChannelLog(true);

    int r = 0;
    if (opened && startsInMainProgram(code))
        r = LeaveMainProgram(context, Commands::kChannelPlanMark);
    if (opened && r >= 0 && needsLoader(code)) {
        //: The meter's loader is being sent, before the plans.
        context.setFileText(QCoreApplication::translate("SendGroupJobs", "Begin Data Transmit"));
        context.pump();
        r = loaderStage(context, LoaderUse::Transfer);
    }
    // Not left in its loader by a transfer of ours: the flash is left alone.
    if (r >= 0 && checksMark(code))
        r = CheckStateMark(context, Commands::kChannelPlanMark, ResultCode::StateNotSavedForPlan);
    if (r >= 0) {
        r = EraseSectors(context, 5);
        if (r >= 0) {
            JobProgress &bar = context.progress();
            bar.setMinimum(0);
            // The loader's count is no part of this step.
            bar.setPosition(0);
            bar.setStep(1);
            bar.setMaximum(EstimateLines(commandFile, 47));
            //: %1 is the command file being sent, its path shortened.
            context.setFileText(QCoreApplication::translate("SendGroupJobs", "File: %1")
                                    .arg(WorkFiles::shortPath(commandFile, 30)));
            r = StreamFile(context, commandFile, CommandStream);
        }
        if (r >= 0)
            r = port.Transact(Commands::kRestart);
        if (r >= 0) {
            // The meter restarts into its main program before it takes the mark.
            WaitThrough(
                context, 6,
                QCoreApplication::translate("SendGroupJobs", "Waiting for the meter to restart"));
            r = port.Transact(Commands::kClearChannelPlanMark);
        }
    }

    if (r < 0)
        state.status = r;
    port.SetChannelLog(false);
    port.Close();
    return state.status;
}
