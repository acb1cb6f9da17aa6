// The boards' cards on the screen: what the game asks of a card, done to its widget,
// found by the card's name among the windows' controls.
#pragma once

#include "board/model/cardscreen.h"
#include "platform/view/widgetscreen.h"

namespace mavu::ui {

class CardWidget;

class CardWidgets : public CardScreen {
public:
    explicit CardWidgets(WidgetScreen& screen) : m_screen(screen) {}

    void setCardVisible(int book, CardKind kind, bool visible) override;
    void setCardMovable(int book, CardKind kind, bool movable) override;
    void setCardsInPlay(int firstBook, int lastBook, CardKind kind, bool inPlay) override;
    void moveCard(int book, CardKind kind, int left, int top) override;
    void raiseCard(int book, CardKind kind) override;
    void holdCard(int book, CardKind kind, const HoldTargets& targets) override;
    void letGoCard(int book, CardKind kind) override;

private:
    // Does `apply` to the card now, or once the part that holds its board is built,
    // in the order asked with everything else the screen is asked.
    void whenThere(int book, CardKind kind, std::function<void(CardWidget&)> apply);

    WidgetScreen& m_screen;
};

} // namespace mavu::ui
