#include "HalvornTools/interface/Audio/MusicManager.h"

#include "HalvornTools/Async/AwaitExtensions.h"
#include "HalvornTools/Prefs/PrefsUtils.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Random.h"

#include <algorithm>

namespace HalvornTools::Audio {

bool MusicManager::on() { return PrefsUtils::GetBool(PrefsKey, true); }

void MusicManager::SetOn(bool value) { PrefsUtils::SetBool(PrefsKey, value); }

void MusicManager::Awake()
{
    ComponentHasInstance<MusicManager>::Awake();
    source = GetComponent<Engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<Engine::AudioSource>();
}

void MusicManager::Start()
{
    if (musics.empty()) {
        Engine::Debug::LogWarning("The music manager has no tracks: no music plays");
        return;
    }
    // Drawn from a copy of the shared generator: a seeded game (its arena, say) then runs the
    // same with the music manager as without it.
    Engine::Random draw = Engine::Random::Shared();
    ind = draw.Range(0, static_cast<int>(musics.size()));
}

void MusicManager::Update()
{
    if (!source) {
        // Someone removed it; the manager adds its source only when it is created.
        if (!sourceMissingLogged_) Engine::Debug::LogError("The music manager's audio source is gone: no music plays");
        sourceMissingLogged_ = true;
        return;
    }
    const bool isOn = on();
    const bool playing = source->isPlaying();
    if (isOn && !playing) {
        const int count = static_cast<int>(musics.size());
        if (count == 0) return;
        // The list may have been changed since the index was set.
        const int current = (ind % count + count) % count;
        AwaitExtensions::WrapErrors(Playing(musics[static_cast<std::size_t>(current)], -1, kFadeInOutTime));
        ind = (current + 1) % count;
    } else if (!isOn && playing) {
        source->Stop();
    }
}

Engine::Task<> MusicManager::Playing(std::shared_ptr<Engine::AudioClip> clip, float endTime, float fadeInOutTime)
{
    // Runs on after this call returns: past its first wait it reaches the manager only
    // through handles that tell when it is gone.
    const Engine::Ref<MusicManager> self(this);
    Engine::Ref<Engine::AudioSource> player = source;
    const int mine = ++playingCount_;
    if (!player) {
        Engine::Debug::LogError("The music manager has no audio source to play on");
        co_return;
    }
    player->SetClip(clip);
    player->Play();
    while (player->isPlaying() && (endTime < 0 || player->time() < endTime)) {
        co_await Engine::EndOfFrame{};
        if (!self || self->playingCount_ != mine || !self->source || self->source != player || player->clip() != clip)
            co_return;
        if (fadeInOutTime > 0) {
            const float t = player->time();
            player->SetVolume(std::clamp(std::min(t, clip->length() - t) / fadeInOutTime, 0.0f, 1.0f));
        }
    }
}

} // namespace HalvornTools::Audio
