#include "tests/testbed/testprogram.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mavu {
namespace {

using test::TestProgram;

TEST(SoundEffects, WithADeviceBothSwitchesAreOnAndEachButtonFlipsOnlyItsOwn) {
    TestProgram t;
    t.start();
    SoundEffects& s = t.program.sound();
    EXPECT_EQ(t.screen["BitBtn_Sound"].caption, "Sound=on");
    EXPECT_EQ(t.screen["BitBtn_Sound2"].caption, "Sound=on");
    EXPECT_TRUE(t.screen["BitBtn_Sound"].enabled);

    s.boardSwitchPressed();
    EXPECT_FALSE(s.boardSoundOn());
    EXPECT_TRUE(s.exerciseSoundOn());
    EXPECT_EQ(t.screen["BitBtn_Sound"].caption, "Sound=off");
    EXPECT_EQ(t.screen["BitBtn_Sound2"].caption, "Sound=on");

    s.exerciseSwitchPressed();
    s.boardSwitchPressed();
    EXPECT_TRUE(s.boardSoundOn());
    EXPECT_FALSE(s.exerciseSoundOn());
    EXPECT_EQ(t.screen["BitBtn_Sound"].caption, "Sound=on");
    EXPECT_EQ(t.screen["BitBtn_Sound2"].caption, "Sound=off");

    // The switches gate their callers, not the player: every sound still plays.
    t.sound.played.clear();
    s.play(Sound::Wrong);
    EXPECT_EQ(t.sound.played, std::vector{Sound::Wrong});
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
    for (int n = 1; n <= kSoundCount; ++n)
        s.play(static_cast<Sound>(n));
    EXPECT_TRUE(t.sound.played.empty());
}

// The program asks for the device only after its first frame: until the answer, the
// device is not known.
struct LateAnswer {
    const char* what;
    int devices;
    const char* caption; // of both buttons once the answer is in
    bool held;           // the sound asked for before the answer plays then
};

void PrintTo(const LateAnswer& a, std::ostream* os) {
    *os << a.what;
}

class DeviceAnsweredLate : public ::testing::TestWithParam<LateAnswer> {
protected:
    DeviceAnsweredLate() : t(GetParam().devices) {
        t.sound.answerLater = true;
        t.start(); // the first paint asks for "Sound8"
    }
    TestProgram t;
};

TEST_P(DeviceAnsweredLate, UntilTheAnswerTheButtonsWaitThenTheyShowTheDevice) {
    const LateAnswer& a = GetParam();
    SoundEffects& s = t.program.sound();
    EXPECT_EQ(t.sound.asked, 1);
    EXPECT_FALSE(s.deviceKnown());
    EXPECT_FALSE(s.soundOn());
    EXPECT_FALSE(s.boardSoundOn());
    EXPECT_FALSE(s.exerciseSoundOn());
    for (const char* button : {"BitBtn_Sound", "BitBtn_Sound2"}) {
        EXPECT_EQ(t.screen[button].caption, "Sound=on") << button;
        EXPECT_FALSE(t.screen[button].enabled) << button; // no click can race the answer
        EXPECT_EQ(t.screen[button].toolTipText, "") << button;
    }
    EXPECT_TRUE(t.sound.played.empty());

    t.sound.answer();
    EXPECT_TRUE(s.deviceKnown());
    const bool device = a.devices > 0;
    EXPECT_EQ(s.soundOn(), device);
    EXPECT_EQ(s.boardSoundOn(), device);
    EXPECT_EQ(s.exerciseSoundOn(), device);
    for (const char* button : {"BitBtn_Sound", "BitBtn_Sound2"}) {
        EXPECT_EQ(t.screen[button].caption, a.caption) << button;
        EXPECT_EQ(t.screen[button].enabled, device) << button;
        // A switch that cannot be pressed says why.
        EXPECT_EQ(t.screen[button].toolTipText, device ? "" : "Kein Gerät zur Tonausgabe gefunden")
            << button;
    }
    EXPECT_EQ(t.sound.played, a.held ? std::vector{Sound::StartUp} : std::vector<Sound>{});
}

TEST_P(DeviceAnsweredLate, OnlyTheLastSoundAskedForIsHeldAndLaterOnesPlayAtOnce) {
    SoundEffects& s = t.program.sound();
    s.play(Sound::Warning);
    s.play(Sound::Done);
    t.sound.answer();
    const bool device = GetParam().devices > 0;
    EXPECT_EQ(t.sound.played, device ? std::vector{Sound::Done} : std::vector<Sound>{});
    s.play(Sound::NewTask);
    EXPECT_EQ(t.sound.played,
              (device ? std::vector{Sound::Done, Sound::NewTask} : std::vector<Sound>{}));
}

INSTANTIATE_TEST_SUITE_P(SoundEffects, DeviceAnsweredLate,
                         ::testing::Values(LateAnswer{"OneDevice", 1, "Sound=on", true},
                                           LateAnswer{"TwoDevices", 2, "Sound=on", true},
                                           LateAnswer{"NoDevice", 0, "Sound=off", false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(SoundEffects, BeforeTheAnswerTheImmediateCheckIsSilentWithoutPausesOrStreaks) {
    TestProgram t;
    t.sound.answerLater = true;
    t.start();
    t.startBooks();
    const auto timeBefore = t.clock.now();
    const int wrongBefore = t.program.board().wrongStreak();
    t.dropOnPlace(41, 50);                // wrong
    t.dropOnPlace(40, 40);                // right
    EXPECT_EQ(t.clock.now(), timeBefore); // no gated pause
    EXPECT_EQ(t.program.board().wrongStreak(), wrongBefore);
    EXPECT_EQ(t.program.section(kGreekPage).errors, 1);
    // The deal's closing sound came before the answer, after the start-up sound:
    // only it is held.
    t.sound.answer();
    EXPECT_EQ(t.sound.played, std::vector{Sound::Done});
}

// An output that answers more than once must not undo the user's switches: the
// device flag is fixed by the first answer.
TEST(SoundEffects, TheFirstAnswerFixesTheDeviceFlag) {
    struct AnswersTwice : SoundOutput {
        void askDeviceCount(std::function<void(int)> a) override { answer = std::move(a); }
        void play(Sound) override {}
        std::function<void(int)> answer;
    } output;
    test::RecordingScreen screen;
    SoundEffects s(output, screen);
    s.start();
    output.answer(1);
    s.boardSwitchPressed();
    output.answer(0);
    EXPECT_TRUE(s.soundOn());
    EXPECT_FALSE(s.boardSoundOn());
    EXPECT_TRUE(s.exerciseSoundOn());
    EXPECT_EQ(screen["BitBtn_Sound"].caption, "Sound=off");
    EXPECT_TRUE(screen["BitBtn_Sound2"].enabled);
}

} // namespace
} // namespace mavu
