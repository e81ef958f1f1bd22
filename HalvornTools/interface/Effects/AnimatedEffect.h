#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"

#include <memory>
#include <vector>

namespace Engine {
class Transform;
}

namespace HalvornTools::UI {

// Plays a list of sprite frames once (then removes its object) or in a loop, on any of its
// displays: an image and a sprite renderer for the frames, and their shadow twins showing
// the index-aligned shadow frames.
class AnimatedEffect : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> pic;
    Engine::Ref<Engine::UI::Image> shadow;
    Engine::Ref<Engine::UI::SpriteRenderer> picSprite;
    Engine::Ref<Engine::UI::SpriteRenderer> shadowSprite;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> sprites;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> shadows;
    bool autoplay = false;
    bool looped = false;

    // Shows frame ind on every present display; an index outside a list is logged and that
    // display is left as it is.
    void ShowInd(int ind);
    // Completes when the effect has removed itself (not looped) or has been destroyed.
    Engine::Task<> Play(float FPS);
    Engine::Task<> Play(Engine::Vector3 worldPos, float FPS);
    // Plays a copy of this effect under parent at 30 frames per second.
    Engine::Task<> PlayInstance(Engine::Vector3 worldPos, Engine::Transform* parent);

    void Awake() override;
};

} // namespace HalvornTools::UI
