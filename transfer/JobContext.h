#pragma once

#include "transfer/JobCode.h"
#include "transfer/JobPlan.h"

#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>

class Clock;
class PortSerie;
struct RunSettings;

// A progress bar as the jobs drive it. The window mirrors it on screen through onChange; headless
// runs simply read it.
class JobProgress
{
public:
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int position() const { return m_position; }
    int step() const { return m_step; }
    bool isVisible() const { return m_visible; }

    void setRange(int minimum, int maximum)
    {
        m_minimum = minimum;
        m_maximum = std::max(minimum, maximum);
        m_position = std::clamp(m_position, m_minimum, m_maximum);
        changed();
    }
    void setMinimum(int minimum) { setRange(minimum, m_maximum); }
    void setMaximum(int maximum) { setRange(m_minimum, maximum); }
    void setPosition(int position)
    {
        m_position = std::clamp(position, m_minimum, m_maximum);
        changed();
    }
    void setStep(int step) { m_step = step; }
    // Stops at the maximum: a file with more lines than estimated keeps a full bar.
    void stepIt() { setPosition(m_position + m_step); }
    void setVisible(bool visible)
    {
        m_visible = visible;
        changed();
    }

    std::function<void()> onChange;
    // For the job's context, which follows the bars into the whole job's progress.
    std::function<void()> onMove;

private:
    void changed()
    {
        if (onMove)
            onMove();
        if (onChange)
            onChange();
    }

    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    int m_step = 1;
    bool m_visible = true;
};

// What the window holds about its one job. Jobs read and write it; Cancel only sets fields here
// that the running job tests.
struct JobState
{
    JobCode code = JobCode::None;
    QString path;
    int parameter = 0;
    // 0 while the job goes well; an error code, or -98 after Cancel. Loops stop once non-zero.
    int status = 0;
    bool streaming = false; // StreamFile runs in a job that honours Cancel there
    bool breakWhileStreaming = false; // Cancel came while streaming: the streamer sends "*RS"
    // The files a job wrote (the datalogger jobs), for callers above the job that name them to
    // the user or record them; what a job decodes on its way stays in the job.
    QStringList filesWritten;
};

// Everything a job works with: the window's caption, step label and bars, the pump, the job
// state, the link and the run-wide settings. The transfer window implements it; headless runs and
// tests use HeadlessJobContext.
class JobContext
{
public:
    JobContext(PortSerie &port, RunSettings &settings, const Clock &clock)
        : m_port(port)
        , m_settings(settings)
        , m_clock(clock)
    {
        m_loggerProgress.setVisible(false);
        m_progress.onMove = [this] {
            followBars();
        };
        m_loggerProgress.onMove = [this] {
            followBars();
        };
    }
    virtual ~JobContext() = default;
    JobContext(const JobContext &) = delete;
    JobContext &operator=(const JobContext &) = delete;

    virtual void setCaption(const QString &caption) = 0;
    // The `File` label: the step the job is at.
    virtual void setFileText(const QString &text) = 0;
    // Process pending window messages: the Cancel button is handled in here.
    virtual void pump() = 0;
    // The step in the user's words ("Erasing sector 3 of 6"), shown beside the job's own texts.
    virtual void setStep(const QString &words) { (void)words; }

    // The "Delete Channels Plan" choice of the firmware dialog, as the user left it.
    virtual bool deleteChannelsPlan() const { return m_deleteChannelsPlan; }
    void setDeleteChannelsPlan(bool on) { m_deleteChannelsPlan = on; }

    // `BarraProgres`: the current step. `LoggerProgress`: dataloggers done, hidden unless shown.
    JobProgress &progress() { return m_progress; }
    JobProgress &loggerProgress() { return m_loggerProgress; }
    JobState &state() { return m_state; }
    const JobState &state() const { return m_state; }
    // The whole job's phases and how far it is; empty for a job that declares none.
    JobPlan &plan() { return m_plan; }
    const JobPlan &plan() const { return m_plan; }

    PortSerie &port() { return m_port; }
    RunSettings &settings() { return m_settings; }
    // The clock of the job's fixed pauses and its time left; the link keeps its own for its
    // answer time-outs. Tests shorten the pauses with a clock that runs fast.
    const Clock &clock() const { return m_clock; }

private:
    // The current phase is as far as its bar; while the datalogger count shows, as far as the
    // loggers done and the current one's bar.
    void followBars()
    {
        if (m_plan.isEmpty())
            return;
        const auto share = [](const JobProgress &bar) {
            const int span = bar.maximum() - bar.minimum();
            return span > 0 ? double(bar.position() - bar.minimum()) / span : 0.0;
        };
        double done = share(m_progress);
        if (m_loggerProgress.isVisible() && m_loggerProgress.maximum() > 0)
            done = (m_loggerProgress.position() + done) / m_loggerProgress.maximum();
        m_plan.setPhaseDone(done);
    }

    PortSerie &m_port;
    RunSettings &m_settings;
    const Clock &m_clock;
    JobState m_state;
    JobProgress m_progress; // BarraProgres
    JobProgress m_loggerProgress; // LoggerProgress
    JobPlan m_plan;
    bool m_deleteChannelsPlan = false;
};

// A job context without a window: remembers the caption and every step text, and pumps through
// the given callback (nothing by default).
class HeadlessJobContext : public JobContext
{
public:
    using JobContext::JobContext;

    void setCaption(const QString &caption) override { m_caption = caption; }
    void setFileText(const QString &text) override { m_fileTexts.push_back(text); }
    void pump() override
    {
        if (onPump)
            onPump();
    }

    void setStep(const QString &words) override { m_steps.push_back(words); }
    QString caption() const { return m_caption; }
    const QStringList &fileTexts() const { return m_fileTexts; }
    const QStringList &steps() const { return m_steps; }

    std::function<void()> onPump;

private:
    QString m_caption;
    QStringList m_fileTexts;
    QStringList m_steps;
};
