// The exercise tab: the run row with its gap, the seven offered books, the
// stop-watch, average and counter displays, the warning and the instructions on
// the page; and the tab's control strip below the page control with the block
// length, the difficulty, the start button and the result display. Every control
// carries the name the model knows it by.
#pragma once

class QWidget;

namespace mavu::ui {

class Panel;

// Fills the exercise page, bottom to top: the backdrop first, the instructions last.
void buildExercisePage(QWidget* page);

// Adds the exercise's controls to its strip, which already holds its sound switch.
void buildExerciseStrip(Panel* strip);

} // namespace mavu::ui
