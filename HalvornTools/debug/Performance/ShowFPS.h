#pragma once

#include "HalvornTools/debug/TextOrRichText.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Toggle.h"

#include <vector>

namespace HalvornTools::DebugTools {

// Frame rate over the newest integrationPeriod seconds of unscaled frame times, refreshed
// every updateInterval seconds of real time.
class ShowFPS : public Engine::Behaviour {
public:
    float updateInterval = 1;
    float integrationPeriod = 3;
    // Shows "FPS=<fps>" when set.
    TextOrRichText text;
    std::vector<float> dts;
    float updateTime = 0;
    Engine::Ref<Engine::UI::Toggle> fpsToggle;
    Engine::Ref<Engine::GameObject> showFPSParent;

    int fps() const { return fps_; }
    void SetFps(int value) { fps_ = value; }
    float fpsFloat() const { return fpsFloat_; }
    void SetFpsFloat(float value) { fpsFloat_ = value; }

    // With a toggle: showFPSParent is shown exactly while the toggle is on.
    void UpdateFPSVisible();

    void Start() override;
    void Update() override;

private:
    Engine::Subscriptions subscriptions_;
    int fps_ = 0;
    float fpsFloat_ = 0;
};

} // namespace HalvornTools::DebugTools
