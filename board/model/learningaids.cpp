/*
 * Tracks which place tooltips are enabled, counts hints as help uses and flips the board pictures.
 * Hovering a place label enables its tooltip and starts one shared timer; leaving the label stops
 * it. If the timer fires first, the tick raises the help count of the running boards, once per
 * place until the counted marks are cleared. Picture clicks go through toggle(), which keeps its
 * own shown flags and recolours the Greek text to suit its background.
 */
#include "board/model/learningaids.h"

#include "board/model/boardcontrols.h"
#include "board/model/boardtimers.h"
#include "catalogue/model/catalogue.h"
#include "platform/model/colours.h"
#include "platform/model/timings.h"

#include <string>

namespace mavu {
namespace {

namespace control = board::control;

// Indexed by the Picture enum, so the order here must match it.
constexpr ControlId kPictures[] = {control::kHebrewPlacesPicture, control::kHebrewDealPicture,
                                   control::kGreekPlacesPicture, control::kGreekDealPicture};

// The quotation and the Greek place numbers, readable on the galaxy or without it.
using namespace colour;

} // namespace

LearningAids::LearningAids(Platform platform, BoardGame& game)
    : m_platform(platform), m_game(game),
      m_hintRest(platform.loop.makeTimer(board::timer::kHintRest, [this] { hintRestTick(); })) {
    // As the window was laid out: running until the start-up stops it.
    m_hintRest->setInterval(timings::kHintRestMs);
    m_hintRest->setEnabled(true);
}

void LearningAids::start(bool dealPicturesShown) {
    resetHints();
    m_shown[kHebrewDeal] = m_shown[kGreekDeal] = dealPicturesShown;
}

void LearningAids::setToolTip(int place, bool on) {
    m_toolTipOn[static_cast<std::size_t>(place)] = on;
    m_platform.screen.setToolTipEnabled(control::placeLabel(place), on);
}

void LearningAids::allToolTipsOff() {
    for (int p = 1; p <= kBookCount; ++p)
        setToolTip(p, false);
}

void LearningAids::resetHints() {
    allToolTipsOff();
    m_hintCounted.fill(false);
    m_lastHintPlace = 0;
    // With the last place back at 0, the next hover on any label, even the one just left, restarts
    // the rest.
    m_hintRest->setEnabled(false);
}

void LearningAids::placeHovered(int place) {
    if (place < 1 || place > kBookCount)
        return;
    // Hover signals repeat with every pointer move, so only a change of place restarts the timer;
    // otherwise small movements would keep putting off the count.
    if (place != m_lastHintPlace) {
        m_lastHintPlace = place;
        // Started afresh: the rest counts from coming onto this label.
        m_hintRest->setEnabled(false);
        m_hintRest->setEnabled(true);
    }
    if (m_hintAllowed && !m_toolTipOn[static_cast<std::size_t>(place)])
        setToolTip(place, true);
}

void LearningAids::placeLeft() {
    m_hintRest->setEnabled(false);
}

void LearningAids::hintRestTick() {
    m_hintRest->setEnabled(false); // it fires once per start
    const int place = m_lastHintPlace;
    // Place 0 means no hover since the last reset.
    if (m_hintAllowed && place >= 1 && place <= kBookCount &&
        !m_hintCounted[static_cast<std::size_t>(place)]) {
        for (int board : {board::kHebrew.page, board::kGreek.page}) {
            SectionState& s = m_game.state(board);
            if (s.running)
                ++s.helpCount;
        }
        // Marked even if no board was running.
        m_hintCounted[static_cast<std::size_t>(place)] = true;
    }
    m_game.showActiveBoard();
}

void LearningAids::setHintsAllowed(bool ticked) {
    m_hintAllowed = ticked;
    if (!ticked) {
        // Unticking also forgets the counted places, so after ticking again the same place can
        // count once more.
        allToolTipsOff();
        m_hintCounted.fill(false);
    }
}

void LearningAids::toggle(std::initializer_list<Picture> pictures) {
    bool greek = false;
    for (Picture p : pictures) {
        // Each picture flips on its own: a frame click with places shown and deal hidden leaves
        // places hidden and deal shown.
        bool& shown = m_shown[static_cast<std::size_t>(p)];
        shown = !shown;
        m_platform.screen.setVisible(kPictures[p], shown);
        greek = greek || p == kGreekPlaces || p == kGreekDeal;
    }
    if (greek)
        recolourGreekBoard();
}

void LearningAids::recolourGreekBoard() {
    Screen& screen = m_platform.screen;
    // Reads the flag after toggle() has flipped it; the deal picture has no say in these colours.
    const bool galaxy = m_shown[kGreekPlaces];
    for (ControlId line : control::kGreekQuotationLines)
        screen.setTextColour(line, galaxy ? kCream : kNavy);
    screen.setTextColour(control::kGreekQuotationLastLine, galaxy ? kWhite : kBlue);
    for (int p = board::kGreek.first; p <= board::kGreek.last; ++p)
        screen.setTextColour(control::placeLabel(p), galaxy ? kSilver : kNavy);
}

} // namespace mavu
