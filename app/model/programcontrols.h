// The controls of the main window outside the boards, the exercise and the reading
// pages that the program drives, each named once. The window builds them under
// these ids.
#pragma once

#include "platform/model/controlid.h"

#include <array>
#include <vector>

namespace mavu::program::control {

inline constexpr ControlId kMainTabs{"PageControl1"};
// The picture behind the main window's controls, shown and hidden by a click.
inline constexpr ControlId kBackground{"Image8"};
inline constexpr ControlId kAuthorCredit{"Label_Autor"};
inline constexpr ControlId kHelpButton{"Button_Helfen"}; // "Hilfe / Lernen"
// The strips below the tab strip on the information tab and on the exercise tab.
inline constexpr ControlId kInformationStrip{"Panel18"};
inline constexpr ControlId kExerciseStrip{"Panel21"};
// The status bar's three sections, from the left: the version, the place and
// years, the contact line.
inline constexpr std::array kStatusSections{ControlId{"StatusBar1.0"}, ControlId{"StatusBar1.1"},
                                            ControlId{"StatusBar1.2"}};
inline constexpr ControlId kStatusVersion = kStatusSections[0];
inline constexpr ControlId kStatusPlace = kStatusSections[1];
inline constexpr ControlId kStatusContact = kStatusSections[2];

// Every control of this table, for the check that the window builds each once.
inline std::vector<ControlId> all() {
    return {kMainTabs,      kBackground,    kAuthorCredit, kHelpButton,   kInformationStrip,
            kExerciseStrip, kStatusVersion, kStatusPlace,  kStatusContact};
}

} // namespace mavu::program::control
