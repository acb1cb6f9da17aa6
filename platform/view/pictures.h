// The pictures embedded in the program. Each is stored at the size the control that
// shows it has (name.jpg) and at twice that size (name@2x.jpg), for screens with
// more than one pixel to a control pixel.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace mavu::ui {

// Decoded on any thread.
struct DecodedPicture {
    QImage image;
    QString source; // the file it was decoded from, under :/pictures
};

// A picture for `pixels` device pixels, from the smaller of its two files that has
// that many: straight at the file's own size when it has exactly that many, scaled
// down once while it is decoded when it has more. When neither file has that many,
// the larger one at its own size, for the painter to stretch.
DecodedPicture stretchedPicture(const QString& file, QSize pixels);

// A picture at its own size in control pixels for `ratio` device pixels a control
// pixel: the file of its own size at ratio 1 and below, the file of twice the size
// above, scaled down once while it is decoded for a ratio in between. The image
// carries the ratio it was decoded for (at most 2).
DecodedPicture cutPicture(const QString& file, qreal ratio);

} // namespace mavu::ui
