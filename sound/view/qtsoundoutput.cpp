#include "sound/view/qtsoundoutput.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

namespace mavu::ui {

QtSoundOutput::QtSoundOutput() = default;
QtSoundOutput::~QtSoundOutput() = default;

int QtSoundOutput::outputDeviceCount() const {
    // Without an audio server the list is empty; a sound played then would stay
    // "playing" for ever, so an empty list means no device.
    return static_cast<int>(QMediaDevices::audioOutputs().size());
}

QSoundEffect& QtSoundOutput::effect(int sound) {
    QSoundEffect*& e = m_effects[static_cast<std::size_t>(sound - 1)];
    if (!e) {
        e = new QSoundEffect(this);
        e->setSource(QUrl(QStringLiteral("qrc:/sounds/sound%1.wav").arg(sound)));
    }
    return *e;
}

void QtSoundOutput::holdUntilPreloaded() {
    m_holding = true;
}

void QtSoundOutput::preload() {
    // The sound held first, so that it starts as soon as can be.
    m_holding = false;
    if (m_held != 0)
        play(std::exchange(m_held, 0));
    for (int n = 1; n <= kSoundCount; ++n)
        effect(n);
}

bool QtSoundOutput::isPlaying(int sound) const {
    const QSoundEffect* e = m_effects[static_cast<std::size_t>(sound - 1)];
    return e && e->isPlaying();
}

void QtSoundOutput::play(int sound) {
    if (sound < 1 || sound > kSoundCount)
        return;
    if (m_holding) {
        m_held = sound;
        return;
    }
    QSoundEffect& e = effect(sound);
    // One sound at a time: a new one cuts the one playing off.
    if (m_playing && m_playing != &e)
        m_playing->stop();
    e.stop();
    e.play();
    m_playing = &e;
}

} // namespace mavu::ui
