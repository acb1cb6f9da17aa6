#include "platform/model/pacedpause.h"

#include "platform/model/timings.h"

namespace mavu {

PacedPause::PacedPause(EventLoop& loop)
    : m_loop(loop), m_timer(loop.makeTimer(timer::kPause, [this] { pauseTick(); })) {}

void PacedPause::start() {
    m_timer->setInterval(timings::kPauseTimerStartMs);
    m_timer->setEnabled(true);
}

void PacedPause::pauseFor(int ms) {
    // A timer of interval 0 never ticks, so a pause of no length must not wait for
    // one; it ends at once and leaves the pauses around it alone.
    if (ms <= 0)
        return;
    m_waiting = true;
    m_timer->setInterval(ms); // same length: the countdown goes on
    m_timer->setEnabled(true);
    ++m_depth;
    m_loop.processEventsUntil([this] { return !m_waiting; });
    --m_depth;
    m_timer->setEnabled(false);
}

void PacedPause::pauseTick() {
    m_waiting = false;
}

} // namespace mavu
