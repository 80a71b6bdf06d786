// How far a whole job is: its phases, each weighted by the time it is expected to take.
#pragma once

#include <cstdint>
#include <vector>

// The kinds of step the shared job steps announce as they begin.
enum class PhaseKind { Wait, Stream, Erase, Queries };

struct PlannedPhase
{
    PhaseKind kind;
    double expectedMs;
};

// A job declares its phases at its start; the shared steps then enter them by their kind, and
// the bars say how far the current one is. What the job has done is the share of the expected
// time behind it: one figure from 0 to 1 over the whole job that never goes back.
class JobPlan
{
public:
    bool isEmpty() const { return m_phases.empty(); }
    void set(std::vector<PlannedPhase> phases);
    // The phases still to come, learnt while the job runs (how many loggers, how many records):
    // what is done keeps its share, the rest is divided anew.
    void replanRest(std::vector<PlannedPhase> phases);
    // A step of this kind begins: the next phase of its kind becomes the current one, and any
    // passed over (a step the meter's state made unneeded) count as done. A kind the plan does
    // not hold further on leaves the current phase as it is.
    void enter(PhaseKind kind);
    // How far the current phase is, 0 to 1.
    void setPhaseDone(double fraction);
    // The job went through: all of it is done.
    void finish();
    // The whole job, 0 to 1, never less than before.
    double done() const { return m_shown; }
    // The time the rest is expected to take, before any measured rate is applied.
    double expectedLeftMs() const;

    // Expected times of the shared steps, for declaring a plan.
    static double waitMs(double seconds) { return seconds * 1000; }
    // A command line of `characters` sent and acknowledged, `count` times, at `baud`.
    static double linesMs(int count, int characters, int baud);
    static double eraseMs(int sectors) { return sectors * 800.0; }

private:
    void update();

    std::vector<PlannedPhase> m_phases;
    int m_current = -1;
    double m_phaseDone = 0;
    double m_base = 0; // the share done when the rest was last planned
    double m_shown = 0;
};

// The time a job has left, in seconds: at first the plan's expectation, then the measured rate
// over what is done, smoothed so that the figure runs down steadily rather than jumping.
class SmoothedTimeLeft
{
public:
    void restart(uint32_t now);
    // -1 while nothing is known yet.
    int seconds(uint32_t now, double done, double expectedLeftMs);

private:
    uint32_t m_start = 0;
    uint32_t m_last = 0;
    double m_shownMs = -1;
};
