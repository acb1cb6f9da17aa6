// The game state of the boards: of each board, and of each book's cards.
#pragma once

#include <cstdint>

namespace mavu {

// How a deal lays the cards: heaped at random ("Übereinander legen") or in
// columns ("Nebeneinander legen").
enum class Mixing { Stacked, SideBySide };
// When a laid card is judged: at once ("Sofort prüfen") or when the game ends
// ("Am Ende Prüfen").
enum class CheckMode { Immediately, AtEnd };

// Each book has a card of each kind: its name and its writer's.
enum class CardKind { Book, Writer };

// The game state of one board. The Hebrew board and the Greek board each have one.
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

// Book card and writer card of a book share one record.
struct CardState {
    std::int32_t homeLeft = 0; // where the last deal put the card
    std::int32_t homeTop = 0;
    std::int32_t left = 0; // where it lies now; negative after a drop off the board
    std::int32_t top = 0;
    std::int32_t place = 0;      // the place it lies on, 0 for none
    std::uint8_t blinkCard = 0;  // the book card that blinks while this one is wrong
    std::uint8_t blinkCount = 0; // blink ticks, 0..9 between ticks
    bool correct = true;         // false: judged wrong by the immediate check
};

inline constexpr std::uint8_t kHebrewStartBonus = 80;
inline constexpr std::uint8_t kGreekStartBonus = 50;

} // namespace mavu
