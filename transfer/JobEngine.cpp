#include "transfer/JobEngine.h"

#include "link/PortSerie.h"
#include "loggers/LoggerJobs.h"
#include "transfer/JobContext.h"
#include "transfer/Jobs.h"

#include <array>

namespace {

// Every code the window accepts, the function that runs it and how it takes Cancel. Codes that
// run the same sequence share a function, which tells them apart by the code in the job state.
// A row without a function is a job still to be built: accepted, but it ends as never run.
struct JobEntry
{
    int code;
    JobFunction run;
    JobEngine::CancelRule cancel;
};

constexpr auto Always = JobEngine::CancelRule::Always;
constexpr auto WhileStreaming = JobEngine::CancelRule::WhileStreaming;

constexpr std::array kJobs = {
    // Datalogger download.
    JobEntry {38, receiveLoggerIndexJob, Always},
    JobEntry {39, receiveLoggerJob, Always},
    JobEntry {40, receiveAllLoggersJob, Always},
    JobEntry {41, receiveAllLoggersJob, Always},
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

const JobEntry *findJob(int code)
{
    for (const JobEntry &entry : kJobs) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace

JobEngine::JobEngine(JobContext &context)
    : m_context(context)
{
    m_context.state().code = -1;
    m_context.port().SetFlowMode(PortSerie::kFlowWatchXonXoff);
}

bool JobEngine::isAccepted(int code)
{
    return findJob(code) != nullptr;
}

bool JobEngine::SetJob(int code, const QString &path)
{
    if (!isAccepted(code))
        return false;
    m_context.state().path = path;
    m_context.state().code = code;
    return true;
}

bool JobEngine::SetJob(int code, const QString &path, int parameter)
{
    m_context.state().parameter = parameter;
    return SetJob(code, path);
}

int JobEngine::Run()
{
    const JobEntry *entry = findJob(m_context.state().code);
    return Run(entry ? entry->run : nullptr);
}

int JobEngine::Run(JobFunction job)
{
    if (m_ran)
        return m_result;
    m_ran = true;
    if (!job || !isAccepted(m_context.state().code))
        return m_result;

    JobState &state = m_context.state();
    state.status = 0;
    state.streaming = false;
    state.breakWhileStreaming = false;
    m_busy = true;
    m_result = job(m_context);
    m_busy = false;
    return m_result;
}

bool JobEngine::Cancel()
{
    if (!m_busy)
        return false;
    const JobEntry *job = findJob(m_context.state().code);
    if (!job)
        return false;
    JobState &state = m_context.state();
    if (job->cancel == CancelRule::WhileStreaming && !state.streaming)
        return false;
    state.status = kUserBreak;
    if (job->cancel == CancelRule::WhileStreaming)
        state.breakWhileStreaming = true;
    m_context.progress().setPosition(0);
    m_context.pump();
    return true;
}
