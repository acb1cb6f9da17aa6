/*
 * Supplies Qt's accessibility layer with interfaces for cards and place labels. Qt passes the
 * factory a class name and an object; the matching interface then reads the live widget at each
 * query, so nothing is cached here. A card answers with its spoken name and whether it can be
 * moved, a place with its spoken name and the model's value.
 */
#include "board/view/boardaccessibility.h"

#include "board/model/boardgame.h"
#include "board/view/boardview.h"
#include "board/view/cardwidget.h"
#include "platform/view/accessibility.h"

namespace mavu::ui {
namespace {

class CardAccessible : public QAccessibleWidget {
public:
    explicit CardAccessible(CardWidget* card) : QAccessibleWidget(card, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // The cast holds because the factory creates this interface only for a CardWidget.
        const auto* card = static_cast<const CardWidget*>(widget());
        return QString::fromStdString(spokenCardName(card->book(), card->kind()));
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.movable = static_cast<const CardWidget*>(widget())->isMovable();
        return s;
    }
};

// A place reads as "Platz 12"; the model says what lies on it. Its tooltip is
// never read out: during a game it is a help use, counted when it shows.
class PlaceAccessible : public ControlAccessible {
public:
    explicit PlaceAccessible(PlaceLabel* label) : ControlAccessible(label) {}

    // Description gives the same text as the value, which keeps the base class from choosing
    // another source for it.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description)
            return value();
        return ControlAccessible::text(t);
    }

protected:
    QString name() const override {
        return QString::fromStdString(
            spokenPlaceName(static_cast<const PlaceLabel*>(widget())->place()));
    }
    QString value() const override { return modelValueOf(widget()); }
};

QAccessibleInterface* boardFactory(const QString& className, QObject* object) {
    // The names must match the meta-object's, namespace included; after a rename the branch would
    // silently stop matching.
    if (className == QLatin1String("mavu::ui::CardWidget"))
        return new CardAccessible(static_cast<CardWidget*>(object));
    if (className == QLatin1String("mavu::ui::PlaceLabel"))
        return new PlaceAccessible(static_cast<PlaceLabel*>(object));
    // Null leaves the class to Qt's other factories.
    return nullptr;
}

} // namespace

void installBoardAccessibility() {
    QAccessible::installFactory(boardFactory);
}

} // namespace mavu::ui
