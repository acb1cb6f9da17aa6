// The eight sounds, the device flag and the two user switches (boards, exercise).
#pragma once

#include "platform/model/platform.h"

#include <string_view>

namespace mavu {

inline constexpr int kSoundCount = 8;
// What the sound switches say when no output device was found.
inline constexpr std::string_view kNoDeviceText = "Kein Gerät zur Tonausgabe gefunden";

class SoundEffects {
public:
    SoundEffects(SoundOutput& output, Screen& screen);

    // Start-up: asks for an output device. Until the answer comes, the device is not
    // known: both switches are off and both buttons read "Sound=on", disabled, so
    // that no click races the answer. With it, the switches and buttons take their
    // start-up state from the device flag.
    void start();

    // Plays "Sound1" … "Sound8" (any case) without waiting; other names play nothing.
    // Asked for while the device is not known, the sound is held (the last one asked
    // for) and played when a device turns out to exist.
    void PlayWave(std::string_view name);

    void BitBtn_SoundClick();
    void BitBtn_Sound2Click();

    bool deviceKnown() const { return m_deviceKnown; }
    bool soundOn() const { return m_soundOn; }
    bool boardSoundOn() const { return m_boardSoundOn; }
    bool exerciseSoundOn() const { return m_exerciseSoundOn; }

    // "Sound1" … "Sound8" give 1 … 8; anything else gives 0.
    static int soundNumber(std::string_view name);

private:
    void deviceCountKnown(int count);
    void showSwitch(std::string_view button, bool on);
    void enableSwitches(bool enabled);

    SoundOutput& m_output;
    Screen& m_screen;
    bool m_deviceKnown = false;     // the output has answered; SoundOn is fixed from then on
    bool m_soundOn = false;         // SoundOn: the machine has an output device
    bool m_boardSoundOn = false;    // BoardSoundOn
    bool m_exerciseSoundOn = false; // ExerciseSoundOn
    int m_held = 0;                 // asked for before the device was known
};

} // namespace mavu
