#pragma once

#include "transfer/JobContext.h"

#include <QTextStream>
#include <span>

struct Cli;
struct JobEntry;

// A job without a window whose caption and step texts are printed as the transfer window would
// show them, as they come.
class TerminalJobContext final : public HeadlessJobContext
{
public:
    explicit TerminalJobContext(Cli &cli);
    void setCaption(const QString &caption) override;
    void setFileText(const QString &text) override;
    // The run's jobs, as every engine of the command line has them.
    std::span<const JobEntry> jobs() const { return m_jobs; }

private:
    QTextStream &m_out;
    std::span<const JobEntry> m_jobs;
};

// Runs one job to its end: the job's result (0 when done), JobEngine::kNotRun for a code the
// engine has no job for.
int runTerminalJob(TerminalJobContext &context, JobCode code, const QString &path,
                   int parameter = 0);
