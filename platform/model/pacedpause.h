// The paced pause: waits a number of milliseconds while every event is still
// handled, so clocks go on ticking and the user can go on working. One timer and
// one flag serve all pauses: a pause started inside another takes the timer over,
// and the first tick ends the innermost pause and every pause around it.
#pragma once

#include "platform/model/platform.h"

namespace mavu {

class PacedPause {
public:
    explicit PacedPause(EventLoop& loop);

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
    bool m_waiting = false; // PauseWaiting
    int m_depth = 0;
};

} // namespace mavu
