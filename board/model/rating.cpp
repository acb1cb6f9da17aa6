#include "board/model/rating.h"

#include <algorithm>
#include <cmath>

namespace mavu::board {
namespace {

// The score needed for each rating text, best first.
struct Band {
    std::int64_t from;
    std::string_view text;
};
constexpr Band kBands[] = {
    {220, " absolute Spitze"}, {190, "  ausgezeichnet!"}, {160, "     sehr gut!"},
    {140, "   wirklich gut!"}, {120, "   ziemlich gut"},  {100, "  schon ganz gut"},
    {80, "   befriedigend"},   {40, "   lerne..lerne"},
};
constexpr std::string_view kSlowestText = " dauert zu lange!";

// Halves go to the even neighbour.
std::int64_t roundHalfEven(double v) {
    return static_cast<std::int64_t>(std::nearbyint(v));
}

} // namespace

Score rate(const SectionInfo& section, const FinishedGame& game) {
    // A game faster than its credit counts as taking no time at all, so a faster
    // game never scores lower; nothing here wraps, however long the game.
    std::int64_t t = std::max<std::int64_t>(0, game.seconds - game.credit);
    // What makes a game harder takes time off: the clock ticking aloud, a heap to
    // sort. A writer game adds time, as a card may lie on any place of its writer.
    if (game.stopTime)
        t -= t / 27;
    if (game.mixing == Mixing::Stacked)
        t -= t / 10;
    if (game.cards == CardKind::Writer)
        t += t / 8;
    Score score;
    score.adjustedTime = t;
    score.penalty = roundHalfEven(section.weight * (3.0 * game.errors + 2.0 * game.helpCount));
    const std::int64_t withPenalty = t + score.penalty + 1;
    score.score =
        roundHalfEven(195.0 * game.laid * section.weight / static_cast<double>(withPenalty));
    score.text = ratingText(score.score);
    return score;
}

std::string_view ratingText(std::int64_t score) {
    for (const Band& b : kBands)
        if (score >= b.from)
            return b.text;
    return kSlowestText;
}

} // namespace mavu::board
