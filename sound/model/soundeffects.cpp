#include "sound/model/soundeffects.h"

#include <cctype>

namespace mavu {

SoundEffects::SoundEffects(SoundOutput& output, Screen& screen)
    : m_output(output), m_screen(screen) {}

void SoundEffects::start() {
    m_soundOn = m_output.outputDeviceCount() > 0;
    m_boardSoundOn = m_soundOn;
    m_exerciseSoundOn = m_boardSoundOn;
    showSwitch("BitBtn_Sound", m_boardSoundOn);
    showSwitch("BitBtn_Sound2", m_boardSoundOn);
    if (!m_soundOn) {
        m_screen.setEnabled("BitBtn_Sound", false);
        m_screen.setEnabled("BitBtn_Sound2", false);
    }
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
    if (!m_soundOn)
        return;
    if (const int n = soundNumber(name); n != 0)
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

} // namespace mavu
