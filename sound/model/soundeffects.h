// The eight sounds, the device flag and the two user switches (boards, exercise).
#pragma once

#include "platform/model/platform.h"

#include <string_view>

namespace mavu {

inline constexpr int kSoundCount = 8;

class SoundEffects {
public:
    SoundEffects(SoundOutput& output, Screen& screen);

    // Start-up: looks for an output device and sets both switches and buttons.
    void start();

    // Plays "Sound1" … "Sound8" (any case) without waiting; other names play nothing.
    void PlayWave(std::string_view name);

    void BitBtn_SoundClick();
    void BitBtn_Sound2Click();

    bool soundOn() const { return m_soundOn; }
    bool boardSoundOn() const { return m_boardSoundOn; }
    bool exerciseSoundOn() const { return m_exerciseSoundOn; }

    // "Sound1" … "Sound8" give 1 … 8; anything else gives 0.
    static int soundNumber(std::string_view name);

private:
    void showSwitch(std::string_view button, bool on);

    SoundOutput& m_output;
    Screen& m_screen;
    bool m_soundOn = false;         // SoundOn: the machine has an output device
    bool m_boardSoundOn = false;    // BoardSoundOn
    bool m_exerciseSoundOn = false; // ExerciseSoundOn
};

} // namespace mavu
