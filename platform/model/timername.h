// A timer of the program, as the model names it.
//
// Each subsystem names the timers it makes once, in a table beside its model, as it
// names its controls. The tests find a timer by the same constant, and on Qt it is
// the timer's object name, for debugging; a bare string is no timer's name.
#pragma once

#include <string_view>

namespace mavu {

class TimerName {
public:
    // Only a table names a timer, by a literal. Unlike a control's, a timer's name is
    // never built from parts, so it keeps the literal itself.
    consteval explicit TimerName(const char* name) : m_name(name) {}

    constexpr std::string_view text() const { return m_name; }

    friend constexpr bool operator==(TimerName a, TimerName b) { return a.m_name == b.m_name; }

private:
    std::string_view m_name;
};

} // namespace mavu
