// The timers of the reference windows, each named once: the book list makes them
// under these names, and the tests find them by the same.
#pragma once

#include "platform/model/timername.h"

namespace mavu::reference::timer {

inline constexpr TimerName kTicker{"Ticker"}; // the book list's walk down the list

} // namespace mavu::reference::timer
