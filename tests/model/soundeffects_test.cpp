#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

namespace mavu {
namespace {

using test::TestProgram;

TEST(SoundEffects, NamesMatchWithoutRegardToCase) {
    struct Case {
        const char* name;
        int sound;
    };
    for (const Case& c :
         {Case{"Sound1", 1}, Case{"sound8", 8}, Case{"SOUND5", 5}, Case{"Sound9", 0},
          Case{"Sound0", 0}, Case{"Sound", 0}, Case{"Sound10", 0}, Case{"Klang1", 0}, Case{"", 0}})
        EXPECT_EQ(SoundEffects::soundNumber(c.name), c.sound) << c.name;
}

TEST(SoundEffects, WithADeviceBothSwitchesAreOnAndEachButtonFlipsOnlyItsOwn) {
    TestProgram t;
    t.start();
    SoundEffects& s = t.program.sound();
    EXPECT_EQ(t.screen["BitBtn_Sound"].caption, "Sound=on");
    EXPECT_EQ(t.screen["BitBtn_Sound2"].caption, "Sound=on");
    EXPECT_TRUE(t.screen["BitBtn_Sound"].enabled);

    s.BitBtn_SoundClick();
    EXPECT_FALSE(s.boardSoundOn());
    EXPECT_TRUE(s.exerciseSoundOn());
    EXPECT_EQ(t.screen["BitBtn_Sound"].caption, "Sound=off");
    EXPECT_EQ(t.screen["BitBtn_Sound2"].caption, "Sound=on");

    s.BitBtn_Sound2Click();
    s.BitBtn_SoundClick();
    EXPECT_TRUE(s.boardSoundOn());
    EXPECT_FALSE(s.exerciseSoundOn());
    EXPECT_EQ(t.screen["BitBtn_Sound"].caption, "Sound=on");
    EXPECT_EQ(t.screen["BitBtn_Sound2"].caption, "Sound=off");

    // The switches gate their callers, not the player: every sound still plays.
    t.sound.played.clear();
    s.PlayWave("Sound5");
    s.PlayWave("nothing");
    EXPECT_EQ(t.sound.played, std::vector<int>{5});
}

TEST(SoundEffects, WithoutADeviceNothingPlaysAndTheButtonsAreDisabled) {
    TestProgram t(/*soundDevices=*/0);
    t.start();
    SoundEffects& s = t.program.sound();
    EXPECT_FALSE(s.soundOn());
    EXPECT_FALSE(s.boardSoundOn());
    EXPECT_FALSE(s.exerciseSoundOn());
    for (const char* button : {"BitBtn_Sound", "BitBtn_Sound2"}) {
        EXPECT_EQ(t.screen[button].caption, "Sound=off") << button;
        EXPECT_FALSE(t.screen[button].enabled) << button;
    }
    for (int n = 1; n <= 8; ++n)
        s.PlayWave("Sound" + std::to_string(n));
    EXPECT_TRUE(t.sound.played.empty());
}

} // namespace
} // namespace mavu
