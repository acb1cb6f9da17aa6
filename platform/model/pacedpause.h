// The paced pause: waits a number of milliseconds while every event is still
// handled, so clocks go on ticking and the user can go on working. One timer and
// one flag serve all pauses: a pause started inside another takes the timer over,
// and the first tick ends the innermost pause and every pause around it.
#pragma once

#include "platform/model/platform.h"

#include <memory>

namespace mavu {

// The pause's timer is the ground's own; each subsystem names its timers beside its model.
namespace timer {
inline constexpr TimerName kPause{"Pause"};
} // namespace timer

class PacedPause {
public:
    explicit PacedPause(EventLoop& loop);
    // Its timer calls back into it: it stays where it was made.
    PacedPause(const PacedPause&) = delete;
    PacedPause& operator=(const PacedPause&) = delete;

    // Start-up: the timer ticks once a second until the first pause; those ticks
    // only clear a flag that nothing waits for.
    void start();

    void pauseFor(int ms);
    void pauseTick();

    bool waiting() const { return m_waiting; }
    // Pauses on the stack of the GUI thread right now.
    int depth() const { return m_depth; }

private:
    EventLoop& m_loop;
    std::unique_ptr<Timer> m_timer;
    bool m_waiting = false; // PauseWaiting
    int m_depth = 0;
};

} // namespace mavu
