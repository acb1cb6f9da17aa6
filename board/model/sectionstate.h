// The game state of one board. The Hebrew board and the Greek board each have one.
#pragma once

#include <cstdint>

namespace mavu {

// How a deal lays the cards: heaped at random ("Übereinander legen") or in
// columns ("Nebeneinander legen").
enum class Mixing { Stacked, SideBySide };
// When a laid card is judged: at once ("Sofort prüfen") or when the game ends
// ("Am Ende Prüfen").
enum class CheckMode { Immediately, AtEnd };

struct SectionState {
    bool running = false;       // a game runs on this board
    std::int32_t laid = 0;      // cards of the current game on the place half
    std::int32_t errors = 0;    // errors of the current game
    std::int32_t helpCount = 0; // help uses in the current game
    std::uint16_t seconds = 0;  // seconds part of the game clock, 0..59
    std::uint16_t minutes = 0;  // minutes of the game clock
    bool stopTime = false;      // "Zeit stoppen"
    bool rating = true;         // "mit Bewertung"
    Mixing mixing = Mixing::SideBySide;
    CheckMode checkMode = CheckMode::Immediately;
    std::uint8_t bonusPoints = 0; // the board's bonus pool ("Startbonus")
};

inline constexpr std::uint8_t kHebrewStartBonus = 80;
inline constexpr std::uint8_t kGreekStartBonus = 50;

} // namespace mavu
