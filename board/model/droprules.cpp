#include "board/model/droprules.h"

namespace mavu::board {

Landed land(const SectionInfo& section, const PerBook<bool>& placeTaken, const Drop& drop) {
    const auto [x, y] = drop.at;
    const Cell cell = findPlace(x, y);
    Landed landed;
    if (cell.column != 0 && cell.row != 0 && cell.row <= section.rows) {
        landed.place = placeOf(section, cell.column, cell.row);
        landed.landing = placeTaken[static_cast<std::size_t>(landed.place)] ? Landing::PlaceTaken
                                                                            : Landing::OnPlace;
    } else if (cell.column != 0 && cell.row > section.rows + 1) {
        // Rows 11 to 13 of the Greek board lie below its drop limit.
        landed.landing = Landing::OffLimits;
    } else if (x >= kDealAreaLeft) {
        // (The Greek board's row 10, which has no places, comes here and below too:
        // a drop there counts as one where no place was found.)
        landed.landing = Landing::DealArea;
    } else {
        landed.landing = y <= section.dropLimit ? Landing::Loose : Landing::OffLimits;
    }

    const bool cameFromDealArea = drop.from.x >= kDealAreaLeft;
    switch (landed.landing) {
    case Landing::PlaceTaken:
    case Landing::OffLimits:
        landed.at = drop.from;
        break;
    case Landing::OnPlace:
        landed.at = {kGrid.columnLeft[cell.column], kGrid.rowTop[cell.row]};
        landed.laidChange = cameFromDealArea ? 1 : 0;
        break;
    case Landing::Loose:
        landed.at = drop.at;
        landed.laidChange = cameFromDealArea ? 1 : 0;
        break;
    case Landing::DealArea:
        // A heap takes the card where it falls; columns take it back to its spot.
        landed.at = drop.mixing == Mixing::Stacked ? drop.at : drop.dealtAt;
        landed.laidChange = cameFromDealArea ? 0 : -1;
        break;
    }
    landed.judged = landed.at.x < kJudgedLeftLimit && landed.at.y < section.dropLimit;
    return landed;
}

bool liesRight(int book, int place, CardKind game) {
    return book == place || (game == CardKind::Writer && sameWriter(place, book));
}

int errorsAtEnd(const SectionInfo& section, const PerBook<CardState>& cards, CardKind game) {
    int errors = 0;
    for (int n = section.first; n <= section.last; ++n) {
        const CardState& card = cards[static_cast<std::size_t>(n)];
        if (game == CardKind::Writer) {
            // A writer game is judged by its writer cards: each on its own place or on
            // a place of its writer group. (Its book cards lie fixed on their places.)
            if (!liesRight(n, card.place, game))
                ++errors;
        } else {
            // A book card counts by where it lies, whatever place it was given.
            const Cell home = cellOfPlace(n);
            if (card.left != kGrid.columnLeft[home.column] || card.top != kGrid.rowTop[home.row])
                ++errors;
        }
    }
    return errors;
}

} // namespace mavu::board
