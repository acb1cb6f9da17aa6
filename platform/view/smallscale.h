// Painting at a pixel ratio below 1, where the program shrinks itself to fit a
// small screen (QT_SCALE_FACTOR below 1).
//
// Qt 6.4 keeps a widget's painter at a scale of at least 1 (QPainter takes the
// larger of 1 and the device's ratio), while the backing store, the clip and the
// widgets' places on it are at the real ratio: every control and every background
// fill would be drawn unscaled at its unscaled offset, cut by its scaled clip, and
// what lies right or below would fall outside the window. This repairs it for the
// whole application: each widget's own painting, its background included, is done
// through a painter that carries the real scale, so that the window draws exactly
// what it draws at 1, only smaller.
#pragma once

class QPainter;

namespace mavu::ui {

// A painter on a picture whose pixel ratio is below 1 draws unscaled in Qt 6.4,
// as a widget's does; this gives it the picture's scale. Nothing at other ratios.
void scalePainterBelowOne(QPainter& painter);

// Repairs painting on screens whose pixel ratio is below 1; nothing elsewhere.
// Call it once, before any widget is made.
void installSmallScalePainting();

} // namespace mavu::ui
