// The window on screens smaller than its fixed layout: where it is placed, and by
// how much the whole interface shrinks so that it fits.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace mavu::ui {

// The desktop's frame around the window before the window manager has told its
// size: a caption bar and thin edges, in device pixels (generous for the common
// window managers, so that a window scaled to fit does fit).
inline constexpr QMargins kAssumedFrame{6, 32, 6, 6};

// The desktop's panels where the platform does not tell where they are: on Wayland a
// program learns only the whole screen, and a top bar or a dock takes part of it.
// In device pixels, as much as the common desktops' panels take.
inline constexpr int kAssumedPanels = 48;

// How the main window is made to fit the screen it opens on.
struct WindowFit {
    double scaleFactor = 0; // the QT_SCALE_FACTOR to start again with; 0: as it is
    int trim = 0;           // logical pixels the window gives up at its bottom
    friend bool operator==(const WindowFit&, const WindowFit&) = default;
};

// The fit of a window of `window` logical pixels, with the frame `frame` in device
// pixels, into `availableDevice` device pixels at the pixel ratio `ratio`, where the
// program was started with the QT_SCALE_FACTOR `askedFactor`. Up to `spare` logical
// pixels at the window's bottom may go without anything being lost: a window taller
// than the screen by no more than that is trimmed instead of started again smaller.
WindowFit fitWindow(QSize window, const QMargins& frame, QSize availableDevice, double ratio,
                    double askedFactor, int spare);

// The frame's top-left for a window whose frame has the given size: centred on
// the available area, but never above or left of it, so that the caption stays
// on the screen even when the window is larger than the area.
QPoint placeOnScreen(QSize frame, const QRect& available);

// The device pixel ratio at which a window whose client (menu bar, layout and
// status bar) measures `client` logical pixels fits, with the frame `frame` in
// device pixels, into `availableDevice` device pixels; rounded down to a multiple
// of `step`. Returns `current` when the window fits as it is.
double fittingRatio(QSize client, const QMargins& frame, QSize availableDevice, double current,
                    double step = 0.05);

} // namespace mavu::ui
