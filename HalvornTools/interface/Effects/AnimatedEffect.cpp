/*
 * Turns elapsed time into sprite frames and writes them to the displays that exist. Awake or
 * PlayInstance starts a Play coroutine, which picks a frame index, passes it to ShowInd, waits for
 * the end of the frame and repeats. PlayInstance runs this on a copy and leaves the original as it
 * is. A run that is not looped destroys its own game object, so the component must not be used
 * after awaiting it.
 */
#include "HalvornTools/interface/Effects/AnimatedEffect.h"

#include "HalvornTools/Async/AwaitExtensions.h"
#include "HalvornTools/interface/Effects/Sprites.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace HalvornTools::UI {

namespace {

template <class Show>
void ShowFrom(const std::vector<std::shared_ptr<Engine::UI::Sprite>>& list, int ind, const char* what, Show show)
{
    // Sprites and shadows may differ in length: with 10 sprites and 8 shadows, frame 9 still shows
    // its picture while the shadow keeps its previous sprite.
    if (ind >= 0 && ind < static_cast<int>(list.size())) {
        show(list[static_cast<std::size_t>(ind)]);
        return;
    }
    Engine::Debug::LogError(Engine::Format("AnimatedEffect: frame {0} is outside the {1} {2}; not shown", ind,
                                           list.size(), what));
}

} // namespace

void AnimatedEffect::ShowInd(int ind)
{
    if (auto* image = pic.Get()) ShowFrom(sprites, ind, "sprites", [image](auto& s) { image->sprite = s; });
    if (auto* renderer = picSprite.Get()) ShowFrom(sprites, ind, "sprites", [renderer](auto& s) { renderer->SetSprite(s); });
    if (auto* image = shadow.Get()) ShowFrom(shadows, ind, "shadows", [image](auto& s) { image->sprite = s; });
    if (auto* renderer = shadowSprite.Get())
        ShowFrom(shadows, ind, "shadows", [renderer](auto& s) { renderer->SetSprite(s); });
}

Engine::Task<> AnimatedEffect::Play(float FPS)
{
    Engine::Ref<AnimatedEffect> self(this);
    const int count = static_cast<int>(sprites.size());
    // The negated comparison refuses NaN as well. An empty list would give the clamp below an
    // upper bound under its lower one.
    if (count == 0 || !(FPS > 0.0f)) {
        Engine::Debug::LogError(Engine::Format("AnimatedEffect {0}: nothing to play ({1} frames at {2} per second)",
                                               name(), count, FPS));
        // A one-shot copy would otherwise be left behind.
        if (!looped) Engine::Object::Destroy(gameObject());
        co_return;
    }
    const float duration = static_cast<float>(count) / FPS;
    float elapsed = 0.0f;
    while (true) {
        const bool last = elapsed >= duration && !looped;
        // 12 sprites at 24 per second last 0.5 seconds, so 0.25 elapsed gives frame 6; at 0.5 the
        // result 12 is clamped to 11.
        const int k = std::clamp(Engine::Mathf::ToIntSaturated(elapsed / duration * static_cast<float>(count)), 0,
                                 count - 1);
        ShowInd(k);
        elapsed += Engine::Time::deltaTime();
        // Keeps the overshoot, so 0.52 in a 0.5 second loop goes on from 0.02.
        if (looped) elapsed = std::fmod(elapsed, duration);
        co_await Engine::EndOfFrame{};
        // The object may be destroyed during the wait, so this comes before any further use of
        // members.
        if (!self) co_return;
        if (last) {
            Engine::Object::Destroy(gameObject());
            co_return;
        }
    }
}

Engine::Task<> AnimatedEffect::Play(Engine::Vector3 worldPos, float FPS)
{
    transform()->SetPosition(worldPos);
    co_await Play(FPS);
}

Engine::Task<> AnimatedEffect::PlayInstance(Engine::Vector3 worldPos, Engine::Transform* parent)
{
    AnimatedEffect* copy = Engine::Object::Instantiate(this, parent);
    if (!copy) {
        Engine::Debug::LogError(Engine::Format("AnimatedEffect {0}: could not copy the effect", name()));
        co_return;
    }
    co_await copy->Play(worldPos, Sprites::FPS);
}

void AnimatedEffect::Awake()
{
    if (autoplay) AwaitExtensions::WrapErrors(Play(Sprites::FPS));
}

} // namespace HalvornTools::UI
