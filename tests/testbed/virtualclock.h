// An event loop on virtual time. Timers tick at their virtual times, paced pauses
// nest exactly as on the real loop, and a test schedules user events (a press, a
// click) at a virtual time; whole games replay in no real time, deterministically.
#pragma once

#include "platform/model/platform.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace mavu::test {

class VirtualClock : public EventLoop {
public:
    using Time = std::int64_t; // milliseconds since the start

    Time now() const { return m_now; }

    // EventLoop
    void setTickHandler(std::function<void(TimerId)> handler) override;
    void setInterval(TimerId id, int ms) override;
    int interval(TimerId id) const override;
    void setEnabled(TimerId id, bool enabled) override;
    bool isEnabled(TimerId id) const override;
    void processEventsUntil(const std::function<bool()>& done) override;
    void requestEnd() override;

    // Schedules a user event at a virtual time (not before now). Events due at the
    // same time run in the order they were scheduled, before timers due then.
    void at(Time t, std::function<void()> event);
    void after(Time delay, std::function<void()> event) { at(m_now + delay, std::move(event)); }

    // Runs every event due up to and including time t, then stands at t.
    void runUntil(Time t);
    void runFor(Time ms) { runUntil(m_now + ms); }

    // Nested processEventsUntil calls right now, and the deepest ever reached.
    int depth() const { return m_depth; }
    int deepest() const { return m_deepest; }
    // The program has been asked to end and no handler ran any more then.
    bool ended() const { return m_ended; }
    bool endRequested() const { return m_endRequested; }
    int ticks(TimerId id) const { return m_timers[index(id)].ticks; }

    // A wait that nothing can ever end.
    struct Stalled : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

private:
    struct Timer {
        int interval = 0;
        bool enabled = false;
        Time due = 0;
        bool inHandler = false;  // a timer does not tick again inside its own handler
        std::uint64_t order = 0; // when its countdown started, to order equal due times
        int ticks = 0;
    };
    static std::size_t index(TimerId id) { return static_cast<std::size_t>(id); }
    void restart(Timer& t);
    // Runs the next event if one is due by `limit`; advances time to it.
    bool runNext(Time limit);
    void checkEnd();

    std::function<void(TimerId)> m_onTick;
    std::array<Timer, kTimerCount> m_timers{};
    std::multimap<std::pair<Time, std::uint64_t>, std::function<void()>> m_events;
    std::uint64_t m_sequence = 0;
    Time m_now = 0;
    int m_depth = 0;
    int m_deepest = 0;
    int m_running = 0; // events being handled right now
    bool m_endRequested = false;
    bool m_ended = false;
};

} // namespace mavu::test
