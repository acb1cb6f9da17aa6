// The cards of the boards as the game asks the screen to show them: each book has a
// book card and a writer card, named by book and kind.
#pragma once

#include "board/model/geometry.h"
#include "board/model/sectionstate.h"

#include <string>
#include <vector>

namespace mavu {

namespace board::control {
// The card of a book of either kind: "Image_07", "I_Schreiber_07".
constexpr ControlId card(int book, CardKind kind) {
    return kind == CardKind::Book ? bookCard(book) : writerCard(book);
}
} // namespace board::control

class CardScreen {
public:
    virtual ~CardScreen() = default;

    virtual void setCardVisible(int book, CardKind kind, bool visible) = 0;
    virtual void setCardMovable(int book, CardKind kind, bool movable) = 0;
    // The cards of one kind from firstBook to lastBook that a running game plays,
    // from the end of its deal to the end of the game: while in play they take the
    // keyboard focus one after another, in the order they lie in. A movable card
    // out of play still takes the pointer's presses; the keyboard passes it by.
    virtual void setCardsInPlay(int firstBook, int lastBook, CardKind kind, bool inPlay) = 0;
    // Puts the card's top-left corner there, in board pixels.
    virtual void moveCard(int book, CardKind kind, int left, int top) = 0;
    virtual void raiseCard(int book, CardKind kind) = 0;

    // Where a held card may be put with the place cursor (by the keys or by a click):
    // the places of its board in order, three to a row, the one the cursor starts on,
    // and the card's dealt position in the deal area. With them what a screen reader
    // says as the card is picked up and as the cursor comes to each place and to the
    // deal area.
    struct HoldTargets {
        std::vector<board::Point> places;
        int start = 0;
        board::Point dealArea;
        std::string pickedUp;
        std::vector<std::string> placeNames;
        std::string dealAreaName;
    };
    // The game holds the pressed card until it lets go of it (letGoCard). Meanwhile
    // the user moves it: with the pointer while the button that pressed it stays
    // down and has moved it, else with a place cursor over `targets`, moved by the
    // keys or by a click. Nothing waits: the window layer answers with the game's
    // drop or put back when the user lets go.
    virtual void holdCard(int book, CardKind kind, const HoldTargets& targets) = 0;
    // The game no longer holds the card (dropped, put back or taken out of the
    // hand): it stops following the pointer or the cursor and stays where it is.
    virtual void letGoCard(int book, CardKind kind) = 0;
};

} // namespace mavu
