// The texts that lie on the program's pictures, offscreen: on every tab where such
// texts show, each is set off from the picture right behind it by a contrast
// of at least 4.5 : 1 (relative luminance, as for text on the screen generally).
#include "app/view/programhost.h"
#include "platform/view/widgets.h"
#include "tests/ui/programtest.h"

#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

using mavu::ui::Picture;
using mavu::ui::ProgramHost;

namespace {

// Relative luminance of a colour on the screen.
double luminance(QRgb c) {
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast every text must reach. The red error count cannot: pure red
// reaches 4 : 1 against white at best, and its backdrop is the light gradient
// of the other counter and the clock. Its digits are large (24 pixels, bold),
// and large text is held to 3 : 1.
double required(const QString& label) {
    return label == QLatin1String("Label_Cnt_Fehler") ? 3.0 : 4.5;
}

// What a text on a picture is measured by.
struct OnPicture {
    QString label;
    QString picture;
    double contrast; // met by nine in ten of the pixels behind the text
};

// Where a label draws its text, in its own coordinates.
QRect textRect(const QLabel* label) {
    const QSize size = label->fontMetrics().size(0, label->text());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size,
                               label->contentsRect());
}

// Every shown label with a text that lies on a shown picture below it, measured
// against that picture as the picture draws itself: the cards and other controls
// that may lie on top for a moment do not count.
std::vector<OnPicture> textsOnPictures(QWidget* window) {
    std::vector<OnPicture> found;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect text = textRect(label).translated(label->pos());
        const QObjectList siblings = label->parentWidget()->children(); // bottom first
        Picture* below = nullptr;
        for (QObject* o : siblings.first(siblings.indexOf(label))) {
            auto* picture = qobject_cast<Picture*>(o);
            if (picture && picture->isVisible() && picture->geometry().intersects(text))
                below = picture; // the topmost one counts
        }
        if (!below)
            continue;
        const QImage image = below->grab().toImage();
        const qreal scale = image.devicePixelRatio(); // pixels of the image to the control's
        const QRectF shown = (text & below->geometry()).translated(-below->pos());
        const QRect behind =
            QRectF(shown.topLeft() * scale, shown.size() * scale).toRect() & image.rect();
        const double ink = luminance(label->palette().color(label->foregroundRole()).rgb());
        std::vector<double> contrasts;
        for (int y = behind.top(); y <= behind.bottom(); ++y)
            for (int x = behind.left(); x <= behind.right(); ++x)
                contrasts.push_back(contrast(ink, luminance(image.pixel(x, y))));
        const auto tenth = contrasts.begin() + std::ptrdiff_t(contrasts.size() / 10);
        std::nth_element(contrasts.begin(), tenth, contrasts.end());
        found.push_back({label->objectName(), below->objectName(), *tenth});
    }
    return found;
}

} // namespace

class ReadabilityTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void textsStandOutFromTheirPictures_data();
    void textsStandOutFromTheirPictures();
};

void ReadabilityTest::textsStandOutFromTheirPictures_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("expected"); // at least these lie on a picture
    QStringList hebrew, greek;
    for (int place = 1; place <= 39; ++place)
        hebrew << QStringLiteral("Label_%1").arg(place, 2, 10, QLatin1Char('0'));
    for (int place = 40; place <= 66; ++place)
        greek << QStringLiteral("Label_%1").arg(place) << QStringLiteral("Label%1").arg(place + 27);
    for (int quotation = 94; quotation <= 99; ++quotation)
        greek << QStringLiteral("Label%1").arg(quotation);
    greek << QStringLiteral("Label2");
    const QStringList clock = {"Label_Minuten", "Label_UhrDoppelpunkt", "Label_Sekunden"};
    QTest::newRow("Hebrew board") << 0 << hebrew + clock;
    QTest::newRow("Greek board") << 1 << greek + clock;
    QTest::newRow("exercises") << 3
                               << QStringList{"Label107",
                                              "Label108",
                                              "Label_UebungsUhr",
                                              "Label_Uebung_DZeit",
                                              "Label_Uebung_Ergebniszeit",
                                              "Label_Cnt_Ueb",
                                              "Label_Cnt_Fehler"};
}

void ReadabilityTest::textsStandOutFromTheirPictures() {
    QFETCH(int, page);
    QFETCH(QStringList, expected);
    auto& w = m_host->mainWindow();
    w.pages()->setCurrentIndex(page);
    // Everything that can lie under a text shown: both deal pictures, whatever
    // the day, and the game clock of a game that is being timed.
    for (const char* picture : {"Image_BG91", "Image_BG92"})
        widget(QString::fromLatin1(picture))->show();
    if (page < 3)
        widget(QStringLiteral("Panel_Uhr"))->show();
    QCoreApplication::processEvents();

    QStringList seen, faint;
    for (const OnPicture& t : textsOnPictures(&w)) {
        seen << t.label;
        if (t.contrast < required(t.label))
            faint << QStringLiteral("%1 on %2 %3:1")
                         .arg(t.label, t.picture)
                         .arg(t.contrast, 0, 'f', 2);
    }
    for (const QString& name : expected)
        QVERIFY2(seen.contains(name), qPrintable(name + QStringLiteral(" lies on no picture")));
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

QTEST_MAIN(ReadabilityTest)
#include "readability_test.moc"
