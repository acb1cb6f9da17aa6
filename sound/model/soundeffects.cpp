/*
 * Lets sounds through only when the machine has an output device. start() resets the state and
 * asks the output; the answer, at once or later, reaches deviceCountKnown(), which sets both
 * switches and plays a held sound. The two switches flip independently, and play() looks at the
 * device flag alone, not at them.
 */
#include "sound/model/soundeffects.h"

#include "sound/model/soundcontrols.h"
#include <utility>

namespace mavu {

namespace control = sound::control;

SoundEffects::SoundEffects(SoundOutput& output, Screen& screen)
    : m_output(output), m_screen(screen) {}

void SoundEffects::start() {
    // What the buttons show while the output is asked; most outputs answer inside
    // the call, and the answer then sets them at once.
    m_deviceKnown = false;
    m_held.reset();
    m_soundOn = m_boardSoundOn = m_exerciseSoundOn = false;
    showSwitch(control::kBoardSoundSwitch, true);
    showSwitch(control::kExerciseSoundSwitch, true);
    enableSwitches(false);
    // Asked last: an answer given inside the call would otherwise be overwritten by the waiting
    // state set above.
    m_output.askDeviceCount([this](int count) { deviceCountKnown(count); });
}

void SoundEffects::deviceCountKnown(int count) {
    // The first answer after start() counts. A later one returns here, so it cannot undo switches
    // the user has pressed since.
    if (std::exchange(m_deviceKnown, true))
        return;
    m_soundOn = count > 0;
    m_boardSoundOn = m_soundOn;
    m_exerciseSoundOn = m_boardSoundOn;
    showSwitch(control::kBoardSoundSwitch, m_boardSoundOn);
    showSwitch(control::kExerciseSoundSwitch, m_boardSoundOn);
    enableSwitches(m_soundOn);
    // A switch that cannot be pressed says why.
    if (!m_soundOn)
        for (ControlId button : {control::kBoardSoundSwitch, control::kExerciseSoundSwitch})
            m_screen.setToolTip(button, kNoDeviceText);
    // Emptied as it is read, so a held sound plays at most once; with a count of 0 it is dropped.
    if (const std::optional<Sound> held = std::exchange(m_held, std::nullopt); held && m_soundOn)
        m_output.play(*held);
}

void SoundEffects::play(Sound sound) {
    if (!m_deviceKnown)
        m_held = sound;
    else if (m_soundOn)
        m_output.play(sound);
}

void SoundEffects::boardSwitchPressed() {
    m_boardSoundOn = !m_boardSoundOn;
    showSwitch(control::kBoardSoundSwitch, m_boardSoundOn);
}

void SoundEffects::exerciseSwitchPressed() {
    m_exerciseSoundOn = !m_exerciseSoundOn;
    showSwitch(control::kExerciseSoundSwitch, m_exerciseSoundOn);
}

void SoundEffects::showSwitch(ControlId button, bool on) {
    m_screen.setCaption(button, on ? "Sound=on" : "Sound=off");
}

void SoundEffects::enableSwitches(bool enabled) {
    m_screen.setEnabled(control::kBoardSoundSwitch, enabled);
    m_screen.setEnabled(control::kExerciseSoundSwitch, enabled);
}

} // namespace mavu
