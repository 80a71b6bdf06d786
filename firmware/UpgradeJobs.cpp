#include "firmware/UpgradeJobs.h"

#include "base/ResultCode.h"
#include "base/RunSettings.h"
#include "firmware/FirmwareUpgrade.h"
#include "link/Commands.h"
#include "link/PortSerie.h"
#include "transfer/JobContext.h"
#include "transfer/JobSteps.h"

#include <QCoreApplication>
#include <QFile>

namespace {

enum class Start { Boot = 0, Loader = 1, MainProgram = 2 };

} // namespace

int upgradeJob(JobContext &context)
{
    //: The transfer window's caption.
    context.setCaption(QCoreApplication::translate("UpgradeJobs", "Upgrade Firmware..."));
    JobState &state = context.state();
    state.status = 0;
    const auto start = static_cast<Start>(toInt(state.code) % 10);
    const QString firmware = state.path;

    // The program sectors are erased before the firmware goes out: a file that cannot be sent
    // whole must stop the job before the instrument loses its program.
    if (const int check = Firmware::checkFile(firmware, context.deleteChannelsPlan()); check < 0)
        return check;
    // From the main program the instrument is sent to boot state before the loader is read; a
    // missing loader must be found while the instrument still runs its program.
    if (start == Start::MainProgram && !QFile::exists(loaderPath(context.settings())))
        return ResultCode::LoaderNotFound;

    // The whole job's phases, for one percentage over all of it.
    std::vector<PlannedPhase> phases;
    if (start != Start::Loader)
        planLoaderStage(context, LoaderUse::Upgrade, phases);
    phases.push_back({PhaseKind::Erase, JobPlan::eraseMs(context.deleteChannelsPlan() ? 7 : 6)});
    phases.push_back(
        {PhaseKind::Stream,
         JobPlan::linesMs(EstimateLines(firmware, 44), 44, context.settings().ActiveBaud)});
    phases.push_back({PhaseKind::Wait, JobPlan::waitMs(5)});
    context.plan().set(std::move(phases));

    PortSerie &port = context.port();
    if (port.OpenActive() != 0) {
        // Nothing can be sent; every later step would wait out its time-out on a closed port.
        port.Close();
        return ResultCode::NotFreePort;
    }
    port.SetUpgradeLog(true);
    int r = 0;

    // Unlock, set the upgrade mark and drop to boot state, so that an interrupted upgrade is
    // known as one when the instrument is found in its loader later.
    if (start == Start::MainProgram)
        r = LeaveMainProgram(context, Commands::kUpgradeMark);
    if (r >= 0 && start != Start::Loader)
        r = loaderStage(context, LoaderUse::Upgrade);

    JobProgress &bar = context.progress();
    if (r >= 0) {
        bar.setMinimum(0);
        bar.setPosition(0);
        bar.setStep(1);
        context.pump();
    }

    // A loader found running must have been left by an upgrade: the mark says so.
    if (r >= 0 && start != Start::MainProgram)
        r = CheckStateMark(context, Commands::kUpgradeMark, ResultCode::StateNotSavedForUpgrade);

    if (r >= 0)
        r = EraseSectors(context, 8);

    if (r >= 0) {
        context.setFileText(QCoreApplication::translate("UpgradeJobs", "Loading Main Program..."));
        context.pump();
        bar.setMaximum(EstimateLines(firmware, 44));
        state.streaming = true;
        r = StreamFile(context, firmware, FirmwareStream);
        state.streaming = false;
    }

    if (r >= 0) {
        r = port.Transact(Commands::kRestart);
        WaitThrough(context, 5,
                    QCoreApplication::translate("UpgradeJobs", "Waiting for the meter to restart"));
    }

    if (r >= 0) {
        bool cleared = port.Transact(Commands::kUnlock) >= 0;
        for (const char *clear : Commands::kClearEveryMark)
            cleared = cleared && port.Transact(clear) >= 0;
        if (!cleared)
            r = ResultCode::CommunicationError;
    }

    if (r < 0)
        state.status = r;
    port.SetUpgradeLog(false);
    port.Close();
    return state.status;
}
