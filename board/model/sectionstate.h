// The game state of one board. The Hebrew board and the Greek board each have one.
#pragma once

#include <cstdint>

namespace mavu {

struct SectionState {
    bool Running = false;         // a game runs on this board
    std::int32_t Laid = 0;        // cards of the current game on the place half
    std::int32_t Errors = 0;      // errors of the current game
    std::int32_t HelpCount = 0;   // help uses in the current game
    std::uint16_t Seconds = 0;    // seconds part of the game clock, 0..59
    std::uint16_t Minutes = 0;    // minutes of the game clock
    bool StopTime = false;        // "Zeit stoppen"
    bool Rating = true;           // "mit Bewertung"
    bool Stacked = false;         // "Übereinander legen"
    bool SideBySide = true;       // "Nebeneinander legen"
    bool ImmediateCheck = true;   // "Sofort prüfen" (false: "Am Ende Prüfen")
    std::uint8_t BonusPoints = 0; // the board's bonus pool ("Startbonus")
};

inline constexpr std::uint8_t kHebrewStartBonus = 80;
inline constexpr std::uint8_t kGreekStartBonus = 50;

} // namespace mavu
