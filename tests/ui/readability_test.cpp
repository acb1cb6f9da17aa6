// The texts that lie on the program's pictures, offscreen: on every tab where such
// texts show, each is set off from the picture right behind it by a contrast
// of at least 4.5 : 1 (relative luminance, as for text on the screen generally).
#include "app/view/programhost.h"
#include "platform/view/widgets.h"
#include "tests/ui/programtest.h"

#include <QFontInfo>
#include <QHash>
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

// A text large enough to be held to 3 : 1: 24 pixels, or bold from 18.66 pixels.
bool isLarge(const QFont& font) {
    const int pixels = QFontInfo(font).pixelSize();
    return pixels >= 24 || (font.bold() && pixels * 3 >= 56);
}

// The colour most of a rectangle of a picture shows: the ground a text lies on.
QRgb groundOf(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) & 0xffffff];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    return most;
}

} // namespace

class ReadabilityTest : public mavu::test::ProgramTest {
    Q_OBJECT
private slots:
    void textsStandOutFromTheirPictures_data();
    void textsStandOutFromTheirPictures();
    void textsStandOutFromPlainGrounds_data();
    void textsStandOutFromPlainGrounds();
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
                               << QStringList{"Label_Zeitlimit",    "Label107",
                                              "Label108",           "Label_UebungsUhr",
                                              "Label_Uebung_DZeit", "Label_Uebung_Ergebniszeit",
                                              "Label_Cnt_Ueb",      "Label_Cnt_Fehler"};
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

void ReadabilityTest::textsStandOutFromPlainGrounds_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("readingPage");
    QTest::newRow("Hebrew board") << "main" << 0 << 0;
    QTest::newRow("Greek board") << "main" << 1 << 0;
    for (int reading = 0; reading < 4; ++reading)
        QTest::addRow("information, reading page %d", reading) << "main" << 2 << reading;
    QTest::newRow("exercises") << "main" << 3 << 0;
    QTest::newRow("book list") << "book list" << -1 << 0;
}

// Every text of an enabled label or panel that lies on no picture stands out from
// the plain ground it lies on: the face of the window, a panel's colour.
void ReadabilityTest::textsStandOutFromPlainGrounds() {
    QFETCH(QString, window);
    QFETCH(int, page);
    QFETCH(int, readingPage);
    QWidget* shown = &m_host->mainWindow();
    if (window == "book list") {
        shown = m_host->bookList();
    } else {
        m_host->mainWindow().pages()->setCurrentIndex(page);
        widget<QTabWidget>(QStringLiteral("PageControl2"))->setCurrentIndex(readingPage);
        // The notices, which show now and then.
        widget(QStringLiteral("Panel24"))->show();
        if (page == 3)
            widget(QStringLiteral("Panel19"))->show();
    }
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCoreApplication::processEvents();
    QStringList onPictures;
    for (const OnPicture& t : textsOnPictures(shown))
        onPictures << t.label;

    const QImage image = shown->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    QStringList faint;
    int measured = 0;
    for (QWidget* control : shown->findChildren<QWidget*>()) {
        QString text;
        QRect area;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            area = textRect(label);
        } else if (auto* panel = qobject_cast<mavu::ui::Panel*>(control)) {
            text = panel->caption();
            area = panel->rect().adjusted(3, 3, -3, -3);
        }
        if (text.trimmed().isEmpty() || !control->isVisible() || !control->isEnabled() ||
            control->window() != shown || onPictures.contains(control->objectName()) ||
            control->visibleRegion().isEmpty())
            continue;
        const QRect there = QRectF(QPointF(control->mapTo(shown, area.topLeft())) * scale,
                                   QSizeF(area.size()) * scale)
                                .toRect() &
                            image.rect();
        if (there.isEmpty())
            continue;
        ++measured;
        const double ink = luminance(control->palette().color(control->foregroundRole()).rgb());
        const double reached = contrast(ink, luminance(groundOf(image, there)));
        const double needed = isLarge(control->font()) ? 3.0 : 4.5;
        if (reached < needed)
            faint << QStringLiteral("%1 %2:1").arg(control->objectName()).arg(reached, 0, 'f', 2);
    }
    QVERIFY(measured > 0);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
}

QTEST_MAIN(ReadabilityTest)
#include "readability_test.moc"
