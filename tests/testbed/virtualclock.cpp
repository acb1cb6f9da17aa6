#include "tests/testbed/virtualclock.h"

#include <algorithm>
#include <limits>

namespace mavu::test {

void VirtualClock::setTickHandler(std::function<void(TimerId)> handler) {
    m_onTick = std::move(handler);
}

void VirtualClock::restart(Timer& t) {
    t.due = m_now + t.interval;
    t.order = ++m_sequence;
}

void VirtualClock::setInterval(TimerId id, int ms) {
    Timer& t = m_timers[index(id)];
    if (t.interval == ms)
        return;
    t.interval = ms;
    if (t.enabled)
        restart(t);
}

int VirtualClock::interval(TimerId id) const {
    return m_timers[index(id)].interval;
}

void VirtualClock::setEnabled(TimerId id, bool enabled) {
    Timer& t = m_timers[index(id)];
    if (t.enabled == enabled)
        return;
    t.enabled = enabled;
    if (enabled)
        restart(t);
}

bool VirtualClock::isEnabled(TimerId id) const {
    return m_timers[index(id)].enabled;
}

void VirtualClock::at(Time t, std::function<void()> event) {
    m_events.emplace(std::make_pair(std::max(t, m_now), ++m_sequence), std::move(event));
}

bool VirtualClock::runNext(Time limit) {
    // The earliest timer that may tick now.
    Timer* next = nullptr;
    std::size_t nextIndex = 0;
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer& t = m_timers[i];
        if (!t.enabled || t.interval <= 0 || t.inHandler)
            continue;
        if (!next || t.due < next->due || (t.due == next->due && t.order < next->order)) {
            next = &t;
            nextIndex = i;
        }
    }
    const Time timerDue = next ? next->due : std::numeric_limits<Time>::max();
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
        next->due += next->interval;
        if (next->due <= m_now)
            next->due = m_now + next->interval;
        ++next->ticks;
        next->inHandler = true;
        if (m_onTick)
            m_onTick(static_cast<TimerId>(nextIndex));
        m_timers[nextIndex].inHandler = false;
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
