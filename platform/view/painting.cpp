#include "platform/view/painting.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace mavu::ui {

void drawRectByRect(QPainter* painter, const std::function<void()>& draw, const QRegion& within) {
    // What may be painted, in the device's pixels: the part of the control that no
    // opaque control covers, and within that what the caller asks for.
    const QPaintEngine* engine = painter->paintEngine();
    const QTransform toDevice = painter->deviceTransform();
    if (!engine || painter->hasClipping() || toDevice.type() > QTransform::TxScale) {
        painter->save();
        if (!within.isEmpty())
            painter->setClipRegion(within, Qt::IntersectClip);
        draw();
        painter->restore();
        return;
    }
    QRegion region = engine->systemClip();
    if (!within.isEmpty())
        region = region.isEmpty() ? toDevice.map(within) : region & toDevice.map(within);
    if (region.isEmpty() && within.isEmpty()) {
        draw();
        return;
    }
    // Bands of fewer rows than the engine would hand out in pieces.
    constexpr int kBandRows = 64;
    const QTransform toLogical = toDevice.inverted();
    painter->save();
    for (const QRect& r : region) {
        for (int top = r.top(); top <= r.bottom(); top += kBandRows) {
            const QRect band(r.left(), top, r.width(), std::min(kBandRows, r.bottom() + 1 - top));
            painter->setClipRect(toLogical.mapRect(QRectF(band)));
            draw();
        }
    }
    painter->restore();
}

} // namespace mavu::ui
