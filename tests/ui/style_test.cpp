// The program's style: the arrow of a menu bar's extension button, made only when
// it is first drawn, is Fusion's arrow, pointing the way the text runs.
#include "platform/view/style.h"

#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>

#include <memory>

class StyleTest : public QObject {
    Q_OBJECT
private slots:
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
        const QIcon byWidget =
            style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, &widget);
        for (const QIcon& icon : {byOption, byWidget}) {
            QVERIFY(!icon.isNull());
            QCOMPARE(icon.availableSizes(), expected.availableSizes());
            QCOMPARE(icon.pixmap(16).toImage(), expected.pixmap(16).toImage());
            QCOMPARE(icon.pixmap(QSize(16, 16), 2.0).toImage(),
                     expected.pixmap(QSize(16, 16), 2.0).toImage());
        }
    }
};

QTEST_MAIN(StyleTest)
#include "style_test.moc"
