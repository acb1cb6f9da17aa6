// A whole program on the test bed: the model with a virtual clock, a recording
// screen and sound, a seeded random source and a fixed calendar.
#pragma once

#include "app/model/program.h"
#include "tests/testbed/recording.h"
#include "tests/testbed/virtualclock.h"

#include <functional>

namespace mavu::test {

struct TestProgram {
    explicit TestProgram(int soundDevices = 1, int day = 2, unsigned seed = 1)
        : sound(soundDevices), random(seed), calendar(day) {}

    // Creation and first paint, as the program starts.
    void start() {
        program.startUp();
        program.windowPainted();
    }

    // An event that runs to its end, pauses included.
    void run(std::function<void()> event) {
        clock.after(0, std::move(event));
        clock.runFor(0);
    }
    void startBooks() {
        run([&] { program.board().startBooksPressed(); });
    }
    void startWriters() {
        run([&] { program.board().startWritersPressed(); });
    }
    // A press on a card that drops it at (x, y) or onto a place.
    void drop(int book, int x, int y, CardKind kind = CardKind::Book) {
        screen.drops.push_back({x, y});
        run([&] { program.board().Image_01MouseDown(book, kind); });
    }
    void dropOnPlace(int book, int place, CardKind kind = CardKind::Book) {
        const board::Cell cell = board::cellOfPlace(place);
        drop(book, BoardGame::kGrid.ColumnX[cell.column], BoardGame::kGrid.RowY[cell.row], kind);
    }

    VirtualClock clock;
    RecordingScreen screen;
    RecordingSound sound;
    SeededRandom random;
    FixedCalendar calendar;
    Program program{Platform{clock, screen, sound, random, calendar}};
};

} // namespace mavu::test
