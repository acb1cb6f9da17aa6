// The keyboard focus, drawn plainly around whatever control has it, in every
// window of the program: a ring of a dark band between two light ones, each two
// pixels wide at every scale, so that part of it stands out on any ground (a card,
// a panel, a picture, a button, a tab, a text, a list). On a tab row it rings the
// current tab, on a check box or radio button its box and caption.
#pragma once

class QWidget;

namespace mavu::ui {

// Width of each band of the ring, in device-independent pixels.
inline constexpr int kFocusBandWidth = 2;

// Follows the focus from now on; call it once, before any window is shown.
void installFocusFrame();

// A control that shows the focus in a way of its own for a while (a card held
// from the keyboard shows its place cursor) asks for no ring meanwhile.
void showOwnFocus(QWidget* control, bool own);

} // namespace mavu::ui
