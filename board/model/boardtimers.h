// The timers of the two boards, each named once: the game and the learning aids
// make them under these names, and the tests find them by the same.
#pragma once

#include "platform/model/timername.h"

namespace mavu::board::timer {

inline constexpr TimerName kHebrewClock{"HebrewClock"}; // the Hebrew board's game clock
inline constexpr TimerName kGreekClock{"GreekClock"};   // the Greek board's game clock
inline constexpr TimerName kBlink{"Blink"};             // the blink of wrongly laid book cards
inline constexpr TimerName kHintRest{"HintRest"};       // one-shot: the pointer rests on a place

} // namespace mavu::board::timer
