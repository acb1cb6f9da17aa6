// The sound switches, each named once. The window builds them under these ids.
#pragma once

#include "platform/model/controlid.h"

#include <vector>

namespace mavu::sound::control {

// "Sound=on" / "Sound=off" in the boards' strip and in the exercise strip.
inline constexpr ControlId kBoardSoundSwitch{"BitBtn_Sound"};
inline constexpr ControlId kExerciseSoundSwitch{"BitBtn_Sound2"};

// Every control of this table, for the check that the window builds each once.
inline std::vector<ControlId> all() {
    return {kBoardSoundSwitch, kExerciseSoundSwitch};
}

} // namespace mavu::sound::control
