#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <memory>

namespace HalvornTools::UI {

// A badge for a timed multiplier: "x{0}" and a fill of the time passed, with an appear
// animation when shown and a disappear animation it stays visible for when hidden.
class MultiplierButtonView : public Engine::Behaviour {
public:
    static constexpr const char* StartAnimTrigger = "activate";
    static constexpr const char* FinishAnimTrigger = "deactivate";

    Engine::Ref<Engine::UI::Animator> animator;
    std::shared_ptr<Engine::UI::AnimationClip> deactivationClip;
    Engine::Ref<Engine::UI::Text> multiplier;
    Engine::Ref<Engine::UI::Image> remainingTimeFill;

    bool shown() const { return shown_; }
    void SetShown(bool value) { shown_ = value; }
    float hidingRemainingTime() const { return hidingRemainingTime_; }
    void SetHidingRemainingTime(float value) { hidingRemainingTime_ = value; }
    bool isHiding() const { return isHiding_; }
    void SetIsHiding(bool value) { isHiding_ = value; }
    // Seconds of the disappear clip (0 without one).
    float deactivationDuraton() const;

    // Called by the owner, usually every frame, with the multiplier's state.
    virtual void UpdateView(bool shown, double multiplier, float elapsed, float duration);
    // Counts down the disappear animation, then hides the badge.
    void Update() override;

private:
    bool shown_ = false;
    float hidingRemainingTime_ = 0.0f;
    bool isHiding_ = false;
};

} // namespace HalvornTools::UI
