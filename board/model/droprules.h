// The rules of a drop: where a card let go on a board comes to lie, how the count of
// laid cards follows, and whether it lies right. Pure: they read the board and
// change nothing.
#pragma once

#include "board/model/geometry.h"
#include "board/model/sectionstate.h"
#include "catalogue/model/catalogue.h"
#include "platform/model/platform.h"

namespace mavu::board {

// Where a card let go comes to lie.
enum class Landing {
    OnPlace,    // snapped onto a free place
    PlaceTaken, // over a place that another card holds: back where it was
    OffLimits,  // below the places, or on the Greek board's rows that have none: back
    Loose,      // on the place half, on no place, where it was let go
    DealArea,   // back into the deal area
};

// A card let go, and where it lay before.
struct Drop {
    board::Point at;      // its top-left corner as it was let go, in board pixels
    board::Point from;    // where it lay when it was taken up
    board::Point dealtAt; // where the deal put it
    Mixing mixing = Mixing::SideBySide;
};

struct Landed {
    Landing landing = Landing::OffLimits;
    int place = 0;       // the place laid on, or the taken one; 0 for none
    board::Point at;     // where the card lies now
    int laidChange = 0;  // -1, 0 or +1 to the board's count of laid cards
    bool judged = false; // lies where the immediate check judges it
};

Landed land(const SectionInfo& section, const PerBook<bool>& placeTaken, const Drop& drop);

// Whether a card of `book` lies right on `place`: its own place, or in a writer game
// any place of its writer group.
bool liesRight(int book, int place, CardKind game);

// The errors a game checked at its end counts: a book card off its own place, a
// writer card on no place of its writer.
int errorsAtEnd(const SectionInfo& section, const PerBook<CardState>& cards, CardKind game);

} // namespace mavu::board
