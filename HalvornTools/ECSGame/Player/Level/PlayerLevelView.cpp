/*
 * Refreshes the level label, progress displays and level-up button from the root's level
 * controller each frame, and runs the optional countdown that presses the button. A manual tap and
 * the automatic press share OnLevelupTapped.
 */
#include "HalvornTools/ECSGame/Player/Level/PlayerLevelView.h"

#include "HalvornTools/ECSGame/GameRoot.h"
#include "HalvornTools/ECSGame/Player/Level/PlayerLevelController.h"
#include "HalvornTools/interface/Effects/TweenInTime.h"
#include "HalvornTools/interface/Windows.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <exception>

namespace HalvornTools::ECSGame::Player::Level {

PlayerLevelController* PlayerLevelView::controller() const
{
    GameRoot* root = GameRoot::instance().Get();
    if (!root) return nullptr;
    try {
        return &root->Get<PlayerLevelController>();
    } catch (const std::exception&) {
        // Get throws when the root holds no level controller; callers then see null, as they do
        // without a root.
        return nullptr;
    }
}

void PlayerLevelView::OnLevelupTapped()
{
    HalvornTools::UI::Windows::CloseAll();
    if (PlayerLevelController* c = controller()) c->ActivateLevelUp(1);
}

void PlayerLevelView::Update()
{
    PlayerLevelController* c = controller();
    if (!c) return;
    if (!level) {
        // Logged once per view, since this check runs every frame.
        if (!missingReported_) Engine::Debug::LogError("the level label of " + name() + " is not set");
        missingReported_ = true;
        return;
    }
    const PlayerLevel data = c->data();
    const double need = c->GetExpForNextLevel(data.level);
    level->text = levelFormat.empty() ? std::to_string(data.level) : Engine::Format(levelFormat, data.level);
    // A requirement of 0 or less shows no progress instead of dividing by it. The ratio is not
    // capped here: 150 of 100 gives 1.5.
    const float progress = need > 0 ? static_cast<float>(data.exp / need) : 0.0f;
    if (Engine::UI::Slider* slider = exp.Get()) slider->SetValue(progress);
    if (Engine::UI::Image* fill = expFilledSprite.Get()) fill->fillAmount = progress;

    const bool available = c->levelupAvailable();
    if (Engine::GameObject* parent = levelupParent.Get()) parent->SetActive(available);
    if (HalvornTools::UI::TweenInTime* effect = levelupEffect.Get()) effect->SetEnabled(available);

    if (autopressAfterSec < 0) return;
    if (available && !prevAvailable) {
        // The countdown starts on the frame availability begins and loses time from the next one.
        // With 2 s and frames of 0.5 s it stands at 0 after four more frames and presses on the
        // fifth, as it must fall below 0. While autoLevelupAvailable() refuses, it stays expired
        // and presses once allowed.
        remainingBeforeAutoPlay = autopressAfterSec;
    } else if (available) {
        remainingBeforeAutoPlay -= Engine::Time::deltaTime();
        if (remainingBeforeAutoPlay < 0 && autoLevelupAvailable()) {
            OnLevelupTapped();
            remainingBeforeAutoPlay = autopressAfterSec;
        }
    }
    prevAvailable = available;
}

} // namespace HalvornTools::ECSGame::Player::Level
