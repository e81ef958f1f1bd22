/*
 * Builds the coins window in code and places it under the scene's window root, reusing a window
 * that is already there. The template's builder lays out the card, wires its amount text, ad
 * button and progress cover to BuyCoinsForAds, and leaves the result inactive. Show goes through
 * CreateInScene, which makes a missing window through the Windows registry when the root is awake
 * and directly under the root when it is still asleep.
 */
#include "game/meta/Ads/ShopWindow.h"

#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/services/RateApp/RateAppWindowArt.h"
#include "game/meta/Ads/BuyCoinsForAds.h"
#include "game/meta/Ads/CoinArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <exception>

namespace Roadix {

namespace EUI = Engine::UI;
namespace Art = HalvornTools::RateApp::WindowArt;
using Engine::Color;
using Engine::Vector2;

namespace {

const Color kAdGreen(0.22f, 0.70f, 0.33f, 1);

EUI::Text* Label(const std::string& name, Engine::Transform* parent, const std::string& text, float size, Color color,
                 EUI::TextAnchor alignment, Vector2 box, Vector2 at)
{
    EUI::Text* label = EUI::DefaultControls::CreateText(name, parent, text, size, color, alignment, box);
    EUI::RectTransform::Of(label->gameObject())->SetAnchoredPosition(at);
    return label;
}

void Build(Engine::GameObject& root)
{
    HalvornTools::UI::FillParentRect::Fill(EUI::RectTransform::Of(&root));
    auto* window = root.AddComponent<ShopWindow>();
    Engine::Transform* card = Art::Card(root, Vector2(620, 440));
    Art::Title(card, "Coins");

    CoinArt::Create("Coin", card, 130, Vector2(-100, 45));
    auto* buy = card->gameObject()->AddComponent<BuyCoinsForAds>();
    // The text starts empty because BuyCoinsForAds writes the amount itself, on Awake and on each
    // OnEnable.
    buy->coinsAmount = Label("CoinsAmount", card, "", 72, Art::kInk, EUI::TextAnchor::MiddleLeft, Vector2(240, 100),
                             Vector2(100, 45));
    Label("Offer", card, "Watch a video to get coins", 28, Color(0.38f, 0.40f, 0.46f, 1), EUI::TextAnchor::MiddleCenter,
          Vector2(560, 40), Vector2(0, -60));

    EUI::Button* watch = Art::MainButton(card, "WatchAd", "Watch ad");
    watch->gameObject()->GetComponent<EUI::Image>()->color = kAdGreen;
    buy->button = watch;
    // Covers the button while the ad runs.
    EUI::Image* progress =
        EUI::DefaultControls::CreatePanel("InProgress", watch->transform(), Vector2(260, 70), Color(0.62f, 0.64f, 0.68f, 1));
    // Stretched to the button's own rect, so the 260 by 70 given at creation does not have to
    // match the button's size.
    EUI::DefaultControls::Stretch(EUI::RectTransform::Of(progress->gameObject()));
    Label("Waiting", progress->transform(), "Loading...", 28, Color::white, EUI::TextAnchor::MiddleCenter, Vector2(240, 60),
          Vector2(0, 0));
    // Must start hidden: BuyCoinsForAds reads an active progress object as an ad under way and
    // would ignore the press.
    progress->gameObject()->SetActive(false);
    buy->inProgress = progress->gameObject();

    window->close = Art::CloseButton(card);
    // The window is left inactive, so placing it in a scene does not open it; Show does that with
    // SetShown.
    root.SetActive(false);
}

} // namespace

Engine::Template ShopWindow::BuiltInTemplate() { return Engine::Template(kTemplateName, Build); }

HalvornTools::UI::Windows* ShopWindow::windowRoot()
{
    // The instance is only there once the root has woken. Until then the scene is searched, with
    // inactive objects included.
    if (HalvornTools::UI::Windows* root = HalvornTools::UI::Windows::instance().Get()) return root;
    return Engine::Object::FindObjectOfType<HalvornTools::UI::Windows>(true);
}

ShopWindow* ShopWindow::CreateInScene()
{
    HalvornTools::UI::Windows* root = windowRoot();
    if (root == nullptr) {
        Engine::Debug::LogError("The coins window needs a window root in the scene");
        return nullptr;
    }
    const Engine::Template made = BuiltInTemplate();
    // An awake root can be asked for its windows. One already placed is returned as it is, and the
    // template is used only when that lookup finds nothing.
    if (HalvornTools::UI::Windows::instance()) {
        if (ShopWindow* placed = Window::Get<ShopWindow>()) return placed;
        return HalvornTools::UI::Windows::Get<ShopWindow>(&made, false);
    }
    // A root still asleep registers the windows under it when it wakes.
    if (auto* placed = root->gameObject()->GetComponentInChildren<ShopWindow>(true)) return placed;
    // Reached only while the root is asleep and has no coins window below it. A second call then
    // finds this copy in the check above and adds no other.
    Engine::GameObject* copy = made.Instantiate(root->transform());
    return copy != nullptr ? copy->GetComponent<ShopWindow>() : nullptr;
}

ShopWindow* ShopWindow::Show()
{
    ShopWindow* window = CreateInScene();
    if (window != nullptr) window->SetShown(true);
    return window;
}

void ShopWindow::Awake()
{
    if (EUI::Button* button = close.Get()) {
        // As the subscription's handler holds a Ref, a click after the window is gone falls
        // through the test.
        Engine::Ref<ShopWindow> self(this);
        closeClick_ = button->onClick.Subscribe([self] {
            if (self) self->OnClosePressed();
        });
    }
}

void ShopWindow::OnClosePressed()
{
    // The base class closes the window first. The check after it asks only whether the game is
    // paused now, not who paused it, and a running game is left alone.
    Window::OnClosePressed();
    if (HalvornTools::GameTime::paused()) HalvornTools::GameTime::SetPause(false);
}

} // namespace Roadix
