// Painting helpers shared by the controls and the style.
#pragma once

#include <QRegion>

#include <functional>

class QPainter;

namespace mavu::ui {

// Calls `draw` once for each band of what the painter may paint, clipped to it:
// the part of the control that no opaque control covers, and within that `within`
// (in the painter's coordinates) where it is given. Under a clip that is not a
// single rectangle, and for any picture drawn scaled, Qt's raster engine hands
// every fill of 96 rows or more to its thread pool in pieces and waits for them;
// on a busy machine those handoffs cost more than the fill. A band is a rectangle
// of fewer rows, filled at once. Every pixel is painted once, as it would be
// under the whole clip, but one: a picture laid down unscaled and unsmoothed with
// an edge on a half pixel covers the pixel on that edge, as Qt draws it under a
// rectangle; under a region Qt left that pixel to what lies behind.
void drawRectByRect(QPainter* painter, const std::function<void()>& draw,
                    const QRegion& within = {});

} // namespace mavu::ui
