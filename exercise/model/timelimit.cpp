/*
 * Maps each time limit to a duration in milliseconds, from which tenths and seconds are both
 * derived, and to an option text, which parsing searches in reverse so that the two directions
 * agree.
 */
#include "exercise/model/timelimit.h"

#include "platform/model/timings.h"

namespace mavu {

namespace {

int limitMs(TimeLimit limit) {
    switch (limit) {
    case TimeLimit::Seconds20:
        return timings::kTaskTimeLimitMs;
    case TimeLimit::Seconds40:
        return timings::kTaskTimeLimit40Ms;
    case TimeLimit::Seconds60:
        return timings::kTaskTimeLimit60Ms;
    case TimeLimit::Seconds200:
        return timings::kTaskTimeLimit200Ms;
    case TimeLimit::None:
        break;
    }
    // Zero survives both divisions below, so no limit reads as 0 in either unit.
    return 0;
}

} // namespace

int limitTenths(TimeLimit limit) {
    return limitMs(limit) / 100;
}

int limitSeconds(TimeLimit limit) {
    return limitMs(limit) / 1000;
}

std::string_view optionValue(TimeLimit limit) {
    switch (limit) {
    case TimeLimit::Seconds20:
        return "20";
    case TimeLimit::Seconds40:
        return "40";
    case TimeLimit::Seconds60:
        return "60";
    case TimeLimit::Seconds200:
        return "200";
    case TimeLimit::None:
        break;
    }
    return "off";
}

// Compares the whole text exactly: "020" gives nullopt, while "off" gives TimeLimit::None, a found
// limit.
std::optional<TimeLimit> timeLimitFromOption(std::string_view value) {
    for (TimeLimit limit : kTimeLimits)
        if (value == optionValue(limit))
            return limit;
    return std::nullopt;
}

} // namespace mavu
