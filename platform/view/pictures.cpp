#include "platform/view/pictures.h"

#include <QImageReader>
#include <QSizeF>

#include <algorithm>

namespace mavu::ui {

namespace {

QString path(const QString& file) {
    return QStringLiteral(":/pictures/") + file;
}

// "galaxy.jpg" → "galaxy@2x.jpg"
QString twice(const QString& file) {
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

bool holds(QSize file, QSize pixels) {
    return file.width() >= pixels.width() && file.height() >= pixels.height();
}

DecodedPicture decode(QImageReader& reader, const QString& file, QSize size) {
    // A scaled size is set only when it differs: the reader would otherwise scale a
    // picture to the size it already has.
    if (size != reader.size())
        reader.setScaledSize(size);
    return {reader.read(), file};
}

} // namespace

DecodedPicture stretchedPicture(const QString& file, QSize pixels) {
    QImageReader own(path(file));
    if (holds(own.size(), pixels))
        return decode(own, file, pixels);
    const QString larger = twice(file);
    QImageReader more(path(larger));
    return decode(more, larger, pixels.boundedTo(more.size()));
}

DecodedPicture cutPicture(const QString& file, qreal ratio) {
    const bool larger = ratio > 1.0;
    const QString source = larger ? twice(file) : file;
    QImageReader reader(path(source));
    // Past twice the size the painter stretches it: the reader would only make more
    // pixels of the same picture.
    const qreal scale = std::min(ratio, 2.0);
    const qreal stored = larger ? 2.0 : 1.0;
    DecodedPicture decoded =
        decode(reader, source, (QSizeF(reader.size()) * (scale / stored)).toSize());
    decoded.image.setDevicePixelRatio(scale);
    return decoded;
}

} // namespace mavu::ui
