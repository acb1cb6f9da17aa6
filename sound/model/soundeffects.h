// The eight sounds, the device flag and the two user switches (boards, exercise).
#pragma once

#include "platform/model/platform.h"

#include <optional>
#include <string_view>

namespace mavu {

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

    // Plays a sound without waiting. Asked for while the device is not known, the
    // sound is held (the last one asked for) and played when a device turns out to
    // exist.
    void play(Sound sound);

    void boardSwitchPressed();
    void exerciseSwitchPressed();

    bool deviceKnown() const { return m_deviceKnown; }
    bool soundOn() const { return m_soundOn; }
    bool boardSoundOn() const { return m_boardSoundOn; }
    bool exerciseSoundOn() const { return m_exerciseSoundOn; }

private:
    void deviceCountKnown(int count);
    void showSwitch(ControlId button, bool on);
    void enableSwitches(bool enabled);

    SoundOutput& m_output;
    Screen& m_screen;
    bool m_deviceKnown = false;     // the output has answered; SoundOn is fixed from then on
    bool m_soundOn = false;         // SoundOn: the machine has an output device
    bool m_boardSoundOn = false;    // BoardSoundOn
    bool m_exerciseSoundOn = false; // ExerciseSoundOn
    std::optional<Sound> m_held;    // asked for before the device was known
};

} // namespace mavu
