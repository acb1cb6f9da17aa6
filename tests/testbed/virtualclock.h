// An event loop on virtual time. Timers tick at their virtual times, paced pauses
// nest exactly as on the real loop, and a test schedules user events (a press, a
// click) at a virtual time; whole games replay in no real time, deterministically.
#pragma once

#include "platform/model/platform.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace mavu::test {

class VirtualClock : public EventLoop {
public:
    using Time = std::int64_t; // milliseconds since the start

    Time now() const { return m_now; }

    // EventLoop
    std::unique_ptr<Timer> makeTimer(TimerName name, std::function<void()> tick) override;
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
    // A timer alive on this clock, found by its name: how often it ticked so far, and
    // its state. No timer of that name is the test's own fault, and throws.
    int ticks(TimerName name) const { return find(name).m_ticks; }
    bool isEnabled(TimerName name) const { return find(name).isEnabled(); }
    int interval(TimerName name) const { return find(name).interval(); }

    // A wait that nothing can ever end.
    struct Stalled : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

private:
    // A timer of this clock; it leaves the clock's list as it goes, so that the clock
    // never calls a timer that is gone.
    struct Countdown : Timer {
        Countdown(VirtualClock& clock, TimerName name, std::function<void()> tick);
        ~Countdown() override;
        void setInterval(int ms) override;
        int interval() const override { return m_interval; }
        void setEnabled(bool enabled) override;
        bool isEnabled() const override { return m_enabled; }

        VirtualClock& m_clock;
        TimerName m_name;
        std::function<void()> m_tick;
        int m_interval = 0;
        bool m_enabled = false;
        Time m_due = 0;
        bool m_inHandler = false;  // a timer does not tick again inside its own handler
        std::uint64_t m_order = 0; // when its countdown started, to order equal due times
        int m_ticks = 0;
    };
    const Countdown& find(TimerName name) const;
    void restart(Countdown& t);
    // Runs the next event if one is due by `limit`; advances time to it.
    bool runNext(Time limit);
    void checkEnd();

    std::vector<Countdown*> m_timers; // every timer alive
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
