// The ready-made play and pause overlay and its template.

#include "HalvornTools/debug/Tweaks/DebugStopTime.h"
#include "HalvornTools/debug/Tweaks/PlayPauseView.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"

namespace HalvornTools::DebugTools {

namespace {

namespace EUI = Engine::UI;
using Engine::GameObject;
using Engine::Vector2;

constexpr int kSortingOrder = 31000; // over the game, under the debug panel

// Makes a button that fills its parent. Both buttons therefore lie on the same spot, and
// PlayPauseView shows one at a time. The button goes out through the reference for its click
// event, the object is returned for switching on and off.
GameObject* CornerButton(const std::string& name, Engine::Transform* parent, const std::string& label,
                         Engine::Ref<EUI::Button>& button)
{
    EUI::Button* made = EUI::DefaultControls::CreateButton(name, parent, label, Vector2(110, 48));
    // Anchors on opposite corners with a zero size delta stretch the button to the parent's size,
    // replacing the 110 by 48 it was created with.
    EUI::RectTransform::Of(made)->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    EUI::RectTransform::Of(made)->SetSizeDelta(Vector2(0, 0));
    button = made;
    return made->gameObject();
}

void BuildOverlay(GameObject& root)
{
    EUI::DefaultControls::AddCanvas(root, Vector2(1280, 720), kSortingOrder);

    GameObject* overlay = EUI::DefaultControls::CreateUIObject("Overlay", root.transform(), Vector2(110, 48));
    EUI::RectTransform* rect = EUI::RectTransform::Of(overlay);
    // Anchors and pivot share the top right corner, so the offset of -12 leaves a 12 unit margin
    // to both edges.
    rect->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    rect->SetPivot(Vector2(1, 1));
    rect->SetAnchoredPosition(Vector2(-12, -12));

    // The view sits on the root, not on the overlay it hides, so hiding the overlay does not
    // deactivate the view's own object.
    auto* view = root.AddComponent<PlayPauseView>();
    view->parent = overlay;
    view->playParent = CornerButton("Play", overlay->transform(), "play", view->playButton);
    view->pauseParent = CornerButton("Pause", overlay->transform(), "pause", view->pauseButton);
    // On the overlay itself: the key works exactly while the overlay is shown (never in Release).
    overlay->AddComponent<DebugStopTime>();
}

} // namespace

PlayPauseView* PlayPauseView::CreateInScene(Engine::Transform* parent)
{
    // Registered on first use; later calls find the template and only instantiate it.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildOverlay);
    EUI::DefaultControls::EnsureEventSystem();
    GameObject* root = Engine::Templates::Instantiate(kTemplateName, parent);
    return root ? root->GetComponent<PlayPauseView>() : nullptr;
}

} // namespace HalvornTools::DebugTools
