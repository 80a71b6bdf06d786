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
    JobEntry {38, receiveLoggerIndexJob, Always, "LoggerJobs",
              QT_TRANSLATE_NOOP("LoggerJobs", "Receiving Datalogger Index...")},
    JobEntry {39, CatalogueRecorder::receiveLoggerJobRecorded, Always, "LoggerJobs",
              QT_TRANSLATE_NOOP("LoggerJobs", "Receiving Datalogger: %1")},
    JobEntry {40, CatalogueRecorder::receiveAllLoggersJobRecorded, Always, "LoggerJobs",
              QT_TRANSLATE_NOOP("LoggerJobs", "Receiving All Datalogger")},
    JobEntry {41, CatalogueRecorder::receiveAllLoggersJobRecorded, Always, "LoggerJobs",
              QT_TRANSLATE_NOOP("LoggerJobs", "Receiving All Datalogger")},
    // Receiving one channel plan.
    JobEntry {43, receivePlanJob, Always, "ReceivePlanJob",
              QT_TRANSLATE_NOOP("ReceivePlanJob", "Receiving Channel Plan...")},
    // Firmware upgrade from boot state, loader or main program.
    JobEntry {60, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    JobEntry {61, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    JobEntry {62, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    JobEntry {70, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    JobEntry {71, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    JobEntry {72, upgradeJob, WhileStreaming, "UpgradeJobs",
              QT_TRANSLATE_NOOP("UpgradeJobs", "Upgrade Firmware...")},
    // Sending a channel-plan group from main program, loader or boot state.
    JobEntry {110, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    JobEntry {111, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    JobEntry {112, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    JobEntry {113, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    JobEntry {114, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    JobEntry {115, sendGroupJob, WhileStreaming, "SendGroupJobs",
              QT_TRANSLATE_NOOP("SendGroupJobs", "Sending Channel Plan Group...")},
    // The loader alone.
    JobEntry {120, sendLoaderJob, Always, "LoaderJob",
              QT_TRANSLATE_NOOP("LoaderJob", "Sending Loader File...")},
};

} // namespace

std::span<const JobEntry> jobTable()
{
    return kJobs;
}
