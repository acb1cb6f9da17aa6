// The exercise tab: the run row with its gap, the seven offered books, the
// stop-watch, average and counter displays, the warning and the instructions on
// the page; and the tab's control strip below the page control with the block
// length, the difficulty, the start button and the result display. Every control
// carries the name the model knows it by.
#pragma once

#include "exercise/model/exerciserun.h"
#include "exercise/model/timelimit.h"

#include <QString>

class QWidget;

namespace mavu::ui {

class Panel;

// Fills the exercise page, bottom to top: the backdrop first, the instructions last.
void buildExercisePage(QWidget* page);

// Adds the exercise's controls to its strip, which already holds its sound switch.
void buildExerciseStrip(Panel* strip);

// Lets the exercise's controls on its page and strip, and the keys 1 to 7 for the
// offers, act on the exercise.
void bindExercise(QWidget* page, Panel* strip, ExerciseRun& exercise);
// The instructions on the page, telling the time a task may take.
void writeInstructions(QWidget* page, TimeLimit limit);
// How the time limit's choice names a limit: "20 Sekunden", …, "unbegrenzt".
QString timeLimitCaption(TimeLimit limit);

} // namespace mavu::ui
