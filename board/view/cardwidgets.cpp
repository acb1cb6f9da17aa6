#include "board/view/cardwidgets.h"

#include "board/view/cardwidget.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace mavu::ui {

void CardWidgets::whenThere(int book, CardKind kind, std::function<void(CardWidget&)> apply) {
    if (book < 1 || book > kBookCount)
        return;
    m_screen.whenThere(board::control::card(book, kind), [apply = std::move(apply)](QWidget* w) {
        if (auto* card = qobject_cast<CardWidget*>(w))
            apply(*card);
    });
}

void CardWidgets::setCardVisible(int book, CardKind kind, bool visible) {
    whenThere(book, kind, [visible](CardWidget& c) { c.setVisible(visible); });
}

void CardWidgets::setCardMovable(int book, CardKind kind, bool movable) {
    whenThere(book, kind, [movable](CardWidget& c) { c.setMovable(movable); });
}

void CardWidgets::setCardsInPlay(int firstBook, int lastBook, CardKind kind, bool inPlay) {
    QList<QWidget*> playing;
    for (int book = std::max(firstBook, 1); book <= std::min(lastBook, kBookCount); ++book) {
        whenThere(book, kind, [inPlay](CardWidget& c) { c.setInPlay(inPlay); });
        if (QWidget* c = m_screen.findBuilt(board::control::card(book, kind)))
            playing.append(c);
    }
    if (!inPlay)
        return;
    // Tab takes them column by column from the left, each from the top: in the
    // order of the deal where they lie side by side, and in an order that tells
    // nothing of the books where they lie stacked.
    std::sort(playing.begin(), playing.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->x(), a->y()) < std::pair(b->x(), b->y());
    });
    for (qsizetype i = 1; i < playing.size(); ++i)
        QWidget::setTabOrder(playing[i - 1], playing[i]);
}

void CardWidgets::moveCard(int book, CardKind kind, int left, int top) {
    whenThere(book, kind, [left, top](CardWidget& c) { c.move(left, top); });
}

void CardWidgets::raiseCard(int book, CardKind kind) {
    whenThere(book, kind, [](CardWidget& c) { c.raise(); });
}

void CardWidgets::holdCard(int book, CardKind kind, const HoldTargets& targets) {
    // The user holds it now: its board is built if it was not yet.
    if (auto* card = qobject_cast<CardWidget*>(m_screen.find(board::control::card(book, kind))))
        card->hold(targets);
}

void CardWidgets::letGoCard(int book, CardKind kind) {
    if (auto* card =
            qobject_cast<CardWidget*>(m_screen.findBuilt(board::control::card(book, kind))))
        card->letGo();
}

} // namespace mavu::ui
