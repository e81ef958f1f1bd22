/*
 * Builds the chest buttons and windows from flat shapes and links them into one flow. Create makes
 * the windows first, because each button view is given the window it belongs to, and both chest
 * windows share one reward window. Start subscribes to the free chest's button; from there
 * ShowChestWindow and ShowRewardWindow chain the screens by setting onHide before each Show, so
 * that hiding one window leads to the next.
 */
#include "game/meta/Screens/ChestScreens.h"

#include "HalvornTools/interface/Effects/TweenShake.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/meta/Screens/UIChestButton.h"
#include "game/meta/Screens/UIChestWindow.h"
#include "game/meta/Screens/UIQuestChestButton.h"
#include "game/meta/Screens/UIQuestChestWindow.h"
#include "game/meta/Screens/UIRewardWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Roadix {

namespace {

namespace EUI = Engine::UI;
using Engine::Color;
using Engine::Vector2;

const Color kInk(0.12f, 0.14f, 0.2f, 1);
const Color kGold(0.98f, 0.76f, 0.18f, 1);
const Color kGreen(0.24f, 0.72f, 0.36f, 1);
const Color kBlue(0.26f, 0.52f, 0.96f, 1);
const Color kGrey(0.78f, 0.79f, 0.82f, 1);

// Sets the position relative to the element's anchors, so the same numbers land elsewhere if the
// anchors are changed.
EUI::RectTransform* Place(Engine::Component* component, Vector2 at)
{
    EUI::RectTransform* rect = EUI::RectTransform::Of(component->gameObject());
    rect->SetAnchoredPosition(at);
    return rect;
}

EUI::Button* MakeButton(const std::string& name, Engine::Transform* parent, const std::string& label, Vector2 at,
                        Vector2 size, Color color, Color ink = Color::white)
{
    EUI::Button* button = EUI::DefaultControls::CreateButton(name, parent, label, size);
    Place(button, at);
    button->gameObject()->GetComponent<EUI::Image>()->color = color;
    // Relies on the label being the button's first child, so anything else put under the button
    // has to be added after this call, as DrawChest and MakeText do. Empty labels pass through
    // here as well.
    if (auto* text = button->transform()->GetChild(0)->gameObject()->GetComponent<EUI::Text>()) {
        text->color = ink;
        text->fontSize = 28;
    }
    return button;
}

// The position applies to the whole box and the text is centred inside it, so a label filled in
// later, such as the time left, stays centred whatever its length.
EUI::Text* MakeText(const std::string& name, Engine::Transform* parent, const std::string& text, float size, Vector2 at,
                    Vector2 box, Color color = kInk)
{
    EUI::Text* label = EUI::DefaultControls::CreateText(name, parent, text, size, color, EUI::TextAnchor::MiddleCenter, box);
    Place(label, at);
    return label;
}

// A chest drawn from flat shapes: lid, body and lock.
void DrawChest(Engine::Transform* parent, Vector2 at, float scale, Color wood)
{
    // Sizes and offsets are both scaled, so the chest keeps its shape around the given point. At
    // scale 0.6 and position (0, 18) the body is 72 by 42 and sits at (0, 10.8). The lid, band and
    // lock are created after the body so that they lie over it.
    EUI::Image* body =
        EUI::DefaultControls::CreateImage("ChestBody", parent, Vector2(120, 70) * scale, wood);
    Place(body, at + Vector2(0, -12) * scale);
    EUI::Image* lid = EUI::DefaultControls::CreatePanel("ChestLid", parent, Vector2(128, 44) * scale, wood * 0.8f);
    // The factor above is meant for the colour alone; full alpha is set again so that the lid
    // stays opaque over the body.
    lid->color.a = 1;
    Place(lid, at + Vector2(0, 38) * scale);
    EUI::Image* band = EUI::DefaultControls::CreateImage("ChestBand", parent, Vector2(128, 10) * scale, kGold);
    Place(band, at + Vector2(0, 18) * scale);
    EUI::Image* lock = EUI::DefaultControls::CreateImage("ChestLock", parent, Vector2(24, 28) * scale, kGold);
    Place(lock, at + Vector2(0, 12) * scale);
}

// A hidden full-screen window: a dimmed backdrop and a card with a title.
EUI::Image* MakeWindow(Engine::GameObject*& object, const std::string& name, Engine::Transform* parent,
                       const std::string& title)
{
    // Two objects go back to the caller: the root through the reference, which carries the window
    // component, and the card as the result, which carries the content. The root is still active
    // at the end of this function; the callers switch it off.
    object = EUI::DefaultControls::CreateUIObject(name, parent);
    EUI::DefaultControls::Stretch(EUI::RectTransform::Of(object));
    // The backdrop sits on the root itself, so it covers the whole parent and appears and vanishes
    // together with the window.
    object->AddComponent<EUI::Image>()->color = Color(0, 0, 0, 0.6f);
    EUI::Image* card = EUI::DefaultControls::CreatePanel("Card", object->transform(), Vector2(640, 440),
                                                         Color(0.97f, 0.97f, 0.98f, 1));
    MakeText("Title", card->transform(), title, 40, Vector2(0, 175), Vector2(600, 56));
    return card;
}

UIChestWindow* BuildChestWindow(Engine::Transform* parent, UIRewardWindow* reward)
{
    Engine::GameObject* object = nullptr;
    EUI::Image* card = MakeWindow(object, "ChestWindow", parent, "Free chest");
    // Switched off before the component is added, as its buttons and reward window are only
    // assigned further down.
    object->SetActive(false);
    auto* window = object->AddComponent<UIChestWindow>();
    DrawChest(card->transform(), Vector2(0, 40), 1.2f, Color(0.62f, 0.4f, 0.22f, 1));
    window->openButton = MakeButton("Open", card->transform(), "Open", Vector2(0, -140), Vector2(280, 72), kGreen);
    // The same button is both the action and the default, and this window is given no close
    // button: opening the chest is the only way out offered on the card.
    window->defaultButton = window->openButton;
    window->rewardWindow = reward;
    return window;
}

UIQuestChestWindow* BuildQuestChestWindow(Engine::Transform* parent, UIRewardWindow* reward)
{
    Engine::GameObject* object = nullptr;
    EUI::Image* card = MakeWindow(object, "QuestChestWindow", parent, "Quest chest");
    object->SetActive(false);
    auto* window = object->AddComponent<UIQuestChestWindow>();
    DrawChest(card->transform(), Vector2(0, 60), 1.0f, Color(0.35f, 0.42f, 0.7f, 1));

    // What belongs to each state hangs under its own parent, so the window can change state by
    // switching two objects. Both groups have the card's size, which makes offsets inside them
    // count as if they were placed on the card itself.
    Engine::GameObject* locked = EUI::DefaultControls::CreateUIObject("Locked", card->transform(), Vector2(640, 440));
    MakeText("Hint", locked->transform(), "Unlocks in", 26, Vector2(0, -40), Vector2(600, 36));
    // Created empty: the window fills in the remaining time through timeRemainderText.
    window->timeRemainderText = MakeText("TimeLeft", locked->transform(), "", 34, Vector2(0, -80), Vector2(600, 44));
    window->adButton =
        MakeButton("Unlock", locked->transform(), "Open now for an ad", Vector2(0, -150), Vector2(360, 64), kBlue);
    Engine::GameObject* unlocked = EUI::DefaultControls::CreateUIObject("Unlocked", card->transform(), Vector2(640, 440));
    MakeText("Ready", unlocked->transform(), "Your chest is ready!", 28, Vector2(0, -60), Vector2(600, 40));
    window->openButton = MakeButton("Open", unlocked->transform(), "Open", Vector2(0, -140), Vector2(280, 72), kGreen);
    // Neither group is switched off here, so the window has to pick one before it is seen; the
    // hint and the ready message would otherwise show together.
    window->lockedParent = locked;
    window->unlockedParent = unlocked;
    // A child of the card and not of either group, so the window can be dismissed in both states.
    // Measured from the centre of the 640 by 440 card, the 52 wide button ends at 311 and 211,
    // which leaves 9 to the right and top edges.
    window->noThanksButton =
        MakeButton("Close", card->transform(), "X", Vector2(285, 185), Vector2(52, 52), kGrey, kInk);
    window->defaultButton = window->openButton;
    window->closeButton = window->noThanksButton;
    window->rewardWindow = reward;
    return window;
}

UIChestButton* BuildChestButton(Engine::Transform* parent, UIChestWindow* window)
{
    EUI::Button* button = MakeButton("FreeChestButton", parent, "", Vector2(-545, 70), Vector2(150, 130),
                                     Color(0.1f, 0.12f, 0.18f, 0.82f));
    auto* view = button->gameObject()->AddComponent<UIChestButton>();
    DrawChest(button->transform(), Vector2(0, 18), 0.6f, Color(0.62f, 0.4f, 0.22f, 1));
    // Both texts take the same spot under the chest, so only one of them can be readable at a
    // time; the time starts empty.
    view->claimNowText = MakeText("ClaimNow", button->transform(), "Claim now!", 22, Vector2(0, -42), Vector2(146, 30), kGold);
    view->remainingTime =
        MakeText("RemainingTime", button->transform(), "", 18, Vector2(0, -42), Vector2(146, 30), Color::white);
    auto* shake = button->gameObject()->AddComponent<HalvornTools::UI::TweenShake>();
    shake->duration = 2;
    shake->realtime = true;
    view->tweenShake = shake;
    view->chestWindow = window;
    return view;
}

UIQuestChestButton* BuildQuestChestButton(Engine::Transform* parent, UIQuestChestWindow* window)
{
    // Lines up with the free chest button at x -545. The centres are 150 apart and the buttons 130
    // high, which leaves a gap of 20; a taller button needs a new offset.
    EUI::Button* button = MakeButton("QuestChestButton", parent, "", Vector2(-545, -80), Vector2(150, 130),
                                     Color(0.1f, 0.12f, 0.18f, 0.82f));
    auto* view = button->gameObject()->AddComponent<UIQuestChestButton>();
    DrawChest(button->transform(), Vector2(0, 18), 0.6f, Color(0.35f, 0.42f, 0.7f, 1));
    MakeText("Caption", button->transform(), "Quest chest", 20, Vector2(0, -42), Vector2(146, 30), Color::white);
    view->chestWindow = window;
    // Starts hidden, unlike the free chest button, so it has to be switched on when there is a
    // quest chest to show.
    button->gameObject()->SetActive(false);
    return view;
}

} // namespace

ChestScreens* ChestScreens::Create(Engine::Transform* buttonsParent, Engine::Transform* windowsParent,
                                   UIRewardWindow* reward)
{
    // This object carries the ChestScreens component and is the parent of both buttons, but not of
    // the windows, which live under windowsParent and can have a different lifetime.
    Engine::GameObject* buttons = EUI::DefaultControls::CreateUIObject("ChestButtons", buttonsParent);
    EUI::DefaultControls::Stretch(EUI::RectTransform::Of(buttons));
    auto* screens = buttons->AddComponent<ChestScreens>();
    // The windows are screens of their own, over those made before them.
    if (!reward) reward = UIRewardWindow::Create(windowsParent);
    UIChestWindow* chest = BuildChestWindow(windowsParent, reward);
    UIQuestChestWindow* questChest = BuildQuestChestWindow(windowsParent, reward);
    screens->chestWindow = chest;
    screens->questChestWindow = questChest;
    screens->rewardWindow = reward;
    screens->returnBonusButton = BuildChestButton(buttons->transform(), chest);
    screens->questChestButton = BuildQuestChestButton(buttons->transform(), questChest);
    return screens;
}

void ChestScreens::Start()
{
    // Read once, at Start: the flag has to be set between Create and Start, and changing it later
    // neither adds nor removes the subscription.
    if (!opensChestWindow) return;
    if (UIChestButton* button = returnBonusButton.Get())
        openChest_ = button->eOpenChest.Subscribe([this] { ShowChestWindow(); });
}

void ChestScreens::ShowChestWindow()
{
    UIChestWindow* window = chestWindow.Get();
    if (!window) return;
    // The window has another parent and may outlive this component, so the callback holds a Ref
    // and tests it.
    Engine::Ref<ChestScreens> self(this);
    window->onHide = [self] {
        // Looked up when the window hides, not when it is shown, so the reward is the one
        // configured at that moment. Without a settings instance the default in GeneralSettings
        // applies.
        const auto& general = GeneralSettings::instance();
        if (self) self->ShowRewardWindow(general ? general->chestRewardBase : GeneralSettings{}.chestRewardBase);
    };
    window->Show();
}

void ChestScreens::ShowRewardWindow(int reward)
{
    UIRewardWindow* window = rewardWindow.Get();
    if (!window) return;
    // Replaces whatever the shared reward window was to do after its previous showing. An empty
    // afterReward clears it, so an old follow-up cannot run again.
    window->onHide = afterReward;
    window->Show(reward);
}

} // namespace Roadix
