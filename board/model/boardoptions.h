// The option controls below the boards, which both boards share: what they show,
// each board's own choices kept beside, and the controls put in step with the board
// in view.
#pragma once

#include "board/model/geometry.h"
#include "board/model/sectionstate.h"
#include "platform/model/platform.h"

namespace mavu::board {

// The shared option controls as the user left them; the game reads them, as it
// reads the buttons themselves, at the moment it needs them.
struct OptionControls {
    Mixing mixing = Mixing::SideBySide;           // RadioButton_Mi1, RadioButton_Mi2
    bool stopTime = false;                        // CheckBox_stoppen "Zeit stoppen"
    bool rating = true;                           // CheckBox_bewerten "mit Bewertung"
    CheckMode checkMode = CheckMode::Immediately; // RadioButton_SofortCheck, RadioButton_EndeCheck
};

class BoardOptions {
public:
    explicit BoardOptions(Screen& screen) : m_screen(screen) {}

    // Start-up: the controls' first choices, stored for both boards.
    void reset(SectionState& hebrew, SectionState& greek);

    // A choice on the controls for `board`, the board in view. A running game keeps
    // the choices it was started with, but for the check mode, which acts on its
    // next drop.
    void chooseMixing(SectionState& board, Mixing mixing);
    void chooseStopTime(SectionState& board, bool checked);
    // "mit Bewertung" brings "Zeit stoppen" with it: a rated game is timed.
    void chooseRating(SectionState& board, const SectionInfo& section, bool checked);
    void chooseCheckMode(SectionState& board, CheckMode mode);

    // Puts the choices stored for `board` back on the controls, each change as the
    // user's own click would make it; a running game keeps mixing and clock locked.
    void showChoicesOf(SectionState& board, const SectionInfo& section);
    // The mixing and "Zeit stoppen" can be changed again, as on every page but the
    // board of a running game.
    void unlockMixingAndClock();
    // All four options, locked while a game runs.
    void setEnabled(bool enabled);

    const OptionControls& shown() const { return m_shown; }

private:
    void setMixingAndClockEnabled(bool enabled);

    Screen& m_screen;
    OptionControls m_shown;
};

} // namespace mavu::board
