/*
 * Builds the row of booster icons and starts their countdowns. Each icon is the same stack of
 * images with a view class of its own on top, and that class is what tells the boosters apart:
 * Create attaches one view per class, and Show reaches it through the class's instance(). A Show
 * with no such view in place does nothing.
 */
#include "game/meta/Hud/PowerUpIconRow.h"

#include "game/meta/Hud/MagnetePowerUpIconView.h"
#include "game/meta/Hud/RadarPowerUpIconView.h"
#include "game/meta/Hud/RotationPowerUpIconView.h"
#include "game/meta/Hud/SpeedPowerUpIconView.h"
#include "game/meta/Hud/X5PowerUpIconView.h"
#include "game/meta/Hud/ZoomPowerUpIconView.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Roadix {

namespace {

using Engine::Color;
using Engine::Vector2;
namespace EUI = Engine::UI;

constexpr float kIconSize = 72;

// One icon: a coloured disc with the booster's sign, ringed by what is left of its time.
template <class TView> void AddIcon(Engine::Transform* row, const std::string& name, const std::string& sign, Color color)
{
    Engine::GameObject* slot = EUI::DefaultControls::CreateUIObject(name, row, Vector2(kIconSize, kIconSize));
    auto* element = slot->AddComponent<EUI::LayoutElement>();
    // The layout group sizes the slot by these values, as forced expansion is off for the row.
    element->preferredWidth = element->preferredHeight = kIconSize;
    Engine::GameObject* active = EUI::DefaultControls::CreateUIObject("Active", slot->transform(), Vector2(kIconSize, kIconSize));

    // The disc is 12 smaller than the ring, which leaves a margin of 6 all round. The images are
    // created from back to front: disc, dark ring, white filling, sign.
    EUI::Image* disc = EUI::DefaultControls::CreateImage("Disc", active->transform(), Vector2(kIconSize - 12, kIconSize - 12), color);
    disc->sprite = EUI::BuiltInSprites::Circle();
    // None of the icon's graphics takes touches, so a press on an icon reaches what lies beneath
    // it.
    disc->raycastTarget = false;
    EUI::Image* back = EUI::DefaultControls::CreateImage("Ring", active->transform(), Vector2(kIconSize, kIconSize),
                                                         Color(0, 0, 0, 0.35f));
    back->sprite = EUI::BuiltInSprites::Ring();
    back->raycastTarget = false;
    EUI::Image* fill = EUI::DefaultControls::CreateImage("Filling", active->transform(), Vector2(kIconSize, kIconSize), Color::white);
    fill->sprite = EUI::BuiltInSprites::Ring();
    // Only this ring is drawn in part; the dark one behind it stays whole and shows through where
    // the time has run out.
    fill->type = EUI::Image::Type::Filled;
    fill->fillMethod = EUI::Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->raycastTarget = false;
    EUI::Text* label = EUI::DefaultControls::CreateText("Sign", active->transform(), sign, 30, Color::white,
                                                        EUI::TextAnchor::MiddleCenter, Vector2(kIconSize, kIconSize));
    label->raycastTarget = false;

    auto* view = slot->AddComponent<TView>();
    view->fillingSprite = Engine::Ref<EUI::Image>(fill);
    // The view sits on the slot, outside the Active child it is given, so switching that child off
    // leaves the view's own object on.
    view->activeParent = Engine::Ref<Engine::GameObject>(active);
    view->layoutElement = Engine::Ref<EUI::LayoutElement>(element);
    // Comes after the references are bound, so the view has its parts when it hides and the icon
    // starts out of sight.
    view->Hide();
}

} // namespace

Engine::GameObject* PowerUpIconRow::Create(Engine::Transform* parent)
{
    // The width is 6 x 84 = 504. Six icons with five gaps of 12 need 492, so the full row fits and
    // is centred.
    Engine::GameObject* row = EUI::DefaultControls::CreateUIObject("PowerUpIcons", parent, Vector2(6 * (kIconSize + 12), kIconSize));
    EUI::RectTransform* rect = EUI::RectTransform::Of(row);
    // Anchors and pivot all sit at the bottom centre, so the row stays in the middle at any screen
    // width, 24 above the lower edge.
    rect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
    rect->SetPivot(Vector2(0.5f, 0));
    rect->SetAnchoredPosition(Vector2(0, 24));
    auto* layout = row->AddComponent<EUI::HorizontalLayoutGroup>();
    layout->childAlignment = EUI::TextAnchor::MiddleCenter;
    layout->spacing = 12;
    // Without forced expansion the icons stay side by side instead of spreading over the row's
    // width.
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // The view class must match the booster that Show maps to it; the name, sign and colour are
    // only for looks.
    AddIcon<MagnetePowerUpIconView>(row->transform(), "Magnet", "\u2229", Color(0.85f, 0.22f, 0.25f, 1));
    AddIcon<RadarPowerUpIconView>(row->transform(), "Radar", "\u25CE", Color(0.18f, 0.62f, 0.42f, 1));
    AddIcon<RotationPowerUpIconView>(row->transform(), "Rotation", "\u21BB", Color(0.55f, 0.35f, 0.85f, 1));
    AddIcon<SpeedPowerUpIconView>(row->transform(), "Speed", "\u00BB", Color(0.95f, 0.55f, 0.10f, 1));
    AddIcon<X5PowerUpIconView>(row->transform(), "X5", "x5", Color(0.20f, 0.55f, 0.95f, 1));
    AddIcon<ZoomPowerUpIconView>(row->transform(), "Zoom", "\u2295", Color(0.15f, 0.70f, 0.80f, 1));
    return row;
}

void PowerUpIconRow::Show(PowerUpIcon icon, float duration)
{
    // Generic because each view class has an instance type of its own.
    const auto show = [duration](const auto& instance) {
        if (auto* view = instance.Get()) view->Show(duration);
    };
    // Every case returns, so none falls through, and a value outside the enumerators shows
    // nothing. A new booster needs a case here and an icon in Create.
    switch (icon) {
    case PowerUpIcon::Magnet: return show(MagnetePowerUpIconView::instance());
    case PowerUpIcon::Radar: return show(RadarPowerUpIconView::instance());
    case PowerUpIcon::Rotation: return show(RotationPowerUpIconView::instance());
    case PowerUpIcon::Speed: return show(SpeedPowerUpIconView::instance());
    case PowerUpIcon::X5: return show(X5PowerUpIconView::instance());
    case PowerUpIcon::Zoom: return show(ZoomPowerUpIconView::instance());
    }
}

} // namespace Roadix
