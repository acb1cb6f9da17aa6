// The sound device behind the program's sound output: Qt Multimedia, in a plugin of
// its own that the program loads once its first frame is on the screen, so that
// the start neither links Qt Multimedia and the sound server's client nor waits
// for the server. Program and plugin are built together, so a C++ interface
// crosses between them.
#pragma once

namespace mavu::ui {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // The number of output devices; 0 without a sound server.
    virtual int outputDeviceCount() const = 0;
    // Loads sound 1..8 ahead of its first use, so that it does not start late.
    virtual void load(int sound) = 0;
    // Plays sound 1..8 without waiting for it; a new sound stops the one playing.
    virtual void play(int sound) = 0;
    virtual bool isPlaying(int sound) const = 0;
};

// The plugin's one entry point, looked up by this name: a new device, the caller's
// to delete.
using CreateSoundDevice = SoundDevice* (*)();
inline constexpr char kCreateSoundDevice[] = "mavu_create_sound_device";

} // namespace mavu::ui
