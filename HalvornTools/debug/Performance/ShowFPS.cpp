/*
 * Averages the frame rate over the newest frames that fill integrationPeriod and shows it at
 * intervals of updateInterval. Update records the unscaled time of each frame, but sums only when
 * a refresh is due.
 */
#include "HalvornTools/debug/Performance/ShowFPS.h"

#include "HalvornTools/Utils/UtilsMath.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"

namespace HalvornTools::DebugTools {

void ShowFPS::UpdateFPSVisible()
{
    auto* toggle = fpsToggle.Get();
    if (!toggle) return;
    if (auto* parent = showFPSParent.Get()) parent->SetActive(toggle->isOn());
}

void ShowFPS::Start()
{
    // The event reports later changes, so the toggle's present value is applied here.
    UpdateFPSVisible();
    if (auto* toggle = fpsToggle.Get()) {
        Engine::Ref<ShowFPS> self(this);
        subscriptions_ += toggle->onValueChanged.Subscribe([self](bool) {
            if (ShowFPS* view = self.Get()) view->UpdateFPSVisible();
        });
    }
}

void ShowFPS::Update()
{
    dts.push_back(Engine::Time::unscaledDeltaTime());
    const float now = Engine::Time::realtimeSinceStartup();
    if (updateTime > now) return;
    updateTime = now + updateInterval;

    // Newest first, up to and including the frame that reaches the period.
    float sum = 0;
    std::size_t used = 0;
    // With a period of 0.5 and frames of 0.125 s the loop takes 4 frames, giving 4 / 0.5 = 8;
    // older frames are then erased.
    while (sum < integrationPeriod && used < dts.size()) {
        sum += dts[dts.size() - 1 - used];
        ++used;
    }
    dts.erase(dts.begin(), dts.end() - static_cast<std::ptrdiff_t>(used));
    fpsFloat_ = (used == 0 || sum <= 0) ? 0 : static_cast<float>(used) / sum;
    fps_ = Utils::RoundToInt(fpsFloat_);
    text.SetText(Engine::Format("FPS={0}", fps_));
}

} // namespace HalvornTools::DebugTools
