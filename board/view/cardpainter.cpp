#include "board/view/cardpainter.h"

#include "catalogue/model/catalogue.h"
#include "platform/view/smallscale.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGradientStops>
#include <QLinearGradient>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace mavu::ui {
namespace {

constexpr int kCardWidth = 130;
constexpr int kCardHeight = 36;

// Free room between the text and the left and right edges; a longer text gets a
// smaller font rather than running into the border.
constexpr qreal kSideMargin = 5.0;
// Below this the text would no longer be readable; no card text comes near it.
constexpr int kSmallestPixelSize = 9;

// A raised evidence mark: a superscript, smaller than the letters and lifted by
// part of the letters' size, so that it is not taken for a letter of the name.
constexpr qreal kMarkScale = 0.85;
constexpr qreal kMarkRaise = 0.30;

struct Shadow {
    QPointF offset;
    QColor colour;
};

struct Look {
    QGradientStops background; // top to bottom
    QColor border;
    QString family;
    QFont::StyleHint styleHint;
    int pixelSize;
    QColor ink;
    QColor mark;
    // Drawn in this order beneath the text; the writer cards get a second, fainter
    // layer farther out, which reads as a soft drop shadow without the cost of a blur.
    Shadow shadows[2];
};

// The four looks tell the kinds and the sections apart at a glance: sand and teal
// for the book names, gold and blue-violet for the writers.
Look lookOf(CardKind kind, Section section) {
    const QString sans = QStringLiteral("Arial");
    const QString serif = QStringLiteral("Times New Roman");
    const QColor darkRed(139, 0, 0);
    if (kind == CardKind::Book && section == Section::Hebrew)
        return {{{0.0, QColor(233, 214, 166)}, {1.0, QColor(248, 228, 80)}},
                QColor(156, 124, 58),
                sans,
                QFont::SansSerif,
                17,
                darkRed,
                {},
                {{{1.0, 1.0}, QColor(120, 80, 20, 70)}, {}}};
    if (kind == CardKind::Book)
        // The cream band keeps the dark red letters readable; the teal only shows
        // above and below them.
        return {{{0.0, QColor(38, 128, 152)},
                 {0.36, QColor(255, 248, 222)},
                 {0.64, QColor(255, 248, 222)},
                 {1.0, QColor(38, 128, 152)}},
                QColor(22, 82, 100),
                sans,
                QFont::SansSerif,
                17,
                darkRed,
                {},
                {{{1.0, 1.0}, QColor(60, 50, 20, 60)}, {}}};
    if (section == Section::Hebrew)
        return {{{0.0, QColor(250, 222, 120)},
                 {0.5, QColor(236, 186, 40)},
                 {1.0, QColor(212, 156, 28)}},
                QColor(150, 104, 14),
                serif,
                QFont::Serif,
                18,
                darkRed,
                QColor(20, 70, 225),
                {{{1.0, 1.0}, QColor(90, 50, 0, 130)}, {{2.0, 2.0}, QColor(90, 50, 0, 50)}}};
    // The mark's light blue stands out against the blue-violet where a darker blue
    // would vanish in it.
    return {{{0.0, QColor(60, 60, 200)}, {1.0, QColor(122, 66, 196)}},
            QColor(36, 26, 110),
            serif,
            QFont::Serif,
            18,
            QColor(255, 206, 166),
            QColor(176, 228, 255),
            {{{1.0, 1.0}, QColor(10, 0, 40, 170)}, {{2.0, 2.0}, QColor(10, 0, 40, 70)}}};
}

// A card text split at its evidence marks: a mark stands between every two pieces.
struct Layout {
    QStringList pieces;
    QFont letters;
    QFont mark;
    qreal width = 0;
    qreal markRaise = 0;
    qreal capHeight = 0;
};

Layout layoutAt(const QStringList& pieces, const Look& look, int pixelSize) {
    Layout l;
    l.pieces = pieces;
    l.letters = QFont(look.family);
    l.letters.setStyleHint(look.styleHint);
    l.letters.setBold(true);
    l.letters.setPixelSize(pixelSize);
    l.mark = l.letters;
    l.mark.setPixelSize(std::max(1, qRound(pixelSize * kMarkScale)));
    const QFontMetricsF letters(l.letters);
    const QFontMetricsF mark(l.mark);
    for (const QString& piece : pieces)
        l.width += letters.horizontalAdvance(piece);
    l.width += (pieces.size() - 1) * mark.horizontalAdvance(QLatin1Char(kEvidenceMark));
    l.capHeight = letters.capHeight();
    l.markRaise = kMarkRaise * pixelSize;
    return l;
}

// The look's size if the text fits, else the largest smaller one that does.
Layout fittedLayout(const QString& text, const Look& look, qreal room) {
    const QStringList pieces = text.split(QLatin1Char(kEvidenceMark));
    int size = look.pixelSize;
    Layout l = layoutAt(pieces, look, size);
    if (l.width <= room)
        return l;
    // A guess from the proportion saves most of the steps; glyph widths do not
    // scale exactly with the size, so the guess is checked.
    size = std::clamp(static_cast<int>(size * room / l.width), kSmallestPixelSize, size - 1);
    l = layoutAt(pieces, look, size);
    while (l.width > room && size > kSmallestPixelSize)
        l = layoutAt(pieces, look, --size);
    return l;
}

void drawCardText(QPainter& p, const Layout& l, QPointF baseline, const QColor& ink,
                  const QColor& mark) {
    qreal x = baseline.x();
    for (qsizetype i = 0; i < l.pieces.size(); ++i) {
        if (i > 0) {
            p.setFont(l.mark);
            p.setPen(mark);
            const QString star{QLatin1Char(kEvidenceMark)};
            p.drawText(QPointF(x, baseline.y() - l.markRaise), star);
            x += QFontMetricsF(l.mark).horizontalAdvance(star);
        }
        p.setFont(l.letters);
        p.setPen(ink);
        p.drawText(QPointF(x, baseline.y()), l.pieces[i]);
        x += QFontMetricsF(l.letters).horizontalAdvance(l.pieces[i]);
    }
}

} // namespace

QSize cardSize(int book, CardKind kind) {
    if (kind == CardKind::Writer && book == 21)
        return {kCardWidth, 37};
    if (kind == CardKind::Writer && book == 64)
        return {kCardWidth, 41};
    return {kCardWidth, kCardHeight};
}

QImage paintCard(int book, CardKind kind, qreal devicePixelRatio) {
    const QSize size = cardSize(book, kind);
    const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // Rounded up, so that the picture covers the card; but a ratio computed a hair
    // above 1.25 must still make 36 pixels 45, not 46.
    const auto devicePixels = [dpr](int length) {
        return static_cast<int>(std::ceil(length * dpr - 1e-6));
    };
    // Opaque, as a pixmap of the screen is.
    QImage picture(devicePixels(size.width()), devicePixels(size.height()), QImage::Format_RGB32);
    picture.setDevicePixelRatio(dpr);

    // At a fractional ratio the picture is up to one device pixel larger than the
    // card; painting all of it leaves no unpainted strip along the right and bottom.
    const QRectF area(0, 0, picture.width() / dpr, picture.height() / dpr);
    const Look look = lookOf(kind, sectionOf(std::clamp(book, 1, kBookCount)));

    QPainter p(&picture);
    scalePainterBelowOne(p);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The border: the whole card in its colour, the background laid inside it a
    // whole device pixel (two at ratio 2) in from every edge, so that the line is
    // crisp at every ratio. A stroked outline blends its corner pixels.
    const qreal border = std::max<qreal>(1.0, std::round(dpr)) / dpr;
    const QRectF inside = area.adjusted(border, border, -border, -border);
    p.fillRect(area, look.border);
    QLinearGradient gradient(inside.topLeft(), inside.bottomLeft());
    gradient.setStops(look.background);
    p.fillRect(inside, gradient);

    const std::string_view utf8 =
        kind == CardKind::Book ? bookCardText(book) : writerCardText(book);
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const Layout layout = fittedLayout(text, look, area.width() - 2 * kSideMargin);

    // Centred on the capitals, where the eye finds the middle of a name; the odd
    // descender or umlaut does not move it.
    const QPointF baseline((area.width() - layout.width) / 2,
                           (area.height() + layout.capHeight) / 2);
    for (const Shadow& s : look.shadows)
        if (s.colour.isValid())
            drawCardText(p, layout, baseline + s.offset, s.colour, s.colour);
    drawCardText(p, layout, baseline, look.ink, look.mark.isValid() ? look.mark : look.ink);
    return picture;
}

} // namespace mavu::ui
