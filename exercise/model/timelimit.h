// How long an exercise task may take before its book is filled in and counted as
// an error: the 20 seconds the exercise was made for, longer ones for a slower pace,
// or no limit at all, when a task waits for its answer.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace mavu {

enum class TimeLimit { Seconds20, Seconds40, Seconds60, Seconds200, None };

inline constexpr TimeLimit kDefaultTimeLimit = TimeLimit::Seconds20;
// In the order they are offered.
inline constexpr std::array<TimeLimit, 5> kTimeLimits = {TimeLimit::Seconds20, TimeLimit::Seconds40,
                                                         TimeLimit::Seconds60,
                                                         TimeLimit::Seconds200, TimeLimit::None};

// In tenths of a second, as the stop-watch counts; 0 for no limit.
int limitTenths(TimeLimit limit);
// In whole seconds; 0 for no limit.
int limitSeconds(TimeLimit limit);

// The value the start option takes for it: the seconds, or "off" for no limit.
std::string_view optionValue(TimeLimit limit);
// The limit a start option's value names; none for any other text.
std::optional<TimeLimit> timeLimitFromOption(std::string_view value);

} // namespace mavu
