// What a screen reader reads of a board: each card by the name of its book or its
// writer, each place by its number with what lies on it as its value.
#pragma once

namespace mavu::ui {

// The interfaces of the cards and the places: once, before any window.
void installBoardAccessibility();

} // namespace mavu::ui
