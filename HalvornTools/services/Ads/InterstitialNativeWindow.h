#pragma once

#include "HalvornTools/services/Ads/VideoAdNativeWindow.h"

#include <functional>

namespace HalvornTools::Ads {

// The mock interstitial: closable after 5 s; completes when it closes.
class InterstitialNativeWindow : public VideoAdNativeWindow {
public:
    static constexpr const char* kTemplateName = "InterstitialNativeWindow";

    std::function<void()> onComplete;

    // Shows the dialog from its built-in template with that completion.
    static InterstitialNativeWindow* Show(std::function<void()> onComplete);
    using VideoAdNativeWindow::Show;

    float showCloseDelay() const override { return 5; }
    void OnCompleteInstantlyPressed() override { Close(); }
    // Destroys the dialog, then completes.
    void Close() override;
    // A dialog destroyed without closing (its scene went away) still completes.
    void OnDestroy() override;

    // Registers the built-in template (done at start-up; again after a test removed it).
    static void RegisterBuiltInTemplate();

private:
    void Complete();
};

} // namespace HalvornTools::Ads
