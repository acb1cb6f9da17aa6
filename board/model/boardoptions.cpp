/*
 * Keeps two records of the option choices in step: what the shared controls show and what each
 * board has stored. A choice goes into the shown record first and into the board's only while no
 * game runs there, except the check mode, which is stored at once. The clock and the rating panel
 * follow the board's stored value rather than the click. A change of board replays the stored
 * values that differ through the same choose methods.
 */
#include "board/model/boardoptions.h"

#include "board/model/boardcontrols.h"

namespace mavu::board {

void BoardOptions::reset(SectionState& hebrew, SectionState& greek) {
    m_shown = OptionControls{};
    m_screen.setChecked(control::kMixStacked, false);
    m_screen.setChecked(control::kMixSideBySide, true);
    m_screen.setChecked(control::kCheckImmediately, true);
    // Stored directly, since chooseRating would switch the clock on for a rated board.
    for (SectionState* s : {&hebrew, &greek}) {
        s->mixing = m_shown.mixing;
        s->checkMode = m_shown.checkMode;
        s->stopTime = false;
        s->rating = true;
    }
}

void BoardOptions::chooseMixing(SectionState& board, Mixing mixing) {
    m_shown.mixing = mixing;
    if (!board.running)
        board.mixing = mixing;
}

void BoardOptions::chooseStopTime(SectionState& board, bool checked) {
    m_shown.stopTime = checked;
    if (!board.running)
        board.stopTime = checked;
    // Reads the stored value: unchecking during a timed game sets the shown choice to false, yet
    // the clock stays visible.
    m_screen.setVisible(control::kClock, board.stopTime);
}

void BoardOptions::chooseRating(SectionState& board, const SectionInfo& section, bool checked) {
    m_shown.rating = checked;
    if (!board.running)
        board.rating = checked;
    if (board.rating) {
        m_screen.setCaption(section.ratingPanel, "");
        // One-way coupling: turning the rating off leaves the stop time as it is.
        if (!board.stopTime) {
            m_screen.setChecked(control::kStopTime, true);
            chooseStopTime(board, true);
        }
    } else {
        m_screen.setVisible(section.ratingPanel, false);
    }
}

void BoardOptions::chooseCheckMode(SectionState& board, CheckMode mode) {
    m_shown.checkMode = mode;
    board.checkMode = mode;
}

void BoardOptions::showChoicesOf(SectionState& board, const SectionInfo& section) {
    // In this order; the handlers store nothing new, as they store into this same board.
    if (m_shown.mixing != board.mixing) {
        const Mixing mixing = board.mixing;
        m_screen.setChecked(
            mixing == Mixing::Stacked ? control::kMixStacked : control::kMixSideBySide, true);
        chooseMixing(board, mixing);
    }
    if (m_shown.checkMode != board.checkMode) {
        const CheckMode mode = board.checkMode;
        m_screen.setChecked(mode == CheckMode::Immediately ? control::kCheckImmediately
                                                           : control::kCheckAtEnd,
                            true);
        chooseCheckMode(board, mode);
    }
    // With equal values this step is skipped and leaves the clock's visibility alone.
    if (m_shown.stopTime != board.stopTime) {
        const bool stopTime = board.stopTime;
        m_screen.setChecked(control::kStopTime, stopTime);
        chooseStopTime(board, stopTime);
    }
    if (m_shown.rating != board.rating) {
        const bool rating = board.rating;
        m_screen.setChecked(control::kRating, rating);
        chooseRating(board, section, rating);
    }
    // Only ever locks; releasing the controls is left to unlockMixingAndClock or setEnabled.
    if (board.running)
        setMixingAndClockEnabled(false);
}

void BoardOptions::unlockMixingAndClock() {
    setMixingAndClockEnabled(true);
}

// Leaves the check mode buttons alone, as that choice is stored even during a game.
void BoardOptions::setEnabled(bool enabled) {
    setMixingAndClockEnabled(enabled);
    m_screen.setEnabled(control::kRating, enabled);
}

void BoardOptions::setMixingAndClockEnabled(bool enabled) {
    for (ControlId option : {control::kMixStacked, control::kMixSideBySide, control::kStopTime})
        m_screen.setEnabled(option, enabled);
}

} // namespace mavu::board
