// The pictures embedded in the program.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace mavu::ui {

// A picture by its file name under :/pictures. With a size given, a large picture
// is decoded straight at about that size, which is all that a stretched picture
// ever shows and much quicker than decoding it whole.
QPixmap picture(const QString& file, QSize decodeAbout = {});

} // namespace mavu::ui
