#include "transfer/JobPlan.h"

#include <algorithm>
#include <cmath>

namespace {
// A reply's turnaround in the meter, beyond the characters on the wire.
constexpr double kTurnaroundMs = 6;
// The rate measured over what is done is trusted after this much of the job and this long.
constexpr double kMeasuredFrom = 0.03;
constexpr uint32_t kMeasuredAfterMs = 2000;
// The shown time moves towards a new estimate by the share of this span that has passed.
constexpr double kSmoothingMs = 4000;
} // namespace

void JobPlan::set(std::vector<PlannedPhase> phases)
{
    m_phases = std::move(phases);
    m_current = -1;
    m_phaseDone = 0;
    m_base = 0;
    m_shown = 0;
}

void JobPlan::replanRest(std::vector<PlannedPhase> phases)
{
    update();
    m_base = m_shown;
    m_phases = std::move(phases);
    m_current = -1;
    m_phaseDone = 0;
}

void JobPlan::enter(PhaseKind kind)
{
    for (int i = m_current + 1; i < static_cast<int>(m_phases.size()); ++i) {
        if (m_phases[i].kind == kind) {
            m_current = i;
            m_phaseDone = 0;
            update();
            return;
        }
    }
}

void JobPlan::setPhaseDone(double fraction)
{
    if (m_current < 0)
        return;
    m_phaseDone = std::clamp(fraction, 0.0, 1.0);
    update();
}

void JobPlan::finish()
{
    m_current = static_cast<int>(m_phases.size());
    m_shown = 1;
}

double JobPlan::expectedLeftMs() const
{
    double left = 0;
    for (int i = std::max(0, m_current); i < static_cast<int>(m_phases.size()); ++i)
        left += m_phases[i].expectedMs * (i == m_current ? 1 - m_phaseDone : 1);
    return left;
}

void JobPlan::update()
{
    double total = 0;
    double behind = 0;
    for (int i = 0; i < static_cast<int>(m_phases.size()); ++i) {
        const double expected = std::max(0.0, m_phases[i].expectedMs);
        total += expected;
        if (i < m_current)
            behind += expected;
        else if (i == m_current)
            behind += expected * m_phaseDone;
    }
    if (total <= 0)
        return;
    // Short of the end until the job says it went through.
    const double done = std::min(m_base + (1 - m_base) * behind / total, 0.999);
    m_shown = std::max(m_shown, done);
}

double JobPlan::linesMs(int count, int characters, int baud)
{
    // 11 bits a character (start, 8 data, 2 stop); the command's CR and the ACK besides.
    const double perLine = (characters + 2) * 11.0 * 1000 / std::max(1, baud) + kTurnaroundMs;
    return std::max(0, count) * perLine;
}

void SmoothedTimeLeft::restart(uint32_t now)
{
    m_start = now;
    m_last = now;
    m_shownMs = -1;
}

int SmoothedTimeLeft::seconds(uint32_t now, double done, double expectedLeftMs)
{
    const uint32_t elapsed = now - m_start;
    double estimate = -1;
    if (done >= kMeasuredFrom && elapsed >= kMeasuredAfterMs)
        estimate = elapsed / done * (1 - done);
    else if (expectedLeftMs > 0)
        estimate = expectedLeftMs;
    if (estimate < 0)
        return -1;
    const double since = static_cast<uint32_t>(now - m_last);
    m_last = now;
    if (m_shownMs < 0) {
        m_shownMs = estimate;
    } else {
        // Runs down with the clock, and leans towards the new estimate.
        const double ranDown = std::max(0.0, m_shownMs - since);
        m_shownMs = ranDown + (estimate - ranDown) * std::min(1.0, since / kSmoothingMs);
    }
    return static_cast<int>(std::ceil(m_shownMs / 1000));
}
