// A whole program on the test bed: the model with a virtual clock, a recording
// screen and sound, a seeded random source and a fixed calendar.
#pragma once

#include "app/model/program.h"
#include "tests/testbed/recording.h"
#include "tests/testbed/virtualclock.h"

namespace mavu::test {

struct TestProgram {
    explicit TestProgram(int soundDevices = 1, int day = 2, unsigned seed = 1)
        : sound(soundDevices), random(seed), calendar(day) {}

    // Creation and first paint, as the program starts.
    void start() {
        program.FormCreate();
        program.FormPaint();
    }

    VirtualClock clock;
    RecordingScreen screen;
    RecordingSound sound;
    SeededRandom random;
    FixedCalendar calendar;
    Program program{Platform{clock, screen, sound, random, calendar}};
};

} // namespace mavu::test
