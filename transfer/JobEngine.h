#pragma once

#include <QString>
#include <span>
#include "base/ResultCode.h"
#include "transfer/JobCode.h"

class JobContext;
struct JobEntry;

// A job: runs to its end over the context and returns its result code (0 done).
using JobFunction = int (*)(JobContext &context);

// The job side of the transfer window, free of any widget: which job to run, running it once,
// and what Cancel does to it. The window owns one and forwards its timer and its button to it.
class JobEngine
{
public:
    // The result of a window that closed without running a job: it never did what it was asked
    // to, so it must not read as done; to the user it is as if they had broken it.
    static constexpr int kNotRun = ResultCode::UserBreak;

    // How a job honours Cancel.
    enum class CancelRule {
        Always, // stops at its next check
        WhileStreaming, // only while StreamFile sends a file; the streamer then sends "*RS"
    };

    // Sets the link's flow mode: every job expects the instrument's XON/XOFF to be watched.
    // `table` holds the jobs this engine runs; it must outlive the engine.
    JobEngine(JobContext &context, std::span<const JobEntry> table);

    // True when the code is one the window runs; only then are path and code stored.
    bool SetJob(JobCode code, const QString &path);
    // Stores the parameter whatever the code, then as above.
    bool SetJob(JobCode code, const QString &path, int parameter);
    bool isAccepted(JobCode code) const;
    // The job's caption for the window, before the job has begun ("Upgrade Firmware..."); a
    // caption with a %1 takes the parameter. Empty for a code not in the table.
    QString caption(JobCode code, int parameter) const;

    // The result of the job; kNotRun until a job has run.
    int JobResult() const { return m_result; }
    // Runs the job that was set, once; later calls only return its result.
    int Run();
    // Runs `job` for the accepted code that was set, under that code's Cancel rule: a sequence
    // can be run before its row in the table has its function.
    int Run(JobFunction job);
    // The Cancel button: true when it reached the running job.
    bool Cancel();

    bool busy() const { return m_busy; }
    // Whether Cancel would stop the running job now: false outside the stream of a job that can
    // only be stopped while it streams.
    bool canCancel() const;
    bool hasRun() const { return m_ran; }

private:
    const JobEntry *findJob(JobCode code) const;

    JobContext &m_context;
    std::span<const JobEntry> m_table;
    int m_result = kNotRun;
    bool m_busy = false;
    bool m_ran = false;
    bool m_broken = false; // Cancel reached the running job
};

// One row of the table of jobs: a code the window accepts, the function that runs it and how it
// takes Cancel. Codes that run the same sequence share a function, which tells them apart by the
// code in the job state. A row without a function is a job still to be built: accepted, but it
// ends as never run.
struct JobEntry
{
    JobCode code;
    JobFunction run;
    JobEngine::CancelRule cancel;
    // The caption the job gives the window, as a translation context and its source text.
    const char *captionContext;
    const char *caption;
};

// The engine knows no subsystem: the program's table is assembled where the program is wired
// (app/JobTable.cpp) from the jobs each subsystem declares, and handed in; a test gives its own.
