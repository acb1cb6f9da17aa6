// The program's start-up on the test bed: creation, first paint, the frame's clicks
// and the end.
#include "board/model/boardtimers.h"
#include "exercise/model/exercisetimers.h"
#include "platform/model/timings.h"
#include "reference/model/referencetimers.h"
#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

namespace mavu {
namespace {

using test::TestProgram;

// Only startUp() runs here, without a paint, so what is checked is the state that creation alone
// leaves behind.
TEST(StartUp, TheFrameStandsAsLaidOut) {
    TestProgram t;
    t.program.startUp();
    auto& s = t.screen;
    EXPECT_TRUE(t.program.firstPaintPending());
    EXPECT_EQ(s.clientSize, std::make_pair(kClientWidth, kClientHeight));
    EXPECT_EQ(s["StatusBar1.0"].caption, " Version 2.64");
    EXPECT_FALSE(s["StatusBar1.1"].caption.empty());
    EXPECT_FALSE(s["StatusBar1.2"].caption.empty());
    EXPECT_FALSE(s["Label_Autor"].caption.empty());
    EXPECT_EQ(s["Button_Helfen"].caption, "Hilfe /\nLernen");
    EXPECT_EQ(s["PageControl1"].page, kGreekPage);
    EXPECT_EQ(t.program.activePage(), kGreekPage);
    EXPECT_FALSE(s["RadioButton_Mi1"].checked);
    EXPECT_TRUE(s["RadioButton_Mi2"].checked);
    EXPECT_TRUE(s["RadioButton_SofortCheck"].checked);
    // Widgets start out visible on the recording screen, so this holds only if start-up hid the
    // panel.
    EXPECT_FALSE(s["Panel_Uhr"].visible);
    EXPECT_EQ(s["Panel_BonusPunkte"].caption, "50");
    for (const char* footer : {"Panel18", "Panel21"}) {
        EXPECT_FALSE(s[footer].visible) << footer;
        // The front of the stacking list is the rearmost widget, and each lowering inserts there:
        // lowering one footer and then the other leaves them at 0 and 1, so either order passes.
        EXPECT_EQ(s.stacking().front() == footer || s.stacking()[1] == footer, true) << footer;
    }
    EXPECT_EQ(s["Panel21"].position, std::make_pair(0, 578));
    EXPECT_EQ(t.random.reseeds, 1);

    for (int page : {kHebrewPage, kGreekPage}) {
        const SectionState& b = t.program.section(page);
        EXPECT_FALSE(b.running);
        EXPECT_TRUE(b.mixing == Mixing::SideBySide && b.checkMode == CheckMode::Immediately &&
                    b.rating && !b.stopTime);
        EXPECT_EQ(b.helpCount, 0);
    }
    EXPECT_EQ(t.program.section(kHebrewPage).bonusPoints, 80);
    EXPECT_EQ(t.program.section(kGreekPage).bonusPoints, 50);
}

TEST(StartUp, OnlyThePauseTimerRunsAfterCreation) {
    TestProgram t;
    t.program.startUp();
    for (TimerName stopped :
         {board::timer::kHebrewClock, board::timer::kGreekClock, board::timer::kBlink,
          board::timer::kHintRest, exercise::timer::kStopWatch, reference::timer::kTicker})
        EXPECT_FALSE(t.clock.isEnabled(stopped)) << stopped.text();
    EXPECT_TRUE(t.clock.isEnabled(timer::kPause));
    EXPECT_EQ(t.clock.interval(board::timer::kBlink), timings::kBlinkMs);
    EXPECT_EQ(t.clock.interval(board::timer::kHintRest), timings::kHintRestMs);
}

TEST(StartUp, DealAreaPicturesFollowTheDayOfTheMonth) {
    for (int day = 1; day <= 31; ++day) {
        TestProgram t(1, day);
        t.program.startUp();
        // Days 1, 4, 7 and so on up to 31 leave remainder 1 and hide both pictures; day 2
        // (remainder 2) and day 3 (remainder 0) show them.
        const bool shown = day % 3 != 1;
        EXPECT_EQ(t.screen["Image_BG91"].visible, shown) << day;
        EXPECT_EQ(t.screen["Image_BG92"].visible, shown) << day;
    }
}

TEST(StartUp, TheStartUpSoundPlaysAtTheFirstPaintOnly) {
    TestProgram t;
    t.program.startUp();
    EXPECT_TRUE(t.sound.played.empty());
    t.program.windowPainted();
    t.program.windowPainted(); // minimised and restored
    // The script runs inside showModal(), so it has to be in place before helpPressed() opens the
    // list.
    t.screen.modalScripts["TForm2"] = [&] { t.program.windowPainted(); };
    t.program.helpPressed();   // painted under the book list
    t.program.windowPainted(); // after the book list closed
    EXPECT_EQ(t.sound.played, std::vector{Sound::StartUp});
    EXPECT_FALSE(t.program.firstPaintPending());
    EXPECT_TRUE(t.screen["Image8"].fillsClientArea);
}

TEST(StartUp, AFirstPaintWhileTheListIsOpenWaitsWithTheSound) {
    TestProgram t;
    t.program.startUp();
    t.screen.modalScripts["TForm2"] = [&] {
        t.program.windowPainted();
        EXPECT_TRUE(t.sound.played.empty());
        EXPECT_FALSE(t.screen.mainWindowEnabled);
    };
    t.program.helpPressed();
    EXPECT_TRUE(t.screen.mainWindowEnabled);
    // Closing the list plays nothing by itself; the sound waits for the next paint, which still
    // counts as the first.
    EXPECT_TRUE(t.sound.played.empty());
    t.program.windowPainted();
    EXPECT_EQ(t.sound.played, std::vector{Sound::StartUp});
}

TEST(StartUp, TheStartUpSoundStaysSilentWithoutADevice) {
    // With a device count of 0 the paint in start() plays nothing, yet it is used up as the first
    // paint, so none stays pending.
    TestProgram t(0);
    t.start();
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_FALSE(t.program.firstPaintPending());
}

// All three handlers flip the same state of Image8, so starting from shown the four clicks give
// hidden, shown, hidden, shown.
TEST(Frame, ClicksOnThePictureTheClientAreaAndClickToggleTheBackground) {
    TestProgram t;
    t.start();
    EXPECT_TRUE(t.program.backgroundShown());
    t.program.backgroundClicked();
    EXPECT_FALSE(t.screen["Image8"].visible);
    t.program.clientAreaClicked();
    EXPECT_TRUE(t.screen["Image8"].visible);
    t.program.clickLabelClicked();
    EXPECT_FALSE(t.screen["Image8"].visible);
    t.program.clickLabelClicked();
    EXPECT_TRUE(t.screen["Image8"].visible);
}

TEST(Frame, EndingWaitsForARunningPause) {
    TestProgram t;
    t.start();
    // Both begin as true so that the test fails if a callback that should clear them never runs.
    bool endedInsidePause = true, endedBeforeHandlerEnd = true;
    t.clock.at(100, [&] {
        // The pause starts at 100 and is due to last until 569, so the clock has to run the events
        // at 200 and 300 while this handler still waits inside pauseFor(). The end chosen at 200
        // may take effect only after the handler has returned.
        t.program.pause().pauseFor(469);
        endedBeforeHandlerEnd = t.clock.ended();
    });
    t.clock.at(200, [&] { t.program.endChosen(); });
    t.clock.at(300, [&] { endedInsidePause = t.clock.ended(); });
    t.clock.runUntil(1000);
    EXPECT_FALSE(endedInsidePause);
    EXPECT_FALSE(endedBeforeHandlerEnd);
    EXPECT_TRUE(t.clock.ended());
}

TEST(Frame, EndingOutsideAPauseEndsAtOnce) {
    TestProgram t;
    t.start();
    t.clock.at(10, [&] { t.program.endChosen(); });
    // The clock stops at the very moment of the choice, so an end put off to any later time would
    // fail here.
    t.clock.runUntil(10);
    EXPECT_TRUE(t.clock.ended());
}

} // namespace
} // namespace mavu
