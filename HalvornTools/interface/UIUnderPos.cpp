/*
 * Finds the UI objects beneath the pointers by raycasting through the current event system.
 * FingersAboveUI and IterateUIUnderFingers share one cached list, refilled by way of
 * IterateUIUnderPos when the real-time clock has advanced; direct calls to IterateUIUnderPos
 * bypass that cache.
 */
#include "HalvornTools/interface/UIUnderPos.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"

namespace HalvornTools::UI {

bool UIUnderPos::FingersAboveUI()
{
    bool any = false;
    IterateUIUnderFingers([&](Engine::GameObject*) { any = true; });
    return any;
}

void UIUnderPos::IterateUIUnderFingers(const std::function<void(Engine::GameObject*)>& onUIUnderPos)
{
    const float now = Engine::Time::realtimeSinceStartup();
    // The initial -1 lets the first query through even at time 0; queries that read the same time
    // replay the stored list.
    if (underFingersLastTime < now) {
        uiUnderFingers.clear();
        underFingersLastTime = now;
        auto collect = [this](Engine::GameObject* object) { uiUnderFingers.emplace_back(object); };
        const Engine::Input& input = Engine::Input::Current();
        if (input.touchSupported()) {
            for (const Engine::Touch& touch : input.touches())
                IterateUIUnderPos(Engine::Vector3(touch.position.x, touch.position.y, 0.0f), collect);
        } else {
            IterateUIUnderPos(input.mousePosition(), collect);
        }
    }
    // An object destroyed since the list was filled yields null from its Ref and is skipped.
    for (const auto& ref : uiUnderFingers)
        if (Engine::GameObject* object = ref.Get()) onUIUnderPos(object);
}

void UIUnderPos::IterateUIUnderPos(Engine::Vector3 screenPos, const std::function<void(Engine::GameObject*)>& onUIUnderPos)
{
    Engine::UI::EventSystem* system = Engine::UI::EventSystem::current();
    if (!system) return;
    Engine::UI::PointerEventData eventData;
    eventData.position = Engine::Vector2(screenPos.x, screenPos.y);
    hits.clear();
    system->RaycastAll(eventData, hits);
    Engine::UI::Canvas* world = rootOfWorld.Get();
    for (const auto& hit : hits) {
        Engine::GameObject* object = hit.gameObject.Get();
        if (!object) continue;
        // Compares topmost transforms, so hits at any depth below the world canvas's object are
        // dropped; without a canvas set, none are.
        if (world && object->transform()->root() == world->transform()) continue;
        onUIUnderPos(object);
    }
}

} // namespace HalvornTools::UI
