#pragma once

namespace Engine {

class AudioClip;

// The sound output through SDL_mixer. It opens on the first play while any audio source
// exists and closes when the last one goes, so nothing of it outlives the engine. Without an
// audio device the game runs silent: one warning, and every play answers -1.
//
// Audio sources keep their own clock (see AudioSource); the mixer only makes it audible, so
// what the game sees does not depend on the device or on the audio thread's timing.
class AudioMixer {
public:
    static constexpr int kChannels = 32;

    // Starts the clip once on a free channel at volume 0..1; the channel, or -1 when nothing
    // sounds (no device, an empty clip, every channel busy).
    static int Play(const AudioClip& clip, float volume);
    // Only while the channel still plays that clip: it may have moved on to another one.
    static void SetVolume(int channel, const AudioClip& clip, float volume);
    static void Stop(int channel, const AudioClip& clip);
    static bool IsPlaying(int channel, const AudioClip& clip);

    static bool isOpen();

    // Audio sources count themselves in and out.
    static void AddUser();
    static void RemoveUser();
    // Releases the converted copy of a clip that is going away (stopping it first).
    static void Forget(const AudioClip* clip);

private:
    static bool Open();
    static void Close();
};

} // namespace Engine
