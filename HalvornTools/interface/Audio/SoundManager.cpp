/*
 * Plays one-shot sounds while the stored switch is on and drops repeats of listed clips that come
 * too soon. The positional Play only adds a screen test before the plain one, so both obey the
 * same switch and intervals. The interval table and the audio source are created when first
 * needed.
 */
#include "HalvornTools/interface/Audio/SoundManager.h"

#include "HalvornTools/Prefs/PrefsUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace HalvornTools::Audio {

bool SoundManager::on() { return PrefsUtils::GetBool(PrefsKey, true); }

void SoundManager::SetOn(bool value) { PrefsUtils::SetBool(PrefsKey, value); }

void SoundManager::Awake()
{
    instance_ = Engine::Ref<SoundManager>(this);
    cam = Engine::Ref<Engine::Camera>(Engine::Camera::main());
}

// Play calls this only while lastPlayTimes is empty, so entries added to dontPlayTooOften after
// that are not picked up.
void SoundManager::BuildLastPlayTimes()
{
    lastPlayTimes.emplace();
    for (const DontPlayTooOften& entry : dontPlayTooOften) {
        if (!entry.clip) {
            Engine::Debug::LogError("A sound held back from playing too often has no clip; the entry is skipped");
            continue;
        }
        // emplace leaves an existing entry untouched, which is why the first interval wins for a
        // clip listed twice.
        const bool added = lastPlayTimes->emplace(entry.clip, DontPlayTooOftenState{entry.minInterval, 0.0f}).second;
        if (!added)
            Engine::Debug::LogError("The sound \"" + entry.clip->name() +
                                    "\" is held back from playing too often twice; its first interval holds");
    }
}

void SoundManager::Play(const std::shared_ptr<Engine::AudioClip>& clip)
{
    if (!on()) return;
    if (!lastPlayTimes) BuildLastPlayTimes();
    if (auto it = lastPlayTimes->find(clip); it != lastPlayTimes->end()) {
        const float now = Engine::Time::time();
        // With an interval of 0.5 s and a last play at 10 s, a call at 10.25 s is dropped and one
        // at 10.5 s plays. A dropped call leaves lastTime alone, so steady requests cannot hold
        // the sound back forever.
        if (it->second.lastTime + it->second.minInterval > now) return;
        it->second.lastTime = now;
    }
    if (!source) source = gameObject()->AddComponent<Engine::AudioSource>();
    source->PlayOneShot(clip);
}

void SoundManager::Play(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Vector3 pos)
{
    if (IsInsideScreen(pos)) Play(clip);
}

bool SoundManager::IsInsideScreen(Engine::Vector3 pos) const
{
    const Engine::Camera* camera = cam.Get();
    // Falls back to the current main camera when the one found in Awake is gone.
    if (!camera) camera = Engine::Camera::main();
    if (!camera) {
        Engine::Debug::LogError("There is no camera to tell whether a sound is on screen");
        return false;
    }
    const Engine::Vector3 viewport = camera->WorldToViewportPoint(pos);
    // The visible area spans 0 to 1 on both axes, edges included.
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

} // namespace HalvornTools::Audio
