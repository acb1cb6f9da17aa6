// Every duration of the program in one place, in milliseconds.
#pragma once

namespace mavu::timings {

// Timer intervals.
inline constexpr int kGameClockMs = 1000;       // the Hebrew and the Greek game clock
inline constexpr int kBlinkMs = 180;            // the blink
inline constexpr int kHintRestMs = 1100;        // the hint rest, one-shot
inline constexpr int kStopWatchMs = 100;        // the exercise's stop-watch
inline constexpr int kPauseTimerStartMs = 1000; // the paced pause's timer before the first pause
inline constexpr int kListTickerMs = 1500;      // the book list's ticker

// Paced pauses of the deal.
inline constexpr int kStackedDealPauseMs = 21;
inline constexpr int kSideBySideDealPauseMs = 39;
inline constexpr int kDealDonePauseMs = 469;
// Paced pause after the audible clock tick.
inline constexpr int kClockTickPauseMs = 69;
// Paced pauses of the immediate check.
inline constexpr int kPraisePauseMs = 289;
inline constexpr int kWarningPauseMs = 169;
// Paced pauses of the fanfare at the end of a game.
inline constexpr int kFanfareFirstPauseMs = 395;
inline constexpr int kFanfareSecondPauseMs = 775;
// Paced pauses of the exercise.
inline constexpr int kWrongOfferPauseMs = 795;
inline constexpr int kTaskSolvedPauseMs = 1400;
inline constexpr int kPausePerAverageTenthMs = 18;
inline constexpr int kBlockEndPauseMs = 1400;
// Time limit of one exercise task, and the longer ones the player may choose instead.
inline constexpr int kTaskTimeLimitMs = 20000;
inline constexpr int kTaskTimeLimit40Ms = 40000;
inline constexpr int kTaskTimeLimit60Ms = 60000;
inline constexpr int kTaskTimeLimit200Ms = 200000;

// From the end of the first frame to the work that waits for it: the sound device and
// the hidden windows. Long enough for what the frame itself left to do (a repaint
// asked for while painting) to come first; short, since the start-up sound waits.
inline constexpr int kAfterFirstFrameMs = 10;

} // namespace mavu::timings
