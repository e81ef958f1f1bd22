/*
 * Polls the toolkit's windows every frame and switches a full-size invisible panel on or off to
 * match, so no window has to report its opening or closing.
 */
#include "game/meta/Hud/BlockRaycasts.h"

#include "HalvornTools/interface/Windows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

namespace Roadix {

void BlockRaycasts::Update()
{
    Engine::GameObject* panel = blockRaycastsPanel.Get();
    if (!panel) return;
    using HalvornTools::UI::Windows;
    const bool block = Windows::instance() && Windows::anyShown();
    // The state is changed only when it differs, not set again every frame.
    if (panel->activeSelf() != block) panel->SetActive(block);
}

BlockRaycasts* BlockRaycasts::Create(Engine::Transform* parent)
{
    using namespace Engine::UI;
    Engine::GameObject* holder = DefaultControls::CreateUIObject("BlockRaycasts", parent);
    DefaultControls::Stretch(RectTransform::Of(holder));
    // The component sits on the holder and not on the panel it switches: on the panel it would
    // stop its own Update with the first hiding and never bring the panel back.
    auto* blocker = holder->AddComponent<BlockRaycasts>();
    // Clear, but a target of every press that reaches it.
    Image* panel = DefaultControls::CreateImage("BlockRaycastsPanel", holder->transform(), Engine::Vector2(100, 100),
                                                Engine::Color(0, 0, 0, 0));
    DefaultControls::Stretch(RectTransform::Of(panel->gameObject()));
    panel->raycastTarget = true;
    panel->gameObject()->SetActive(false);
    blocker->blockRaycastsPanel = Engine::Ref<Engine::GameObject>(panel->gameObject());
    return blocker;
}

} // namespace Roadix
