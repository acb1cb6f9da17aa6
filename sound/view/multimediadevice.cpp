// The plugin that plays the sounds through Qt Multimedia.
#include "sound/view/sounddevice.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <memory>

namespace mavu::ui {
namespace {

constexpr int kSounds = 8;

class MultimediaDevice : public SoundDevice {
public:
    int outputDeviceCount() const override {
        // Without a sound server the list is empty; a sound played then would stay
        // "playing" for ever, so an empty list means no device.
        return static_cast<int>(QMediaDevices::audioOutputs().size());
    }

    void load(int sound) override {
        if (valid(sound))
            effect(sound);
    }

    void play(int sound) override {
        if (!valid(sound))
            return;
        QSoundEffect& e = effect(sound);
        // One sound at a time: a new one cuts the one playing off.
        if (m_playing && m_playing != &e)
            m_playing->stop();
        e.stop();
        e.play();
        m_playing = &e;
    }

    bool isPlaying(int sound) const override {
        return valid(sound) && m_effects[index(sound)] && m_effects[index(sound)]->isPlaying();
    }

private:
    static bool valid(int sound) { return sound >= 1 && sound <= kSounds; }
    static std::size_t index(int sound) { return static_cast<std::size_t>(sound - 1); }

    QSoundEffect& effect(int sound) {
        std::unique_ptr<QSoundEffect>& e = m_effects[index(sound)];
        if (!e) {
            // The sounds are resources of the program that loads the plugin.
            e = std::make_unique<QSoundEffect>();
            e->setSource(QUrl(QStringLiteral("qrc:/sounds/sound%1.wav").arg(sound)));
        }
        return *e;
    }

    std::array<std::unique_ptr<QSoundEffect>, kSounds> m_effects;
    QSoundEffect* m_playing = nullptr;
};

} // namespace
} // namespace mavu::ui

extern "C" Q_DECL_EXPORT mavu::ui::SoundDevice* mavu_create_sound_device() {
    return new mavu::ui::MultimediaDevice;
}
