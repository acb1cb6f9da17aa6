// Drawing rect by rect paints what one draw under the whole clip paints, pixel for
// pixel, at every pixel ratio: for the pictures and the style's frames it is used
// for, with opaque controls lying on the control, and within a given region.
#include "platform/view/painting.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <functional>
#include <memory>

using mavu::ui::drawRectByRect;

namespace {

using Content = std::function<void(QPainter&, QWidget&)>;

// A control that paints its content at once or rect by rect, under controls that
// cover parts of it: one high and narrow, one small, one at its edge.
class Canvas : public QWidget {
public:
    Canvas(Content content, const QRegion& within)
        : m_content(std::move(content)), m_within(within) {
        resize(230, 310);
        for (const QRect& r :
             {QRect(100, 10, 30, 220), QRect(20, 40, 50, 30), QRect(0, 270, 90, 40)}) {
            auto* cover = new QWidget(this);
            cover->setGeometry(r);
            cover->setAutoFillBackground(true);
            QPalette pal = cover->palette();
            pal.setColor(QPalette::Window, QColor(40, 90, 30));
            cover->setPalette(pal);
        }
    }

    // The canvas at that ratio, drawn at once or rect by rect.
    QImage render(qreal ratio, bool rectByRect) {
        m_rectByRect = rectByRect;
        m_draws = 0;
        QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(222, 214, 217));
        QWidget::render(&image);
        return image;
    }
    int draws() const { return m_draws; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const auto draw = [&] {
            ++m_draws;
            m_content(p, *this);
        };
        if (m_rectByRect) {
            drawRectByRect(&p, draw, m_within);
            return;
        }
        if (!m_within.isEmpty())
            p.setClipRegion(m_within);
        draw();
    }

private:
    Content m_content;
    QRegion m_within;
    bool m_rectByRect = false;
    int m_draws = 0;
};

// A picture with detail in every pixel, so that any pixel taken from elsewhere shows.
QPixmap detailed(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 23) % 256, (x ^ y) % 256));
    return QPixmap::fromImage(image);
}

void drawFrame(const QStyle& style, QStyle::PrimitiveElement frame, QPainter& p, QWidget& w) {
    QStyleOptionFrame option;
    option.initFrom(&w);
    option.rect = w.rect().adjusted(4, 12, -3, -5);
    style.drawPrimitive(frame, &option, &p, &w);
}

} // namespace

class PaintingTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsAtOnce_data() {
        QTest::addColumn<Content>("content");
        QTest::addColumn<QRegion>("within");
        const Content scaled = [](QPainter& p, QWidget& w) {
            static const QPixmap picture = detailed({97, 131});
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(w.rect(), picture);
        };
        // Decoded at the pixels it covers, and laid down unsmoothed.
        const Content atItsPixels = [](QPainter& p, QWidget& w) {
            const qreal ratio = p.device()->devicePixelRatioF();
            p.drawPixmap(w.rect(), detailed((QSizeF(w.size()) * ratio).toSize()));
        };
        const QStyle* fusion = m_fusion.get();
        const Content groupBox = [fusion](QPainter& p, QWidget& w) {
            drawFrame(*fusion, QStyle::PE_FrameGroupBox, p, w);
        };
        const Content tabPane = [fusion](QPainter& p, QWidget& w) {
            drawFrame(*fusion, QStyle::PE_FrameTabWidget, p, w);
        };
        QRegion within(10, 5, 200, 150);
        within += QRect(60, 150, 150, 140);
        for (qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            const QByteArray at = " at " + QByteArray::number(ratio);
            QTest::addRow("picture scaled%s", at.constData()) << scaled << QRegion();
            QTest::addRow("picture at its pixels%s", at.constData()) << atItsPixels << QRegion();
            QTest::addRow("group box frame%s", at.constData()) << groupBox << QRegion();
            QTest::addRow("tab pane%s", at.constData()) << tabPane << QRegion();
            QTest::addRow("picture scaled, within a region%s", at.constData()) << scaled << within;
        }
    }
    void sameAsAtOnce() {
        QFETCH(Content, content);
        QFETCH(QRegion, within);
        const qreal ratio = QByteArray(QTest::currentDataTag()).split(' ').last().toDouble();
        Canvas canvas(content, within);
        const QImage atOnce = canvas.render(ratio, false);
        const QImage rectByRect = canvas.render(ratio, true);
        // Rect by rect it was, in bands.
        QVERIFY2(canvas.draws() > 4, qPrintable(QString::number(canvas.draws())));
        QCOMPARE(rectByRect, atOnce);
    }

    // With a clip of its own the painter draws at once, within that clip.
    void keepsThePaintersClip() {
        QImage image(60, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setClipRect(0, 0, 30, 200);
        int draws = 0;
        drawRectByRect(
            &p,
            [&] {
                ++draws;
                p.fillRect(image.rect(), Qt::black);
            },
            QRegion(0, 100, 60, 100));
        p.end();
        QCOMPARE(draws, 1);
        QCOMPARE(image.pixelColor(10, 150), QColor(Qt::black));
        QCOMPARE(image.pixelColor(10, 50), QColor(Qt::white));
        QCOMPARE(image.pixelColor(40, 150), QColor(Qt::white));
    }

private:
    // Owned here, so that it goes before the application does.
    const std::unique_ptr<QStyle> m_fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
};

QTEST_MAIN(PaintingTest)
#include "painting_test.moc"
