#include "platform/model/pacedpause.h"

#include "platform/model/timings.h"

namespace mavu {

PacedPause::PacedPause(EventLoop& loop) : m_loop(loop) {}

void PacedPause::start() {
    m_loop.setInterval(TimerId::Pause, timings::kPauseTimerStartMs);
    m_loop.setEnabled(TimerId::Pause, true);
}

void PacedPause::pauseFor(int ms) {
    // A timer of interval 0 never ticks, so a pause of no length must not wait for
    // one; it ends at once and leaves the pauses around it alone.
    if (ms <= 0)
        return;
    m_waiting = true;
    m_loop.setInterval(TimerId::Pause, ms); // same length: the countdown goes on
    m_loop.setEnabled(TimerId::Pause, true);
    ++m_depth;
    m_loop.processEventsUntil([this] { return !m_waiting; });
    --m_depth;
    m_loop.setEnabled(TimerId::Pause, false);
}

void PacedPause::pauseTick() {
    m_waiting = false;
}

} // namespace mavu
