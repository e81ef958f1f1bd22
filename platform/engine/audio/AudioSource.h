#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {

// Plays one clip at a time (Play) and any number of overlapping one-shots (PlayOneShot).
//
// Its clock is the engine's real time (Time::realtimeSinceStartup), as audio goes on while
// the game is paused: a clip started in one frame plays until the first frame whose real
// time is its length later. So the play position and the end of a clip are the same in the
// window, in a headless run and on the manual clock of tests; the mixer makes it audible.
class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Another clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> clip);

    // 0..1; also applies to the clip playing now.
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // Starts the clip from its beginning; without a clip nothing plays.
    void Play();
    void Stop();
    // The clip started with Play is still within its length.
    bool isPlaying() const;
    // Seconds into that clip; 0 when it is not playing.
    float time() const;

    // Plays the clip once over whatever plays already, at the current volume. An empty clip
    // is an error in the log.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
    // One-shots started on this source, and the latest of them.
    int oneShotCount() const { return oneShotCount_; }
    const std::shared_ptr<AudioClip>& lastOneShot() const { return lastOneShot_; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        int channel;
        std::shared_ptr<AudioClip> clip;
    };

    double Elapsed() const;
    void Silence();
    // Counts this source out of the mixer's users (once).
    void LeaveMixer();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool playing_ = false;
    double startedAt_ = 0;
    int channel_ = -1;
    std::vector<Voice> oneShots_;
    int oneShotCount_ = 0;
    std::shared_ptr<AudioClip> lastOneShot_;
    bool mixerUser_ = true;
};

} // namespace Engine
