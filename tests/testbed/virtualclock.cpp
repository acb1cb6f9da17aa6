#include "tests/testbed/virtualclock.h"

#include <algorithm>
#include <limits>
#include <string>

namespace mavu::test {

std::unique_ptr<Timer> VirtualClock::makeTimer(TimerName name, std::function<void()> tick) {
    // A test that finds a timer by its name must find the one it means.
    if (std::any_of(m_timers.begin(), m_timers.end(),
                    [name](const Countdown* t) { return t->m_name == name; }))
        throw std::logic_error("a second timer named " + std::string(name.text()));
    return std::make_unique<Countdown>(*this, name, std::move(tick));
}

const VirtualClock::Countdown& VirtualClock::find(TimerName name) const {
    for (const Countdown* t : m_timers)
        if (t->m_name == name)
            return *t;
    throw std::out_of_range("no timer named " + std::string(name.text()));
}

VirtualClock::Countdown::Countdown(VirtualClock& clock, TimerName name, std::function<void()> tick)
    : m_clock(clock), m_name(name), m_tick(std::move(tick)) {
    m_clock.m_timers.push_back(this);
}

VirtualClock::Countdown::~Countdown() {
    std::erase(m_clock.m_timers, this);
}

void VirtualClock::restart(Countdown& t) {
    t.m_due = m_now + t.m_interval;
    t.m_order = ++m_sequence;
}

void VirtualClock::Countdown::setInterval(int ms) {
    if (m_interval == ms)
        return;
    m_interval = ms;
    if (m_enabled)
        m_clock.restart(*this);
}

void VirtualClock::Countdown::setEnabled(bool enabled) {
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_clock.restart(*this);
}

void VirtualClock::at(Time t, std::function<void()> event) {
    m_events.emplace(std::make_pair(std::max(t, m_now), ++m_sequence), std::move(event));
}

bool VirtualClock::runNext(Time limit) {
    // The earliest timer that may tick now.
    Countdown* next = nullptr;
    for (Countdown* t : m_timers) {
        if (!t->m_enabled || t->m_interval <= 0 || t->m_inHandler)
            continue;
        if (!next || t->m_due < next->m_due ||
            (t->m_due == next->m_due && t->m_order < next->m_order))
            next = t;
    }
    const Time timerDue = next ? next->m_due : std::numeric_limits<Time>::max();
    const Time eventDue =
        m_events.empty() ? std::numeric_limits<Time>::max() : m_events.begin()->first.first;
    if (std::min(timerDue, eventDue) > limit)
        return false;

    ++m_running;
    if (eventDue <= timerDue) {
        auto it = m_events.begin();
        m_now = std::max(m_now, eventDue);
        auto event = std::move(it->second);
        m_events.erase(it);
        event();
    } else {
        m_now = std::max(m_now, timerDue);
        // The next tick is one interval on; a tick that is late does not pile up.
        next->m_due += next->m_interval;
        if (next->m_due <= m_now)
            next->m_due = m_now + next->m_interval;
        ++next->m_ticks;
        next->m_inHandler = true;
        // A tick may let its own timer go: it runs from a copy, and the timer is
        // touched afterwards only while it is still on the list.
        const std::function<void()> tick = next->m_tick;
        tick();
        if (std::find(m_timers.begin(), m_timers.end(), next) != m_timers.end())
            next->m_inHandler = false;
    }
    --m_running;
    return true;
}

void VirtualClock::processEventsUntil(const std::function<bool()>& done) {
    ++m_depth;
    m_deepest = std::max(m_deepest, m_depth);
    while (!done()) {
        if (!runNext(std::numeric_limits<Time>::max())) {
            --m_depth;
            throw Stalled("a wait that no timer and no event can end");
        }
    }
    --m_depth;
}

void VirtualClock::runUntil(Time t) {
    while (!m_ended && runNext(t))
        checkEnd();
    m_now = std::max(m_now, t);
    checkEnd();
}

void VirtualClock::requestEnd() {
    m_endRequested = true;
}

void VirtualClock::checkEnd() {
    // The program ends only between handlers, never inside a pause.
    if (m_endRequested && m_depth == 0 && m_running == 0)
        m_ended = true;
}

} // namespace mavu::test
