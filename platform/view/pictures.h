// The pictures embedded in the program.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace mavu::ui {

// A picture by its file name under :/pictures, at its own size, or decoded straight
// at the given size: a stretched picture needs no more pixels than it shows, and
// decoding a large one small is much quicker than decoding it whole.
QPixmap picture(const QString& file, QSize size = {});

// The top-left part of a picture at its own size, as much of it as a control of
// the given size shows; the rest is never decoded.
QPixmap pictureCut(const QString& file, QSize shown);

} // namespace mavu::ui
