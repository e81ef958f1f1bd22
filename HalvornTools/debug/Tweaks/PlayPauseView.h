#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::DebugTools {

// An on-screen play and pause overlay for testers, never shown in Release builds.
class PlayPauseView : public ComponentHasInstance<PlayPauseView> {
public:
    static constexpr const char* key = "ShownInDebug";

    Engine::Ref<Engine::GameObject> parent;
    Engine::Ref<Engine::GameObject> playParent;
    Engine::Ref<Engine::GameObject> pauseParent;
    // The overlay's buttons, wired when it wakes.
    Engine::Ref<Engine::UI::Button> playButton;
    Engine::Ref<Engine::UI::Button> pauseButton;

    // The stored wish (1 when never stored) and the build is not Release.
    static bool shouldBeShown();
    static bool ShownInDebug();
    // Stores the wish and shows or hides a live overlay accordingly.
    static void SetShownInDebug(bool shown);

    void OnPlayPressed();
    void OnPausePressed();

    void Awake() override;
    void Update() override;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
