// The card pictures, painted from the catalogue's card texts at the screen's
// device pixel ratio, so that they stay sharp on high-resolution screens.
#pragma once

#include "board/model/sectionstate.h"
#include "platform/model/platform.h"

#include <QImage>
#include <QSize>

namespace mavu::ui {

// The card's size in device-independent pixels: 130 × 36, with two taller
// writer cards (21: 130 × 37, 64: 130 × 41).
QSize cardSize(int book, CardKind kind);

// The picture of a card; its device pixel ratio is set, so that drawn at
// cardSize() it fills the card exactly. It may be painted on any thread.
QImage paintCard(int book, CardKind kind, qreal devicePixelRatio);

} // namespace mavu::ui
