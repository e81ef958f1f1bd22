#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Tests {

// An engine on the manual clock whose sound goes to SDL's dummy audio driver.
class AudioFixture : public EngineFixture {
protected:
    AudioFixture() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

    // A silent clip of the given length.
    static std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds)
    {
        return std::make_shared<Engine::AudioClip>(name, 8000, std::vector<float>(static_cast<std::size_t>(seconds * 8000)));
    }

    template <class T>
    static T* Add(const std::string& name = "Audio")
    {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }

    // Runs frames until the game time reaches the given value.
    void StepTo(float time)
    {
        const float dt = time - Engine::Time::time();
        if (dt > 0) Step(dt);
    }
};

} // namespace Tests
