// Draws Mavu's icon: a row of books on a shelf, in order of their height, one of
// them being slid into its place. One list of shapes makes both the scalable SVG
// and the PNG sizes, so the two always show the same picture.
//   makeicon OUTPUT_FOLDER  writes OUTPUT_FOLDER/hicolor/{scalable,NxN}/apps/de.lorvek.Mavu.*
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

constexpr const char* kIconName = "de.lorvek.Mavu";
constexpr double kCanvas = 256; // the SVG's user units; the PNGs scale from it
constexpr int kPixelSizes[] = {16, 24, 32, 48, 64, 128, 256};

// A rounded rectangle filled with a vertical gradient (equal stops: a flat colour),
// turned by `turn` degrees about `pivot`.
struct Shape {
    QRectF rect;
    double radius;
    QColor top;
    QColor bottom;
    // Fine detail vanishes into a blur on the smallest sizes; it is left out there.
    int minPixels = 0;
    double turn = 0;
    QPointF pivot = {};
};

std::vector<Shape> iconShapes() {
    std::vector<Shape> shapes;
    // The plate: the night blue of the boards.
    shapes.push_back(
        {QRectF(16, 16, 224, 224), 44, QColor(0x2a, 0x43, 0x82), QColor(0x0f, 0x18, 0x3a)});
    // The shelf.
    shapes.push_back(
        {QRectF(30, 192, 196, 18), 5, QColor(0xd9, 0x9a, 0x55), QColor(0x8e, 0x5a, 0x28)});

    // Five books; the middle one leans in from above, on its way into its gap.
    struct Book {
        QColor light, dark;
        double height;
    };
    const Book books[] = {
        {QColor(0xe8, 0x5a, 0x4f), QColor(0xa3, 0x24, 0x1d), 118}, // red
        {QColor(0xf5, 0xa6, 0x3c), QColor(0xc2, 0x6a, 0x0c), 132}, // orange
        {QColor(0xfb, 0xe2, 0x6a), QColor(0xd9, 0xa8, 0x12), 124}, // gold: the one being placed
        {QColor(0x6c, 0xd6, 0x8a), QColor(0x23, 0x8a, 0x4a), 112}, // green
        {QColor(0x8f, 0xe3, 0xee), QColor(0x2a, 0x98, 0xaa), 128}, // the cards' aqua
    };
    constexpr double kShelfTop = 192;
    constexpr double kWidth = 30;
    constexpr double kStep = 38;
    constexpr double kLift = 34;
    constexpr double kLean = 14;
    const QColor band(0xff, 0xf6, 0xd8, 210);
    // The gap first, so that the leaning book passes in front of it.
    const QColor gap(0x08, 0x0e, 0x26);
    shapes.push_back({QRectF(34 + 2 * kStep + 2, kShelfTop - 14, kWidth - 4, 14), 2, gap, gap, 24});
    for (int i : {0, 1, 3, 4, 2}) {
        const double x = 34 + kStep * i;
        const double bottom = i == 2 ? kShelfTop - kLift : kShelfTop;
        const QRectF spine(x, bottom - books[i].height, kWidth, books[i].height);
        const double turn = i == 2 ? kLean : 0;
        const QPointF pivot(spine.center().x(), spine.bottom());
        if (i == 2) {
            // Its shadow on the books behind it keeps it apart from them.
            const QColor shade(0, 0, 0, 110);
            shapes.push_back({spine.translated(5, 3), 5, shade, shade, 0, turn, pivot});
        }
        shapes.push_back({spine, 5, books[i].light, books[i].dark, 0, turn, pivot});
        // Two bands across the spine, as bound books have.
        shapes.push_back(
            {QRectF(x + 5, spine.top() + 12, kWidth - 10, 6), 2, band, band, 32, turn, pivot});
        shapes.push_back(
            {QRectF(x + 5, spine.bottom() - 18, kWidth - 10, 6), 2, band, band, 32, turn, pivot});
    }
    return shapes;
}

QString svgColor(const QColor& c) {
    return c.name(QColor::HexRgb);
}

QString number(double v) {
    return QString::number(v, 'g', 6);
}

bool writeSvg(const std::vector<Shape>& shapes, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << number(kCanvas) << "\" height=\""
        << number(kCanvas) << "\" viewBox=\"0 0 " << number(kCanvas) << ' ' << number(kCanvas)
        << "\">\n"
        << "  <title>Mavu</title>\n  <defs>\n";
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Shape& s = shapes[i];
        if (s.top == s.bottom)
            continue;
        out << "    <linearGradient id=\"g" << i
            << "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" << number(s.rect.top())
            << "\" x2=\"0\" y2=\"" << number(s.rect.bottom()) << "\">"
            << "<stop offset=\"0\" stop-color=\"" << svgColor(s.top) << "\"/>"
            << "<stop offset=\"1\" stop-color=\"" << svgColor(s.bottom) << "\"/>"
            << "</linearGradient>\n";
    }
    out << "  </defs>\n";
    for (size_t i = 0; i < shapes.size(); ++i) {
        const Shape& s = shapes[i];
        out << "  <rect x=\"" << number(s.rect.x()) << "\" y=\"" << number(s.rect.y())
            << "\" width=\"" << number(s.rect.width()) << "\" height=\"" << number(s.rect.height())
            << "\" rx=\"" << number(s.radius) << '"';
        if (s.turn != 0)
            out << " transform=\"rotate(" << number(s.turn) << ' ' << number(s.pivot.x()) << ' '
                << number(s.pivot.y()) << ")\"";
        out << " fill=\"";
        if (s.top == s.bottom) {
            out << svgColor(s.top) << '"';
            if (s.top.alpha() != 255)
                out << " fill-opacity=\"" << number(s.top.alphaF()) << '"';
        } else {
            out << "url(#g" << i << ")\"";
        }
        out << "/>\n";
    }
    out << "</svg>\n";
    return out.status() == QTextStream::Ok;
}

QImage render(const std::vector<Shape>& shapes, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.scale(pixels / kCanvas, pixels / kCanvas);
    for (const Shape& s : shapes) {
        if (pixels < s.minPixels)
            continue;
        QLinearGradient fill(0, s.rect.top(), 0, s.rect.bottom());
        fill.setColorAt(0, s.top);
        fill.setColorAt(1, s.bottom);
        p.setBrush(fill);
        p.save();
        p.translate(s.pivot);
        p.rotate(s.turn);
        p.translate(-s.pivot);
        p.drawRoundedRect(s.rect, s.radius, s.radius);
        p.restore();
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Plain shapes on a QImage need no application object, so this runs without a display.
int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicon OUTPUT_FOLDER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor");
    const std::vector<Shape> shapes = iconShapes();

    const QString scalable = root + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(scalable) ||
        !writeSvg(shapes, scalable + QLatin1Char('/') + QLatin1String(kIconName) +
                              QStringLiteral(".svg"))) {
        std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(scalable));
        return 1;
    }
    for (int pixels : kPixelSizes) {
        const QString folder = root + QStringLiteral("/%1x%1/apps").arg(pixels);
        const QString path =
            folder + QLatin1Char('/') + QLatin1String(kIconName) + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !render(shapes, pixels).save(path, "PNG")) {
            std::fprintf(stderr, "makeicon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
