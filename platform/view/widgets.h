// The few kinds of control the windows are built from, beyond Qt's own: a panel
// with a caption, bevels and a colour; a picture shown at its own size or
// stretched; and a label. Each reports a click, as the model's handlers expect.
#pragma once

#include "platform/model/colours.h"
#include "platform/model/platform.h"
#include "platform/view/aside.h"
#include "platform/view/pictures.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <utility>

class QAbstractButton;
class QMouseEvent;

namespace mavu::ui {

inline QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The layout's colours (platform/model/colours.h) as the windows use them.
inline const QColor kSkyBlue = toQColor(colour::kSkyBlue);
inline const QColor kNavy = toQColor(colour::kNavy);
inline const QColor kSilver = toQColor(colour::kSilver);
inline const QColor kGrey = toQColor(colour::kGrey);
inline const QColor kRed = toQColor(colour::kRed);
inline const QColor kAqua = toQColor(colour::kAqua);
inline const QColor kWhite = toQColor(colour::kWhite);
inline const QColor kMaroon = toQColor(colour::kMaroon);
inline const QColor kCream = toQColor(colour::kCream);
inline const QColor kQuietGrey = toQColor(colour::kQuietGrey);
inline const QColor kReadableRed = toQColor(colour::kReadableRed);

// The main face of the layout.

// The layout's main face, Times New Roman, or the installed face that stands in for it.
QFont times(int pixels, bool bold = false);
// The colour of a control's text, whatever kind of control it is.
void setTextColour(QWidget* w, const QColor& colour);
// The bold face of the buttons, System, or the installed face that stands in for it.
QFont systemFont(int pixels);

// A button's captions in `font` wherever they fit the button at its size, and at
// the largest smaller size that fits where one would not: the caption it shows now
// and every one the screen gives it later (see fitCaption). The faces standing in
// for the layout's fonts are wider than those, so a long caption needs it.
void setCaptionFont(QAbstractButton* button, const QFont& font);
// Fits the caption a button shows now, in its own font or smaller; nothing for a
// button whose captions were given no font.
void fitCaption(QAbstractButton* button);
// Whether a caption, in this font, lies within the button's frame with the style's
// margins beside it.
bool captionFits(const QAbstractButton* button, const QString& caption, const QFont& font);

// A control of the layout: named as the model knows it, at its place.
template <class W, class... Args>
W* add(QWidget* parent, const QString& name, QRect geometry, Args&&... args) {
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    w->setGeometry(geometry);
    return w;
}
template <class W, class... Args>
W* add(QWidget* parent, const char* name, QRect geometry, Args&&... args) {
    return add<W>(parent, QString::fromLatin1(name), geometry, std::forward<Args>(args)...);
}
// The object name of a control the model drives, from its table.
inline QString controlName(ControlId id) {
    return QString::fromUtf8(id.objectName().data(),
                             static_cast<qsizetype>(id.objectName().size()));
}
template <class W, class... Args>
W* add(QWidget* parent, ControlId id, QRect geometry, Args&&... args) {
    return add<W>(parent, controlName(id), geometry, std::forward<Args>(args)...);
}

// A control whose tooltip the program switches on and off: switched off, it shows
// none.
class SwitchedToolTip {
public:
    virtual ~SwitchedToolTip() = default;
    virtual void setToolTipOn(bool on) = 0;
    virtual bool toolTipOn() const = 0;
};

// A label as wide and high as its text, as the layout's labels without a size are.
QLabel* fittedLabel(QWidget* parent, const QString& name, QPoint at, const QString& text,
                    const QFont& font, const QColor& colour);

// Makes a control report its clicks: the left button pressed on the control
// itself, not passed up from a child that lies on it, and released inside it. A
// clickable control connects one to its own clicked() signal in its constructor.
class Clicks : public QObject {
    Q_OBJECT
public:
    explicit Clicks(QWidget* control);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_control;
    bool m_pressed = false;
};

// How a panel's edge looks: none, raised or lowered, inside and outside.
enum class Bevel { None, Raised, Lowered };

class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    void setColour(const QColor& colour);
    void setTextColour(const QColor& colour);
    void setBevels(Bevel outer, Bevel inner, int width = 1);
    // A tick or a cross drawn in the middle, over the colour.
    void setMark(Mark mark);
    Mark mark() const { return m_mark; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_caption;
    Mark m_mark = Mark::None;
    Bevel m_outer = Bevel::Raised;
    Bevel m_inner = Bevel::None;
    int m_bevelWidth = 1;
};

// A picture: stretched over the control, or drawn at its own size from the
// top-left corner and cut at the control's edges. It is decoded when it is first
// painted, so pictures on pages nobody opens cost nothing, and from the file that
// has as many pixels as the control covers on the screen (see pictures.h): sharp
// at every pixel ratio, and at ratio 1 decoded straight at its own size.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);

    // A file under :/pictures. A stretched picture may be kept at a fraction of the
    // pixels it is shown at (detail below 1), for one that is mostly covered anyway.
    void setPicture(const QString& file, bool stretched, qreal detail = 1.0);
    // A picture that other controls mostly cover, as the window's background is,
    // is painted only where it shows: where it lies under the controls, stretching
    // it would be most of the work of a frame for pixels nobody sees.
    void setMostlyCovered(bool covered) { m_mostlyCovered = covered; }

    // Starts decoding the picture on another thread, for its size now, so that its
    // first paint finds it ready; for a picture the next frame shows.
    void prepare();

    // The file under :/pictures it was last decoded from; empty before it is painted.
    QString source() const { return m_source; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_file;
    QString m_source;
    QPixmap m_pixmap;  // decoded, at the size it is drawn at when stretched
    qreal m_ratio = 0; // the device pixel ratio it was decoded for
    bool m_stretched = false;
    qreal m_detail = 1.0;
    bool m_mostlyCovered = false;
    Aside<DecodedPicture> m_prepared; // being decoded for this size and ratio
    QSize m_preparedSize;
    qreal m_preparedRatio = 0;
};

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();
};

} // namespace mavu::ui
