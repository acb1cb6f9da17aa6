// The timers of the exercise, each named once: the exercise makes them under these
// names, and the tests find them by the same.
#pragma once

#include "platform/model/timername.h"

namespace mavu::exercise::timer {

inline constexpr TimerName kStopWatch{"StopWatch"}; // a task's stop-watch, in tenths

} // namespace mavu::exercise::timer
