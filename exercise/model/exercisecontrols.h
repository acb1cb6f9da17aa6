// The controls of the exercise tab and its strip that the exercise drives, each
// named once. The window builds them under these ids.
#pragma once

#include "platform/model/controlid.h"

#include <vector>

namespace mavu::exercise::control {

inline constexpr ControlId kStartButton{"Button_Uebung1"}; // "Start Übung" / "Stop"
// The panel with the seven offers; enabled while a task waits for its answer.
inline constexpr ControlId kOffers{"Panel_Uebung_Oben2"};
// The ends of the run row, which show that the run goes on to the left and to the right.
inline constexpr ControlId kRunLeftEnd{"Panel_Obenlinks"};
inline constexpr ControlId kRunRightEnd{"Panel_Obenrechts"};
// The notice over the run after a wrong answer or a timeout.
inline constexpr ControlId kWrongNotice{"Panel19"};
inline constexpr ControlId kStopWatch{"Label_UebungsUhr"};
inline constexpr ControlId kStopWatchShown{"CheckBox1"}; // "Stoppuhr"
inline constexpr ControlId kAverageTime{"Label_Uebung_DZeit"};
inline constexpr ControlId kLastResult{"Label_Uebung_Ergebniszeit"};
inline constexpr ControlId kTaskCount{"Label_Cnt_Ueb"};
inline constexpr ControlId kErrorCount{"Label_Cnt_Fehler"};
inline constexpr ControlId kBlockTitle{"Label106"}; // "20 Übungsaufgaben"
// The picture over the exercise page that a click takes away.
inline constexpr ControlId kCoverPicture{"Image1"};
// The instructions, their shadow and the strip's button that shows and hides them.
inline constexpr ControlId kInstructions{"Memo2"};
inline constexpr ControlId kInstructionsShadow{"Panel20"};
inline constexpr ControlId kInstructionsButton{"Button1"}; // "Anleitung"

// Book 1 to 5 of the run, "Panel_Buch1" … "Panel_Buch5"; the gap is the third.
inline constexpr int kRunLength = 5;
inline constexpr ControlId kRunStem{"Panel_Buch"};
constexpr ControlId runPanel(int position) {
    return {kRunStem, position, 1};
}
// Offer 1 to 7 from the top, "Panel_Buch3_1" … "Panel_Buch3_7".
inline constexpr int kOfferCount = 7;
inline constexpr ControlId kOfferStem{"Panel_Buch3_"};
constexpr ControlId offerPanel(int slot) {
    return {kOfferStem, slot, 1};
}

// Every control of this table, for the check that the window builds each once.
inline std::vector<ControlId> all() {
    std::vector<ControlId> ids{
        kStartButton,  kOffers,       kRunLeftEnd,         kRunRightEnd,
        kWrongNotice,  kStopWatch,    kStopWatchShown,     kAverageTime,
        kLastResult,   kTaskCount,    kErrorCount,         kBlockTitle,
        kCoverPicture, kInstructions, kInstructionsShadow, kInstructionsButton};
    for (int position = 1; position <= kRunLength; ++position)
        ids.push_back(runPanel(position));
    for (int slot = 1; slot <= kOfferCount; ++slot)
        ids.push_back(offerPanel(slot));
    return ids;
}

} // namespace mavu::exercise::control
