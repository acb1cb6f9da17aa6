#include "platform/view/focusframe.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QWidget>

namespace mavu::ui {
namespace {

constexpr char kOwnFocus[] = "mavuShowsOwnFocus";
// Black and white: whatever a ground's colour, one of the two stands out from it
// by at least 4.5 : 1, and each from the other by 21 : 1.
const QColor kDarkBand(0, 0, 0);
const QColor kLightBand(255, 255, 255);

// The part of a control that the ring goes round, in the control's coordinates.
QRect focusedPart(QWidget* control) {
    if (auto* tabs = qobject_cast<QTabBar*>(control)) {
        const QRect tab = tabs->tabRect(tabs->currentIndex());
        return tab.isValid() ? tab : control->rect();
    }
    auto* box = qobject_cast<QCheckBox*>(control);
    auto* radio = qobject_cast<QRadioButton*>(control);
    if (box || radio) {
        // The box or circle and its caption, not the room the control leaves beside them.
        auto* button = static_cast<QAbstractButton*>(control);
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle* style = button->style();
        QRect part = style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator
                                                 : QStyle::SE_CheckBoxIndicator,
                                           &option, button);
        if (!option.text.isEmpty())
            part |= style->subElementRect(radio ? QStyle::SE_RadioButtonFocusRect
                                                : QStyle::SE_CheckBoxFocusRect,
                                          &option, button);
        // Room beside the box for the ring's inner band, which would cover its rim.
        part &= control->rect();
        part.adjust(-kFocusBandWidth, 0, kFocusBandWidth, 0);
        return part.isValid() ? part : control->rect();
    }
    return control->rect();
}

// The ring of one window: a control of the window above all others, which takes
// no clicks and covers nothing but the ring itself.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* window) : QWidget(window) {
        setObjectName(QStringLiteral("mavuFocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // Goes round `control` from now on; round nothing for none.
    void follow(QWidget* control) {
        for (const QPointer<QWidget>& w : std::as_const(m_watched))
            if (w)
                w->removeEventFilter(this);
        m_watched.clear();
        disconnect(m_tabChange);
        m_control = control;
        if (control) {
            // Its place in the window changes as it or any of its parents moves.
            for (QWidget* w = control; w && w != parentWidget(); w = w->parentWidget()) {
                w->installEventFilter(this);
                m_watched.append(w);
            }
            if (auto* tabs = qobject_cast<QTabBar*>(control))
                m_tabChange = connect(tabs, &QTabBar::currentChanged, this, &FocusRing::place);
        }
        place();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::DynamicPropertyChange:
        case QEvent::StyleChange:
        case QEvent::FontChange:
            place();
            break;
        default:
            break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int band = kFocusBandWidth;
        // A dark band along the control's edge between two light ones, the inner of
        // them on the control's own rim: whatever lies under the ring, and however
        // the ground changes across it, part of it stands out.
        const QRect bands[] = {rect(), rect().adjusted(band, band, -band, -band),
                               rect().adjusted(2 * band, 2 * band, -2 * band, -2 * band)};
        const QColor colours[] = {kLightBand, kDarkBand, kLightBand};
        for (int i = 0; i < 3; ++i) {
            const QRect& r = bands[i];
            p.fillRect(QRect(r.left(), r.top(), r.width(), band), colours[i]);
            p.fillRect(QRect(r.left(), r.bottom() - band + 1, r.width(), band), colours[i]);
            p.fillRect(QRect(r.left(), r.top(), band, r.height()), colours[i]);
            p.fillRect(QRect(r.right() - band + 1, r.top(), band, r.height()), colours[i]);
        }
    }

private:
    void place() {
        QWidget* c = m_control;
        if (!c || !c->isVisible() || c->property(kOwnFocus).toBool()) {
            hide();
            return;
        }
        const QRect part = focusedPart(c);
        // Two bands outside the control's edge, one inside it.
        const int outside = 2 * kFocusBandWidth;
        const int width = outside + kFocusBandWidth;
        const QRect ring = QRect(c->mapTo(parentWidget(), part.topLeft()), part.size())
                               .adjusted(-outside, -outside, outside, outside);
        setGeometry(ring);
        // Only the ring is this control's: what lies inside it is painted as ever.
        setMask(QRegion(rect()) - QRegion(rect().adjusted(width, width, -width, -width)));
        raise();
        show();
        update();
    }

    QPointer<QWidget> m_control;
    QList<QPointer<QWidget>> m_watched; // the control and its parents
    QMetaObject::Connection m_tabChange;
};

// The ring is drawing, nothing to read: assistive technology passes it by.
class FocusRingAccessible : public QAccessibleWidget {
public:
    explicit FocusRingAccessible(QWidget* ring) : QAccessibleWidget(ring) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

QAccessibleInterface* focusRingFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("mavu::ui::FocusRing") && object->isWidgetType())
        return new FocusRingAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

FocusRing* ringOf(QWidget* window, bool make) {
    auto* ring = window->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly);
    if (!ring && make)
        ring = new FocusRing(window);
    return ring;
}

} // namespace

void installFocusFrame() {
    QAccessible::installFactory(focusRingFactory);
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* old, QWidget* now) {
        if (old)
            if (FocusRing* ring = ringOf(old->window(), false))
                ring->follow(nullptr);
        if (now && !now->isWindow())
            ringOf(now->window(), true)->follow(now);
    });
}

void showOwnFocus(QWidget* control, bool own) {
    control->setProperty(kOwnFocus, own);
}

} // namespace mavu::ui

#include "focusframe.moc"
