// A whole program on the test bed: the model with a virtual clock, recording
// screens and sound, a seeded random source and a fixed calendar.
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
    // A press on a card: picked up, if it can be.
    void press(int book, CardKind kind = CardKind::Book) {
        run([&] { program.board().cardPressed(book, kind); });
    }
    bool holds(int book, CardKind kind = CardKind::Book) const {
        return screen.held == std::pair(book, kind);
    }
    // A press on a card, and the drop of the card taken at (x, y) or onto a place.
    void drop(int book, int x, int y, CardKind kind = CardKind::Book) {
        press(book, kind);
        if (holds(book, kind))
            run([&] { program.board().drop(book, kind, {x, y}); });
    }
    void dropOnPlace(int book, int place, CardKind kind = CardKind::Book) {
        const board::Cell cell = board::cellOfPlace(place);
        drop(book, board::kGrid.columnLeft[cell.column], board::kGrid.rowTop[cell.row], kind);
    }
    // The held card dropped with the place cursor: onto one of the places offered
    // (by index; -1 for the one the cursor starts on) or into the deal area.
    void dropOnOffered(int index) {
        const auto [book, kind] = *screen.held;
        const auto& places = screen.offered.places;
        const board::Point at =
            places.at(static_cast<std::size_t>(index < 0 ? screen.offered.start : index));
        run([&] { program.board().drop(book, kind, at); });
    }
    void dropInDealArea() {
        const auto [book, kind] = *screen.held;
        run([&] { program.board().drop(book, kind, screen.offered.dealArea); });
    }
    void putBack() {
        run([&] { program.board().putBack(); });
    }

    VirtualClock clock;
    RecordingScreen screen;
    RecordingBookListScreen bookListScreen;
    RecordingSound sound;
    SeededRandom random;
    FixedCalendar calendar;
    Program program{Platform{clock, screen, sound, random, calendar},
                    ProgramScreens{screen, bookListScreen}};
};

} // namespace mavu::test
