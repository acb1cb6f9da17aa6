/*
 * Decodes embedded pictures into pixmaps, scaling during the read.
 */
#include "app/view/pictures.h"

#include <QImageReader>

namespace mavu::ui {

QPixmap picture(const QString& file, QSize decodeAbout) {
    QImageReader reader(QStringLiteral(":/pictures/") + file);
    const QSize full = reader.size();
    // Width alone decides: 1000x500 asked at 400x300 decodes at 600x300.
    if (decodeAbout.isValid() && full.isValid() && full.width() > decodeAbout.width())
        reader.setScaledSize(full.scaled(decodeAbout, Qt::KeepAspectRatioByExpanding));
    // A failed read gives a null pixmap.
    return QPixmap::fromImage(reader.read());
}

} // namespace mavu::ui
