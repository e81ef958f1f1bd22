#pragma once

#include "HalvornTools/interface/NativeWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace Engine::UI {
class Button;
class Text;
}

namespace HalvornTools::Ads {

// A full-screen mock video ad: a 30 s countdown on real time (game time is paused while an
// ad shows), a close button that appears after showCloseDelay, and a debug button that ends
// the ad at once.
class VideoAdNativeWindow : public UI::NativeWindow {
public:
    static constexpr float videoDuration = 30;

    Engine::Ref<Engine::GameObject> closeParent;
    Engine::Ref<Engine::GameObject> videoFinished;
    Engine::Ref<Engine::GameObject> videoInProgress;
    Engine::Ref<Engine::UI::Text> videoRemaining;
    Engine::Ref<Engine::UI::Button> debugCompleteInstantly;
    // Real seconds since the dialog was shown.
    float elapsed = 0;

    float videoRemainingTime() const { return videoDuration - elapsed; }
    bool videoIsFinished() const { return videoDuration - elapsed < 0; }

    using UI::NativeWindow::Show;
    void Show() override;
    void Update() override;
    virtual float showCloseDelay() const = 0;
    virtual void OnCompleteInstantlyPressed() = 0;

    // Builds the dialog's look on root for a dialog already added there: its own canvas over
    // everything, the video card with countdown and spinner, the close corner and the debug
    // buttons. Answers the debug button row, for a dialog that adds more.
    static Engine::Transform* BuildLook(Engine::GameObject& root, VideoAdNativeWindow& dialog,
                                        const std::string& title, const std::string& finishedText);

protected:
    VideoAdNativeWindow() = default;
    VideoAdNativeWindow(const VideoAdNativeWindow& other) : UI::NativeWindow(other) {}

    // The countdown, and which parts show, for the time elapsed.
    void Refresh();

private:
    Engine::Subscriptions buttons_;
};

} // namespace HalvornTools::Ads
