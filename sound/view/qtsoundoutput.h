// Plays the embedded sounds through Qt Multimedia.
#pragma once

#include "platform/model/platform.h"
#include "sound/model/soundeffects.h"

#include <QObject>

#include <array>
#include <memory>

class QSoundEffect;

namespace mavu::ui {

class QtSoundOutput : public QObject, public SoundOutput {
    Q_OBJECT
public:
    QtSoundOutput();
    ~QtSoundOutput() override;

    int outputDeviceCount() const override;
    void play(int sound) override;

    // Keeps what is played from now on until preload(): the last sound asked for
    // is played then, so that loading the sounds waits for the first frame.
    void holdUntilPreloaded();
    // Loads every sound ahead of its first use, so that none starts late, and plays
    // the sound held.
    void preload();
    bool isPlaying(int sound) const;

private:
    QSoundEffect& effect(int sound);

    std::array<QSoundEffect*, kSoundCount> m_effects{};
    QSoundEffect* m_playing = nullptr;
    bool m_holding = false;
    int m_held = 0;
};

} // namespace mavu::ui
