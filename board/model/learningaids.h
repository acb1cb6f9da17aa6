// The learning aids of the boards: the place tooltips and their counting as help
// uses, and the clicks that show or hide the boards' pictures.
#pragma once

#include "board/model/boardgame.h"
#include "catalogue/model/catalogue.h"
#include "platform/model/platform.h"

#include <array>
#include <memory>
#include <string_view>

namespace mavu {

class LearningAids {
public:
    LearningAids(Platform platform, BoardGame& game);
    // Its timer calls back into it: it stays where it was made.
    LearningAids(const LearningAids&) = delete;
    LearningAids& operator=(const LearningAids&) = delete;

    // Start-up: every place tooltip off, nothing counted, no rest under way, the
    // deal-area pictures as the day of the month has them.
    void start(bool dealPicturesShown);

    // Every press of "Start Bücher" that the game accepts.
    void resetHints();
    void placeHovered(int place);
    void placeLeft();
    void hintRestTick();
    void setHintsAllowed(bool ticked);

    // The board pictures, frames and panels.
    void hebrewPlacesPictureClicked() { toggle({kHebrewPlaces}); }
    void hebrewDealPictureClicked() { toggle({kHebrewDeal}); }
    void hebrewSurroundClicked() { toggle({kHebrewDeal}); }
    void hebrewFrameClicked() { toggle({kHebrewPlaces, kHebrewDeal}); }
    void greekPlacesPictureClicked() { toggle({kGreekPlaces}); }
    void greekDealPictureClicked() { toggle({kGreekDeal}); }
    void greekSurroundClicked() { toggle({kGreekDeal}); }
    void greekFrameClicked() { toggle({kGreekPlaces, kGreekDeal}); }

    int lastHintPlace() const { return m_lastHintPlace; }
    bool toolTipOn(int place) const { return m_toolTipOn[static_cast<std::size_t>(place)]; }

private:
    // The pictures under each board's places and under its deal area.
    enum Picture { kHebrewPlaces, kHebrewDeal, kGreekPlaces, kGreekDeal, kPictureCount };

    void toggle(std::initializer_list<Picture> pictures);
    void recolourGreekBoard();
    void setToolTip(int place, bool on);
    void allToolTipsOff();

    Platform m_platform;
    BoardGame& m_game;
    std::unique_ptr<Timer> m_hintRest;
    PerBook<bool> m_hintCounted{}; // HintCounted, by place
    PerBook<bool> m_toolTipOn{};
    int m_lastHintPlace = 0;   // LastHintPlace
    bool m_hintAllowed = true; // "Hint on"
    std::array<bool, kPictureCount> m_shown{true, true, true, true};
};

} // namespace mavu
