// The score and rating of a finished game: arithmetic on what the game counted and
// the options it was played with, nothing else.
#pragma once

#include "board/model/geometry.h"
#include "board/model/sectionstate.h"
#include "platform/model/platform.h"

#include <cstdint>
#include <string_view>

namespace mavu::board {

// What a finished game brings to its rating.
struct FinishedGame {
    std::int64_t seconds = 0; // on the game clock
    std::int64_t credit = 0;  // taken from the board's bonus pool for this game
    int errors = 0;
    int helpCount = 0;
    int laid = 0;
    bool stopTime = false; // "Zeit stoppen": the time was heard and shown
    Mixing mixing = Mixing::SideBySide;
    CardKind cards = CardKind::Book; // a book game or a writer game
};

struct Score {
    std::int64_t adjustedTime = 0; // the time after the credit and the options
    std::int64_t penalty = 0;      // for the errors and the help uses
    std::int64_t score = 0;
    std::string_view text; // the rating, blanks included, as its panel shows it
};

Score rate(const SectionInfo& section, const FinishedGame& game);

// The rating text of a score, from " absolute Spitze" down to " dauert zu lange!".
std::string_view ratingText(std::int64_t score);

} // namespace mavu::board
