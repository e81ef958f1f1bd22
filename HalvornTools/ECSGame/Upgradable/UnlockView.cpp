/*
 * Mirrors the lock state of one entity in optional scene objects. Start draws once, Update polls
 * both flags and redraws on a difference, and a press goes to the controller, whose effect becomes
 * visible at the next poll.
 */
#include "HalvornTools/ECSGame/Upgradable/UnlockView.h"

#include "HalvornTools/ECSGame/Upgradable/UnlockController.h"
#include "HalvornTools/ECSGame/Upgradable/UpgradableRecords.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::ECSGame::Upgradable {

namespace {

void ShowIf(const Engine::Ref<Engine::GameObject>& object, bool shown)
{
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

void UnlockView::Awake()
{
    if (Engine::UI::Button* button = unlockButton.Get())
        unlockClick_ = button->onClick.Subscribe([this] { OnUnlockPressed(); });
}

// Draws without comparing: the shown flags start as false, so an entity that is neither locked nor
// available would look unchanged to Update and never get its first draw.
void UnlockView::Start() { UpdateView(LockedEntityUtils::IsLocked(entity()), controller().GetAvailable(entity())); }

void UnlockView::Update()
{
    const bool locked = LockedEntityUtils::IsLocked(entity());
    const bool available = controller().GetAvailable(entity());
    if (locked != shownLocked || available != shownAvailable) UpdateView(locked, available);
}

void UnlockView::UpdateView(bool locked, bool available)
{
    shownLocked = locked;
    shownAvailable = available;
    if (Engine::UI::Button* button = unlockButton.Get()) button->SetInteractable(available);
    ShowIf(lockedParent, locked);
    ShowIf(unlockedParent, !locked);
    ShowIf(availableParent, available);
    ShowIf(notAvailableParent, !available);
}

void UnlockView::OnUnlockPressed()
{
    if (controller().GetAvailable(entity())) controller().Unlock(entity());
}

} // namespace HalvornTools::ECSGame::Upgradable
