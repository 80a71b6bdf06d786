// The table of every job the programs run, from each subsystem's jobs.
#include "app/JobTable.h"

#include "firmware/UpgradeJobs.h"
#include "loggers/CatalogueRecorder.h"
#include "loggers/LoggerJobs.h"
#include "plans/ReceivePlanJob.h"
#include "plans/SendGroupJobs.h"
#include "transfer/JobEngine.h"
#include "transfer/Jobs.h"

#include <QtGlobal>
#include <array>

namespace {

constexpr auto Always = JobEngine::CancelRule::Always;
constexpr auto WhileStreaming = JobEngine::CancelRule::WhileStreaming;

// Every code the transfer window accepts, from each subsystem's jobs.
constexpr std::array kJobs = {
    // Datalogger download; every logger received goes on into the catalogue.
    JobEntry {JobCode::ReceiveLoggerIndex, receiveLoggerIndexJob, Always, "LoggerJobs",
              QT_TRANSLATE_NOOP("LoggerJobs", "Receiving Datalogger Index...")},
    JobEntry {JobCode::ReceiveLogger, CatalogueRecorder::receiveLoggerJobRecorded, Always,
              "LoggerJobs", QT_TRANSLATE_NOOP("LoggerJobs", "Receiving Datalogger: %1")},
    JobEntry {JobCode::ReceiveAllLoggersOneFile, CatalogueRecorder::receiveAllLoggersJobRecorded,
              Always, "LoggerJobs", QT_TRANSLATE_NOOP("LoggerJobs", "Receiving All Datalogger")},
    JobEntry {JobCode::ReceiveAllLoggersEachFile, CatalogueRecorder::receiveAllLoggersJobRecorded,
              Always, "LoggerJobs", QT_TRANSLATE_NOOP("LoggerJobs", "Receiving All Datalogger")},
    // Receiving one channel plan.
    JobEntry {JobCode::ReceivePlan, receivePlanJob, Always, "ReceivePlanJob",
              QT_TRANSLATE_NOOP("ReceivePlanJob", "Receiving Channel Plan...")},
    // Firmware upgrade from boot state, loader or main program.
    JobEntry {JobCode::UpgradeSmallerFromBoot, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    JobEntry {JobCode::UpgradeSmallerFromLoader, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    JobEntry {JobCode::UpgradeSmallerFromMain, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    JobEntry {JobCode::UpgradeLargerFromBoot, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    JobEntry {JobCode::UpgradeLargerFromLoader, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    JobEntry {JobCode::UpgradeLargerFromMain, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    // Sending a channel-plan group from main program, loader or boot state.
    JobEntry {JobCode::SendGroupSmallerFromMain, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    JobEntry {JobCode::SendGroupSmallerFromLoader, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    JobEntry {JobCode::SendGroupSmallerFromBoot, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    JobEntry {JobCode::SendGroupLargerFromMain, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    JobEntry {JobCode::SendGroupLargerFromLoader, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    JobEntry {JobCode::SendGroupFromBoot, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    // The loader alone.
    JobEntry {JobCode::SendLoader, sendLoaderJob, Always, "LoaderJob",
              QT_TRANSLATE_NOOP("LoaderJob", "Sending Loader File...")},
};

} // namespace

std::span<const JobEntry> programJobTable()
{
    return kJobs;
}
