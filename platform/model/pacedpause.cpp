#include "platform/model/pacedpause.h"

#include "platform/model/timings.h"

namespace mavu {

PacedPause::PacedPause(EventLoop& loop) : m_loop(loop) {}

void PacedPause::start() {
    m_loop.setInterval(TimerId::PauseTimer, timings::kPauseTimerStartMs);
    m_loop.setEnabled(TimerId::PauseTimer, true);
}

void PacedPause::PauseMs(int ms) {
    // A timer of interval 0 never ticks, so a pause of no length must not wait for
    // one; it ends at once and leaves the pauses around it alone.
    if (ms <= 0)
        return;
    m_waiting = true;
    m_loop.setInterval(TimerId::PauseTimer, ms); // same length: the countdown goes on
    m_loop.setEnabled(TimerId::PauseTimer, true);
    ++m_depth;
    m_loop.processEventsUntil([this] { return !m_waiting; });
    --m_depth;
    m_loop.setEnabled(TimerId::PauseTimer, false);
}

void PacedPause::PauseTimerTimer() {
    m_waiting = false;
}

} // namespace mavu
