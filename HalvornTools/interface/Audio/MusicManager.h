#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

#include <memory>
#include <vector>

namespace HalvornTools::Audio {

// Plays the playlist one track after another, each fading in over its first seconds and out
// over its last, while the stored music switch is on. A track stopped by the switch is not
// resumed: switching back on starts the next one.
class MusicManager : public ComponentHasInstance<MusicManager> {
public:
    static constexpr const char* PrefsKey = "MusicOn";
    // Seconds over which each playlist track rises from silence and falls back to it.
    static constexpr float kFadeInOutTime = 2.0f;

    // The stored music switch; on while nothing is stored.
    static bool on();
    static void SetOn(bool value);

    // Plays the clip on source until it ends or, for an endTime of 0 or more, until the play
    // position reaches endTime (that ends the task, not the sound). With fadeInOutTime above
    // 0 the volume follows min(t, length - t) / fadeInOutTime, clamped to 0..1, at the end of
    // every frame. Ends early once the manager or its source is gone, the source has been
    // given another clip or a later Playing has started (so one task fades a track that
    // follows itself).
    Engine::Task<> Playing(std::shared_ptr<Engine::AudioClip> clip, float endTime, float fadeInOutTime);

    void Awake() override;
    void Start() override;
    void Update() override;

    Engine::Ref<Engine::AudioSource> source;
    std::vector<std::shared_ptr<Engine::AudioClip>> musics;
    // The next track to start.
    int ind = 0;

private:
    bool sourceMissingLogged_ = false;
    // Counts Playing calls; a task runs only while it is the latest.
    int playingCount_ = 0;
};

} // namespace HalvornTools::Audio
