#include "transfer/JobEngine.h"

#include "link/PortSerie.h"
#include "transfer/JobContext.h"

#include <QCoreApplication>

JobEngine::JobEngine(JobContext &context, std::span<const JobEntry> table)
    : m_context(context)
    , m_table(table)
{
    m_context.state().code = JobCode::None;
    m_context.port().SetFlowMode(PortSerie::kFlowWatchXonXoff);
}

const JobEntry *JobEngine::findJob(JobCode code) const
{
    for (const JobEntry &entry : m_table) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

bool JobEngine::isAccepted(JobCode code) const
{
    return findJob(code) != nullptr;
}

bool JobEngine::SetJob(JobCode code, const QString &path)
{
    if (!isAccepted(code))
        return false;
    m_context.state().path = path;
    m_context.state().code = code;
    return true;
}

bool JobEngine::SetJob(JobCode code, const QString &path, int parameter)
{
    m_context.state().parameter = parameter;
    return SetJob(code, path);
}

QString JobEngine::caption(JobCode code, int parameter) const
{
    const JobEntry *entry = findJob(code);
    if (!entry || !entry->caption)
        return {};
    QString text = QCoreApplication::translate(entry->captionContext, entry->caption);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(parameter);
    return text;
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
    m_context.plan().set({});
    m_busy = true;
    m_broken = false;
    m_context.port().ClearMeterChange();
    {
        // The window lives while the link waits, and a Cancel the job takes ends the wait it
        // came in, not the time-out after it.
        ScopedWaitHooks hooks(m_context.port(),
                              {[this] { m_context.pump(); }, [this] { return m_broken; }});
        m_result = job(m_context);
    }
    m_busy = false;
    // A wait the user broke off fails its transaction like a silent meter; the job's end is
    // still the user's break.
    if (m_broken && m_result != 0)
        m_result = ResultCode::UserBreak;
    // A job that ended well left the meter whole.
    if (m_result == 0) {
        m_context.port().ClearMeterChange();
        m_context.plan().finish();
    }
    return m_result;
}

bool JobEngine::canCancel() const
{
    if (!m_busy)
        return true;
    const JobEntry *job = findJob(m_context.state().code);
    return job && (job->cancel != CancelRule::WhileStreaming || m_context.state().streaming);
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
    state.status = ResultCode::UserBreak;
    m_broken = true;
    if (job->cancel == CancelRule::WhileStreaming)
        state.breakWhileStreaming = true;
    m_context.progress().setPosition(0);
    m_context.pump();
    return true;
}
