/*
 * Keeps one reusable notice line and fills it on demand. Create builds the line hidden and
 * registers its manager in instance_, through which the static Show reaches ShowLine. ShowLine
 * picks the icon and text by index, activates the line and sets hideAt_ if none is pending. Update
 * takes the line away once that time is reached and clears hideAt_.
 */
#include "game/meta/Hud/UIInGamePushManager.h"

#include "game/meta/Hud/HudArt.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

namespace Roadix {

void UIInGamePushManager::Show(int ind, int count)
{
    if (UIInGamePushManager* manager = instance_.Get()) manager->ShowLine(ind, count);
}

void UIInGamePushManager::ShowLine(int ind, int count)
{
    // Both lists are checked because their lengths may differ. A rejected index leaves the current
    // line and its time untouched.
    if (ind < 0 || ind >= static_cast<int>(icons.size()) || ind >= static_cast<int>(notifications.size())) return;
    const auto entry = static_cast<std::size_t>(ind);
    if (Engine::UI::Image* image = icon.Get()) image->sprite = icons[entry];
    // A count of 5 for entry 0 reads "+5 coins".
    if (Engine::UI::Text* label = text.Get()) label->text = Engine::Format("+{0} {1}", count, notifications[entry]);
    gameObject()->SetActive(true);
    // Every line is up for its 2 s, and the first of them to end takes the line away.
    if (!hideAt_) hideAt_ = Engine::Time::time() + kShowSeconds;
}

void UIInGamePushManager::Awake() { instance_ = Engine::Ref<UIInGamePushManager>(this); }

void UIInGamePushManager::Start()
{
    if (icons.size() != notifications.size()) Engine::Debug::LogError(kCountMismatch);
    // A pending hideAt_ means a notice is already up, and hiding here would cut it short.
    if (!hideAt_) gameObject()->SetActive(false);
}

void UIInGamePushManager::Update()
{
    // With a notice at 10.0 s and another at 11.5 s, hideAt_ stays 12.0, so the second is seen for
    // 0.5 s.
    if (!hideAt_ || Engine::Time::time() < *hideAt_) return;
    // Without the reset, the next notice would inherit a time already past and vanish at the next
    // Update.
    hideAt_.reset();
    gameObject()->SetActive(false);
}

UIInGamePushManager* UIInGamePushManager::Create(Engine::Transform* parent)
{
    using namespace Engine::UI;
    using Engine::Vector2;
    Engine::GameObject* line = DefaultControls::CreateUIObject("InGamePush", parent, Vector2(420, 48));
    RectTransform* rect = RectTransform::Of(line);
    rect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    rect->SetAnchoredPosition(Vector2(0, -84));
    auto* manager = line->AddComponent<UIInGamePushManager>();

    Image* image = DefaultControls::CreateImage("Icon", line->transform(), Vector2(44, 44), Engine::Color::white);
    image->raycastTarget = false;
    image->preserveAspect = true;
    RectTransform* iconRect = RectTransform::Of(image->gameObject());
    iconRect->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    iconRect->SetAnchoredPosition(Vector2(-110, 0));
    Text* label = DefaultControls::CreateText("Text", line->transform(), "", 32, Engine::Color::white,
                                              TextAnchor::MiddleLeft, Vector2(300, 48));
    label->raycastTarget = false;
    label->wrap = false;
    RectTransform* labelRect = RectTransform::Of(label->gameObject());
    labelRect->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    // Pivoted on its left edge, the label starts at x = -80 whatever the text's length.
    labelRect->SetPivot(Vector2(0, 0.5f));
    labelRect->SetAnchoredPosition(Vector2(-80, 0));

    manager->icon = Engine::Ref<Image>(image);
    manager->text = Engine::Ref<Text>(label);
    // The two lists pair up by index, and PlayerCatchedCoin and PlayerKilledCar rely on this
    // order.
    manager->icons = {HudArt::Coin(), HudArt::Kill()};
    manager->notifications = {"coins", "kill"};
    // The line waits for its first notice hidden, so the manager is the instance from now on,
    // not only once it first wakes.
    instance_ = Engine::Ref<UIInGamePushManager>(manager);
    line->SetActive(false);
    return manager;
}

} // namespace Roadix
