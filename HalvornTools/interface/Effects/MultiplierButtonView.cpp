/*
 * Drives a badge through shown, hiding and inactive. UpdateView compares the new state with the
 * stored one, fires animator triggers on a change and starts the hiding countdown, which Update
 * then runs down.
 */
#include "HalvornTools/interface/Effects/MultiplierButtonView.h"

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"

namespace HalvornTools::UI {

float MultiplierButtonView::deactivationDuraton() const { return deactivationClip ? deactivationClip->length : 0.0f; }

void MultiplierButtonView::UpdateView(bool newShown, double multiplierValue, float elapsed, float duration)
{
    const bool wasShown = shown_;
    const bool startHiding = wasShown && !newShown;
    if (startHiding) {
        hidingRemainingTime_ = deactivationDuraton();
        isHiding_ = true;
    }
    shown_ = newShown;
    // The object stays active while hiding, so the disappear clip can be seen and Update can
    // finish the countdown. Without a clip the time is 0 and the next Update hides it.
    gameObject()->SetActive(newShown || isHiding_);
    Engine::UI::Animator* anim = animator.Get();
    if (!wasShown && newShown && anim) {
        anim->SetTrigger(StartAnimTrigger);
        // So the appear animation poses the badge in this very frame.
        anim->Update(0.0f);
    }
    if (startHiding && anim) anim->SetTrigger(FinishAnimTrigger);
    if (!newShown) return;
    if (auto* label = multiplier.Get())
        label->text = Engine::Format("x{0}", Engine::Mathf::RoundToInt(static_cast<float>(multiplierValue)));
    // A multiplier without length has run out.
    if (auto* fill = remainingTimeFill.Get()) fill->fillAmount = duration > 0.0f ? elapsed / duration : 1.0f;
    // Showing the badge again during the disappear animation cancels the countdown, which would
    // otherwise deactivate it.
    isHiding_ = false;
}

void MultiplierButtonView::Update()
{
    if (!isHiding_) return;
    hidingRemainingTime_ -= Engine::Time::deltaTime();
    if (hidingRemainingTime_ <= 0.0f) {
        gameObject()->SetActive(false);
        isHiding_ = false;
    }
}

} // namespace HalvornTools::UI
