#include "platform/view/pictures.h"

#include <QImageReader>

namespace mavu::ui {

namespace {
QPixmap read(QImageReader& reader) {
    // Moved, so that the picture is not held twice while it becomes a pixmap.
    return QPixmap::fromImage(reader.read(), Qt::NoFormatConversion);
}
} // namespace

QPixmap picture(const QString& file, QSize size) {
    QImageReader reader(QStringLiteral(":/pictures/") + file);
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size);
    return read(reader);
}

QPixmap pictureCut(const QString& file, QSize shown) {
    QImageReader reader(QStringLiteral(":/pictures/") + file);
    reader.setClipRect(QRect(QPoint(0, 0), reader.size().boundedTo(shown)));
    return read(reader);
}

} // namespace mavu::ui
