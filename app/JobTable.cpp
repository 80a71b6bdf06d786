#include "firmware/UpgradeJobs.h"
#include "loggers/CatalogueRecorder.h"
#include "loggers/LoggerJobs.h"
#include "plans/ReceivePlanJob.h"
#include "plans/SendGroupJobs.h"
#include "transfer/JobEngine.h"
#include "transfer/Jobs.h"

#include <array>

namespace {

constexpr auto Always = JobEngine::CancelRule::Always;
constexpr auto WhileStreaming = JobEngine::CancelRule::WhileStreaming;

// Every code the transfer window accepts, from each subsystem's jobs.
constexpr std::array kJobs = {
    // Datalogger download; every logger received goes on into the catalogue.
    JobEntry {38, receiveLoggerIndexJob, Always},
    JobEntry {39, CatalogueRecorder::receiveLoggerJobRecorded, Always},
    JobEntry {40, CatalogueRecorder::receiveAllLoggersJobRecorded, Always},
    JobEntry {41, CatalogueRecorder::receiveAllLoggersJobRecorded, Always},
    // Receiving one channel plan.
    JobEntry {43, receivePlanJob, Always},
    // Firmware upgrade from boot state, loader or main program.
    JobEntry {60, upgradeJob, WhileStreaming},
    JobEntry {61, upgradeJob, WhileStreaming},
    JobEntry {62, upgradeJob, WhileStreaming},
    JobEntry {70, upgradeJob, WhileStreaming},
    JobEntry {71, upgradeJob, WhileStreaming},
    JobEntry {72, upgradeJob, WhileStreaming},
    // Sending a channel-plan group from main program, loader or boot state.
    JobEntry {110, sendGroupJob, WhileStreaming},
    JobEntry {111, sendGroupJob, WhileStreaming},
    JobEntry {112, sendGroupJob, WhileStreaming},
    JobEntry {113, sendGroupJob, WhileStreaming},
    JobEntry {114, sendGroupJob, WhileStreaming},
    JobEntry {115, sendGroupJob, WhileStreaming},
    // The loader alone.
    JobEntry {120, sendLoaderJob, Always},
};

} // namespace

std::span<const JobEntry> jobTable()
{
    return kJobs;
}
