#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/sdl/Camera.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace HalvornTools::Audio {

// Plays the game's one-shot sounds while the stored sound switch is on, all on one audio
// source, holding back listed clips that come again too soon.
class SoundManager : public Engine::Behaviour {
public:
    static constexpr const char* PrefsKey = "SoundOn";

    // A clip that sounds at most once per minInterval seconds of game time.
    struct DontPlayTooOften {
        std::shared_ptr<Engine::AudioClip> clip;
        float minInterval = 0.5f;
    };
    struct DontPlayTooOftenState {
        float minInterval = 0;
        // Game time of the last play let through.
        float lastTime = 0;
    };

    // The sound player created last.
    static const Engine::Ref<SoundManager>& instance() { return instance_; }

    // The stored sound switch; on while nothing is stored.
    static bool on();
    static void SetOn(bool value);

    // Nothing while the switch is off or while a listed clip is held back (its last play plus
    // its interval is later than the game time now); otherwise the clip sounds once, over
    // whatever sounds already.
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);
    // As Play(clip), only for a position on screen.
    void Play(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Vector3 pos);
    // The position seen through cam (the main camera when cam is gone) falls within the
    // viewport; its depth is not tested, so a point behind the camera can pass.
    bool IsInsideScreen(Engine::Vector3 pos) const;

    void Awake() override;

    Engine::Ref<Engine::Camera> cam;
    // Added on the first play when missing.
    Engine::Ref<Engine::AudioSource> source;
    // Each clip once; read on the first play.
    std::vector<DontPlayTooOften> dontPlayTooOften;
    // Built from dontPlayTooOften on the first play.
    std::optional<std::unordered_map<std::shared_ptr<Engine::AudioClip>, DontPlayTooOftenState>> lastPlayTimes;

private:
    void BuildLastPlayTimes();

    static inline Engine::Ref<SoundManager> instance_;
};

// A sound player of a game's own class T (derived from SoundManagerT<T>), reachable typed
// through T::instance().
template <class T>
class SoundManagerT : public SoundManager {
public:
    static const Engine::Ref<T>& instance() { return typedInstance_; }

    void Awake() override
    {
        SoundManager::Awake();
        T* self = dynamic_cast<T*>(this);
        if (!self) throw std::logic_error("A sound player of another class cannot be the typed instance");
        typedInstance_ = Engine::Ref<T>(self);
    }

private:
    static inline Engine::Ref<T> typedInstance_;
};

} // namespace HalvornTools::Audio
