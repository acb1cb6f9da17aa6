// The named colours of the layout, shared by the model, which asks the screen for
// them, and the windows, which are built in them.
#pragma once

#include "platform/model/platform.h"

namespace mavu::colour {

inline constexpr Rgb kSkyBlue{166, 202, 240};
inline constexpr Rgb kNavy{0, 0, 128};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kAqua{0, 255, 255};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kMaroon{128, 0, 0};
inline constexpr Rgb kCream{255, 251, 240};
// Texts of lesser weight (credits, a caption beside a display): grey, but dark
// enough to read on the face colour and on sky blue alike, at 4.5 : 1 and more.
inline constexpr Rgb kQuietGrey{80, 80, 80};
// Red text that reads on the face colour and on sky blue, at 4.5 : 1 and more;
// pure red reaches 3.5 : 1 on the face and 2.4 : 1 on sky blue.
inline constexpr Rgb kReadableRed{160, 0, 0};

} // namespace mavu::colour
