// The program's look on every desktop: Qt's Fusion style, with the indicators of
// radio buttons and check boxes set as closely to their labels as the layout's
// narrow controls need, tabs as wide as their captions, and a tab pane that
// reaches its edges at every pixel ratio. The menu bar's extension arrow is read
// only when it is first drawn, and a group box's frame picture is read as the PNG
// it is. The large frames, the tab pane and the group box, are drawn rect by rect.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace mavu::ui {

class Style : public QProxyStyle {
public:
    Style();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    void drawTabPane(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void drawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;

    mutable QPixmap m_groupBoxFrame; // read when the first group box is drawn
};

} // namespace mavu::ui
