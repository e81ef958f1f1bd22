/*
 * Runs the countdown of a mock video ad and builds the screen it plays on. BuildLook creates the
 * objects and stores them in the dialog's references; Show starts the time at zero, Update adds to
 * it, and Refresh derives everything visible from elapsed alone. A derived dialog supplies the
 * delay of the close button and the reaction to the debug button.
 */
#include "HalvornTools/services/Ads/VideoAdNativeWindow.h"

#include "HalvornTools/Utils/UtilsNumbers.h"
#include "HalvornTools/services/Internet/InternetProgressView.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::Ads {

namespace EUI = Engine::UI;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

// Over every canvas of the game, the debug panel's included: ads are shown from its page.
constexpr int kSortingOrder = 32100;

// One point serves as both anchors and pivot, so position is the offset between the same point of
// parent and element. With anchor (1, 1) and position (-24, -24), the element's top right corner
// lies 24 units inside the parent's top right corner.
void Place(Engine::Component* component, Vector2 anchor, Vector2 position)
{
    EUI::RectTransform* rect = EUI::RectTransform::Of(component->gameObject());
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetAnchoredPosition(position);
}

} // namespace

void VideoAdNativeWindow::Show()
{
    NativeWindow::Show();
    if (EUI::Button* button = debugCompleteInstantly.Get()) {
        Engine::Ref<VideoAdNativeWindow> self(this);
        buttons_ += button->onClick.Subscribe([self] {
            if (self) self->OnCompleteInstantlyPressed();
        });
    }
    // Reset and refreshed at once, so the dialog starts with the full 30 s and the right parts
    // showing instead of waiting for the first Update.
    elapsed = 0;
    Refresh();
}

void VideoAdNativeWindow::Update()
{
    NativeWindow::Update();
    elapsed += Engine::Time::unscaledDeltaTime();
    Refresh();
}

// Works from elapsed only, so it can be called at any moment, and skips each part that is not set.
// Both limits are strict: at exactly 30 s the video still counts as running, and at 30.1 s it is
// finished. With a close delay of 30, the close corner therefore appears in the same refresh as
// the finished text.
void VideoAdNativeWindow::Refresh()
{
    // After the end the remaining time is negative, for example -2 at 32 s. In the look built
    // below, the label is a child of the in-progress part, which is switched off by then.
    if (EUI::Text* label = videoRemaining.Get()) label->text = Utils::ToShownTime(videoRemainingTime());
    if (GameObject* finished = videoFinished.Get()) finished->SetActive(videoIsFinished());
    if (GameObject* running = videoInProgress.Get()) running->SetActive(!videoIsFinished());
    if (GameObject* closing = closeParent.Get()) closing->SetActive(showCloseDelay() < elapsed);
}

// The dialog must already exist, since its references are filled in at the end. The parts hang on
// two parents: title, countdown and finished text on the card, the close corner and debug row on
// root, so those two are placed against the screen and not the card.
Engine::Transform* VideoAdNativeWindow::BuildLook(GameObject& root, VideoAdNativeWindow& dialog,
                                                  const std::string& title, const std::string& finishedText)
{
    auto* canvas = root.AddComponent<EUI::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->scaleMode = EUI::Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = Vector2(1280, 720);
    canvas->matchWidthOrHeight = 0.5f;
    EUI::RectTransform::Of(&root);
    // The whole screen is the ad: nothing behind it can be pressed.
    GameObject* back = EUI::DefaultControls::CreateUIObject("Back", root.transform());
    EUI::DefaultControls::Stretch(EUI::RectTransform::Of(back));
    back->AddComponent<EUI::Image>()->color = Color(0.04f, 0.05f, 0.08f, 0.97f);

    EUI::Image* card =
        EUI::DefaultControls::CreatePanel("Video", root.transform(), Vector2(880, 440), Color(0.18f, 0.26f, 0.5f, 1));
    EUI::Text* header = EUI::DefaultControls::CreateText("Title", card->transform(), title, 44, Color::white,
                                                         EUI::TextAnchor::MiddleCenter, Vector2(800, 70));
    Place(header, Vector2(0.5f, 1), Vector2(0, -24));

    GameObject* running = EUI::DefaultControls::CreateUIObject("InProgress", card->transform(), Vector2(800, 260));
    EUI::Text* caption = EUI::DefaultControls::CreateText("Caption", running->transform(), "The video ends in", 30,
                                                          Color(0.85f, 0.88f, 0.95f, 1), EUI::TextAnchor::MiddleCenter,
                                                          Vector2(600, 44));
    Place(caption, Vector2(0.5f, 1), Vector2(0, 0));
    // Created empty, because Refresh writes the time.
    EUI::Text* remaining = EUI::DefaultControls::CreateText("Remaining", running->transform(), "", 56, Color::white,
                                                            EUI::TextAnchor::MiddleCenter, Vector2(400, 80));
    Place(remaining, Vector2(0.5f, 0.5f), Vector2(0, 10));
    EUI::Image* spinner = EUI::DefaultControls::CreateImage("Spinner", running->transform(), Vector2(70, 70),
                                                            Color(1.0f, 0.78f, 0.2f, 1));
    spinner->sprite = EUI::BuiltInSprites::Ring();
    spinner->type = EUI::Image::Type::Filled;
    spinner->fillMethod = EUI::Image::FillMethod::Radial360;
    // A quarter of the ring, 90 degrees, is drawn: a full ring would look the same at every angle.
    spinner->fillAmount = 0.25f;
    Place(spinner, Vector2(0.5f, 0), Vector2(0, 0));
    auto* progress = running->AddComponent<Internet::InternetProgressView>();
    progress->pic = spinner;
    progress->speed1 = 180;
    progress->speed2 = 180;

    EUI::Text* finished = EUI::DefaultControls::CreateText("Finished", card->transform(), finishedText, 48,
                                                           Color(0.55f, 0.95f, 0.55f, 1), EUI::TextAnchor::MiddleCenter,
                                                           Vector2(800, 120));
    // Hidden at first, like the close corner below, which matches what Refresh shows at time zero.
    finished->gameObject()->SetActive(false);

    // The button sits in a parent of its own, and it is this parent that closeParent refers to and
    // Refresh switches.
    GameObject* closeCorner = EUI::DefaultControls::CreateUIObject("Close", root.transform(), Vector2(96, 96));
    Place(closeCorner->transform(), Vector2(1, 1), Vector2(-24, -24));
    EUI::Button* close = EUI::DefaultControls::CreateButton("CloseButton", closeCorner->transform(), "X", Vector2(96, 96));
    closeCorner->SetActive(false);

    GameObject* debugRow = EUI::DefaultControls::CreateUIObject("Debug", root.transform(), Vector2(700, 70));
    Place(debugRow->transform(), Vector2(0.5f, 0), Vector2(0, 30));
    // Held to the left end of the row, which leaves the right end free for a button that the
    // caller adds.
    EUI::Button* complete =
        EUI::DefaultControls::CreateButton("Complete", debugRow->transform(), "debug: complete", Vector2(300, 64));
    Place(complete, Vector2(0, 0.5f), Vector2(0, 0));

    // Show and Refresh reach the parts only through these references; one left unset is skipped
    // without an error, so a new part has to be stored here too.
    dialog.close = close;
    dialog.closeParent = closeCorner;
    dialog.videoFinished = finished->gameObject();
    dialog.videoInProgress = running;
    dialog.videoRemaining = remaining;
    dialog.debugCompleteInstantly = complete;
    return debugRow->transform();
}

} // namespace HalvornTools::Ads
