// The program's sound output: the Qt Multimedia plugin, loaded when the program
// opens the output after its first frame. Until then no device is known and
// nothing plays; a plugin that is missing or cannot be loaded means no device.
#pragma once

#include "platform/model/platform.h"
#include "sound/model/soundeffects.h"
#include "sound/view/sounddevice.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace mavu::ui {

class QtSoundOutput : public SoundOutput {
public:
    // The plugin is looked for in these folders, in this order; by default next to
    // the program (in the build tree) and where it is installed.
    QtSoundOutput();
    explicit QtSoundOutput(QStringList pluginFolders);
    ~QtSoundOutput() override;

    // The question is answered by open().
    void askDeviceCount(std::function<void(int)> answer) override;
    void play(Sound sound) override;

    // Loads the plugin and asks it for the devices, then gives the answer to the
    // question asked; a second call changes nothing. Returns the device count.
    int open();
    // Loads every sound ahead of its first use, so that none starts late.
    void preload();
    bool isPlaying(Sound sound) const;

    // The plugin folders of the program that runs.
    static QStringList programPluginFolders();
    // The plugin's file name in those folders.
    static QString pluginFileName();

private:
    std::unique_ptr<SoundDevice> loadDevice() const;

    QStringList m_folders;
    std::unique_ptr<SoundDevice> m_device;
    std::function<void(int)> m_answer;
    bool m_opened = false;
    int m_devices = 0;
};

} // namespace mavu::ui
