/*
 * Passes the phases of a pointer drag on to the car preview: the start stops its own turning, each
 * move rotates it, and the end sets it turning again. The active preview is looked up anew at
 * every event, so a drag carries on with whichever one is active by then, and does nothing while
 * there is none.
 */
#include "game/meta/Garage/UISkinPreviewRotator.h"

#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Skins/SkinManager.h"
#include "platform/engine/ui/EventData.h"

namespace Roadix {

float UISkinPreviewRotator::Speed() const
{
    if (settings && settings->generalSettings) return settings->generalSettings->skinPreviewScrollSpeed;
    // Until settings are set, the speed is the default that GeneralSettings declares for itself.
    return GeneralSettings{}.skinPreviewScrollSpeed;
}

void UISkinPreviewRotator::OnBeginDrag([[maybe_unused]] Engine::UI::PointerEventData& eventData)
{
    if (CarSkinPreview* preview = skinManager ? skinManager->GetActivePreview() : nullptr) preview->StopRotate();
}

void UISkinPreviewRotator::OnDrag(Engine::UI::PointerEventData& eventData)
{
    if (CarSkinPreview* preview = skinManager ? skinManager->GetActivePreview() : nullptr)
        preview->Rotate(-(eventData.delta.x * Speed()));
}

void UISkinPreviewRotator::OnEndDrag([[maybe_unused]] Engine::UI::PointerEventData& eventData)
{
    if (CarSkinPreview* preview = skinManager ? skinManager->GetActivePreview() : nullptr) preview->BeginRotate();
}

} // namespace Roadix
