// The two game boards on the first two pages of the main tab strip: the frame
// around each, the pictures behind the places and the deal area, the lines
// between the places, the numbered place labels, the instruction and rating
// panels, and the 132 cards. Every control carries the name the model knows it by.
#pragma once

#include "board/model/boardgame.h"
#include "board/model/learningaids.h"
#include "platform/view/widgets.h"

#include <QGroupBox>
#include <QLabel>

namespace mavu::ui {
class WidgetScreen;
}

namespace mavu::ui {

// A board's frame. The cards and all else on the board lie in it; a click on a
// bare part of it is a click on the board.
class BoardFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit BoardFrame(QWidget* parent);

signals:
    void clicked();
};

// The number of a place. It tells when the pointer comes onto it or moves on it
// and when it leaves, and shows the place's tooltip only while that is let.
class PlaceLabel : public QLabel, public SwitchedToolTip {
    Q_OBJECT
public:
    PlaceLabel(int place, QWidget* parent);

    int place() const { return m_place; }
    void setToolTipOn(bool on) override { m_toolTipOn = on; }
    bool toolTipOn() const override { return m_toolTipOn; }

signals:
    void hovered(int place);
    void left();

protected:
    bool event(QEvent* event) override;

private:
    int m_place;
    bool m_toolTipOn = false;
};

// Builds the board of a page of the main tab strip: the Hebrew board on page 0,
// the Greek board on page 1. All cards start hidden and not movable; the model
// lays them out.
void buildBoard(QWidget* page, int index);
// Binds a built board to the game and the learning aids: its cards, its place
// labels, and the clicks on its pictures, its surround and its frame.
void bindBoard(QWidget* page, int index, BoardGame& game, LearningAids& aids);
// Binds the game's controls below the tab strip, which both boards share: the
// start buttons, the options and "Hint on".
void bindBoardStrip(QWidget* strip, BoardGame& game, LearningAids& aids);

} // namespace mavu::ui
