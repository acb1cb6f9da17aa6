// The program's style: the arrow of a menu bar's extension button, made only when
// it is first drawn, is Fusion's arrow, pointing the way the text runs; a group
// box's frame is Fusion's frame, drawn without loading an image plugin.
#include "platform/view/style.h"

#include <QFile>
#include <QGroupBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <memory>

namespace {

// The frame of `box` as `style` draws it, on a ground of one colour.
QImage frameOf(const QStyle& style, const QGroupBox& box, qreal ratio) {
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    // The picture is made in device pixels and then told its ratio, so the painter keeps working
    // in the box's own units: a box of 150 x 90 at ratio 1.5 gives 225 x 135 pixels.
    QImage image(box.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels; without this fill two equal frames could still compare
    // as different.
    image.fill(QColor(222, 214, 217));
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, &box);
    return image;
}

// Looks for the plugin folder's name among the files mapped into this process. It also answers
// false when the map cannot be opened, so a caller must first make sure that the map exists.
bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains("/imageformats/");
}

} // namespace

// Qt Test runs the slots in the order they are declared, and what one slot loads can stay mapped
// for the next, so the position of the first slot matters.
class StyleTest : public QObject {
    Q_OBJECT
private slots:
    // First, while nothing has loaded an image plugin yet.
    void groupBoxFrameLoadsNoImagePlugin() {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("the loaded libraries cannot be seen here");
        QVERIFY(!imagePluginLoaded());
        mavu::ui::Style style;
        QGroupBox box(QStringLiteral("Optionen"));
        box.resize(120, 80);
        QImage ground(box.size(), QImage::Format_ARGB32_Premultiplied);
        ground.fill(QColor(222, 214, 217));
        // A style that drew nothing would load no plugin either; the frame must therefore have
        // changed the plain ground.
        QVERIFY(frameOf(style, box, 1.0) != ground);
        QVERIFY(!imagePluginLoaded());
    }

    void groupBoxFrame_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("titled") << QStringLiteral("Optionen") << 16 << 1.0;
        QTest::newRow("title lower than an indicator") << QStringLiteral("Optionen") << 8 << 1.0;
        QTest::newRow("large title") << QStringLiteral("Optionen") << 30 << 1.0;
        QTest::newRow("untitled") << QString() << 16 << 1.0;
        QTest::newRow("titled, ratio 2") << QStringLiteral("Optionen") << 16 << 2.0;
        QTest::newRow("untitled, ratio 1.5") << QString() << 16 << 1.5;
        QTest::newRow("untitled, checkable") << QString() << 16 << 1.0;
    }
    void groupBoxFrame() {
        QFETCH(QString, title);
        QFETCH(int, pixels);
        QFETCH(qreal, ratio);
        mavu::ui::Style style;
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QGroupBox box(title);
        // The row's name decides this: only a row with "checkable" in its name gets a check box,
        // so renaming that row changes what is tested.
        box.setCheckable(QByteArray(QTest::currentDataTag()).contains("checkable"));
        QFont font = box.font();
        // A size in pixels keeps the title's height independent of the screen's resolution.
        font.setPixelSize(pixels);
        box.setFont(font);
        box.resize(150, 90);
        // Both styles draw the same box at the same ratio, and the pictures must agree in every
        // pixel.
        QCOMPARE(frameOf(style, box, ratio), frameOf(*fusion, box, ratio));
    }

    void extensionArrow_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void extensionArrow() {
        QFETCH(Qt::LayoutDirection, direction);
        mavu::ui::Style style;
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QWidget widget;
        widget.setLayoutDirection(direction);
        QStyleOption option;
        option.direction = direction;
        const QIcon expected =
            fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        QVERIFY(!expected.isNull());
        const QIcon byOption =
            style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        // With no option given, the direction can come only from the widget.
        const QIcon byWidget =
            style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &widget);
        for (const QIcon& icon : {byOption, byWidget}) {
            QVERIFY(!icon.isNull());
            QCOMPARE(icon.availableSizes(), expected.availableSizes());
            QCOMPARE(icon.pixmap(16).toImage(), expected.pixmap(16).toImage());
            // At ratio 2 a size of 16 x 16 asks for up to 32 x 32 device pixels, which checks the
            // arrow for dense screens too.
            QCOMPARE(icon.pixmap(QSize(16, 16), 2.0).toImage(),
                     expected.pixmap(QSize(16, 16), 2.0).toImage());
        }
    }
};

QTEST_MAIN(StyleTest)
#include "style_test.moc"
