/*
 * Shows a short text on a copy of the template, moving and fading it once per frame until its time
 * is up. The copy gets its position and text before it is activated, and is destroyed at the end.
 */
#include "HalvornTools/interface/Effects/FadeText.h"

#include "platform/engine/Awaitables.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace HalvornTools::UI {

Engine::Task<> FadeText::PlayInstance(std::string text, Engine::Vector3 worldCoo, Engine::Transform* parent)
{
    gameObject()->SetActive(false);
    // Read now: the template may go while the copy floats.
    const float length = duration;
    const Engine::Vector3 offset = move;
    Engine::Ref<FadeText> copy(Engine::Object::Instantiate(this, parent));
    if (!copy) {
        Engine::Debug::LogError(Engine::Format("FadeText {0}: could not copy the template", name()));
        co_return;
    }
    Engine::Ref<Engine::GameObject> copyObject(copy->gameObject());
    copy->transform()->SetPosition(worldCoo);
    if (auto* text_ = copy->label.Get()) text_->text = text;
    copyObject->SetActive(true);

    float elapsed = 0.0f;
    // A duration of zero or less skips the loop, so the copy is removed at once.
    while (elapsed < length) {
        // With the default duration and move, 0.25 seconds gives an alpha of 0.75 and an offset of
        // (2.5, 7.5, 0).
        const float t = elapsed / length;
        if (!copy) co_return;
        if (auto* shown = copy->label.Get()) shown->color.a = 1.0f - t;
        copy->transform()->SetPosition(worldCoo + offset * t);
        co_await Engine::EndOfFrame{};
        elapsed += Engine::Time::deltaTime();
    }
    Engine::Object::Destroy(copyObject);
}

} // namespace HalvornTools::UI
