#pragma once

#include "HalvornTools/services/Ads/VideoAdNativeWindow.h"

#include <functional>

namespace HalvornTools::Ads {

// The mock rewarded video: closable after the whole 30 s (so closing it earns the reward); a
// debug button completes it and another fails it at once.
class RewardedNativeWindow : public VideoAdNativeWindow {
public:
    static constexpr const char* kTemplateName = "RewardedNativeWindow";

    Engine::Ref<Engine::UI::Button> debugFailInstantly;
    std::function<void(bool)> onComplete;
    bool success = false;

    static RewardedNativeWindow* Show(std::function<void(bool)> onComplete);
    using VideoAdNativeWindow::Show;

    void Show() override;
    float showCloseDelay() const override { return 30; }
    // Earned once the video time is over.
    void OnClosePressed() override;
    void OnCompleteInstantlyPressed() override;
    void OnFailInstantlyPressed() { Close(); }
    // Destroys the dialog, then completes with success.
    void Close() override;
    // A dialog destroyed without closing completes without reward.
    void OnDestroy() override;

    static void RegisterBuiltInTemplate();

private:
    void Complete(bool result);
    Engine::Subscription failButton_;
};

} // namespace HalvornTools::Ads
