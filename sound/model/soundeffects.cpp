#include "sound/model/soundeffects.h"

#include <cctype>
#include <utility>

namespace mavu {

SoundEffects::SoundEffects(SoundOutput& output, Screen& screen)
    : m_output(output), m_screen(screen) {}

void SoundEffects::start() {
    // What the buttons show while the output is asked; most outputs answer inside
    // the call, and the answer then sets them at once.
    m_deviceKnown = false;
    m_held = 0;
    m_soundOn = m_boardSoundOn = m_exerciseSoundOn = false;
    showSwitch("BitBtn_Sound", true);
    showSwitch("BitBtn_Sound2", true);
    enableSwitches(false);
    m_output.askDeviceCount([this](int count) { deviceCountKnown(count); });
}

void SoundEffects::deviceCountKnown(int count) {
    if (std::exchange(m_deviceKnown, true))
        return;
    m_soundOn = count > 0;
    m_boardSoundOn = m_soundOn;
    m_exerciseSoundOn = m_boardSoundOn;
    showSwitch("BitBtn_Sound", m_boardSoundOn);
    showSwitch("BitBtn_Sound2", m_boardSoundOn);
    enableSwitches(m_soundOn);
    // A switch that cannot be pressed says why.
    if (!m_soundOn)
        for (std::string_view button : {"BitBtn_Sound", "BitBtn_Sound2"})
            m_screen.setToolTip(button, kNoDeviceText);
    if (const int held = std::exchange(m_held, 0); held != 0 && m_soundOn)
        m_output.play(held);
}

int SoundEffects::soundNumber(std::string_view name) {
    constexpr std::string_view prefix = "sound";
    if (name.size() != prefix.size() + 1)
        return 0;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != prefix[i])
            return 0;
    const char digit = name.back();
    return digit >= '1' && digit <= '0' + kSoundCount ? digit - '0' : 0;
}

void SoundEffects::PlayWave(std::string_view name) {
    const int n = soundNumber(name);
    if (n == 0)
        return;
    if (!m_deviceKnown)
        m_held = n;
    else if (m_soundOn)
        m_output.play(n);
}

void SoundEffects::BitBtn_SoundClick() {
    m_boardSoundOn = !m_boardSoundOn;
    showSwitch("BitBtn_Sound", m_boardSoundOn);
}

void SoundEffects::BitBtn_Sound2Click() {
    m_exerciseSoundOn = !m_exerciseSoundOn;
    showSwitch("BitBtn_Sound2", m_exerciseSoundOn);
}

void SoundEffects::showSwitch(std::string_view button, bool on) {
    m_screen.setCaption(button, on ? "Sound=on" : "Sound=off");
}

void SoundEffects::enableSwitches(bool enabled) {
    m_screen.setEnabled("BitBtn_Sound", enabled);
    m_screen.setEnabled("BitBtn_Sound2", enabled);
}

} // namespace mavu
