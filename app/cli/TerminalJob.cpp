/*
 * Connects the command line to the job engine: TerminalJobContext builds a headless context from
 * the Cli's port, settings and clock, echoes caption and file texts to the Cli's output, and
 * runTerminalJob runs one job with it.
 */
#include "app/cli/TerminalJob.h"

#include "app/cli/Cli.h"
#include "transfer/JobEngine.h"

TerminalJobContext::TerminalJobContext(Cli &cli)
    : HeadlessJobContext(cli.port, cli.settings, cli.context.clock)
    , m_out(cli.out)
    , m_jobs(cli.context.jobs)
{ }

void TerminalJobContext::setCaption(const QString &caption)
{
    HeadlessJobContext::setCaption(caption);
    m_out << caption << Qt::endl;
}

void TerminalJobContext::setFileText(const QString &text)
{
    HeadlessJobContext::setFileText(text);
    m_out << "  " << text << Qt::endl;
}

int runTerminalJob(TerminalJobContext &context, JobCode code, const QString &path, int parameter)
{
    JobEngine engine(context, context.jobs());
    if (!engine.SetJob(code, path, parameter))
        return JobEngine::kNotRun;
    return engine.Run();
}
