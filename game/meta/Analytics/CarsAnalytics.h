#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "HalvornTools/services/Ads/AdType.h"
#include "HalvornTools/services/Analytics/AnalyticsSource.h"
#include "game/meta/Analytics/WhatAdDoes.h"
#include "platform/di/Lifecycle.h"

#include <string>

namespace Roadix {

class SkinManager;

// The game's analytics events, with fixed names and parameters, handed to the analytics hub.
// It keeps two counters in the preferences: levels started and continues in this level.
class CarsAnalytics : public HalvornTools::ComponentHasInstance<CarsAnalytics>, public Di::IInjectable {
public:
    // The value names are the preference keys.
    enum class CountersType : int { level_count = 0, continue_count = 1 };

    SkinManager* skinManager = nullptr;

    static inline bool isWatchedSent = false;
    static inline float levelStartTime = 0;
    static inline std::string gameMode;

    void Inject(Di::Container& container) override;

    // mode: the game mode's value name ("Infinity" or "Time").
    static void ModeSelected(const std::string& mode);
    static void ModeInfinitySelected() { ModeSelected("Infinity"); }
    static void ModeFixedTimeSelected() { ModeSelected("Time"); }
    static void OnLevelStart(const std::string& mode);
    static void OnTryAgain();
    static void OnLevelFinish(const std::string& result);
    static void OnAdPressed(HalvornTools::Ads::AdType type, WhatAdDoes whatAdGives, bool available);
    static void OnAdShowingFinished(HalvornTools::Ads::AdType type, WhatAdDoes whatAdGives, const std::string& state);
    static void OnSkinChanged(const std::string& newSkin);
    static void SkinBought(int skinIndex, bool isElite);
    static void OnRateUs(int result);
    static void OnSettingsOpened() { Send("settings_opened"); }
    static void OnProfileOpened() { Send("profile_opened"); }
    static void OnShared() { Send("results_shared"); }

    static int LoadCounters(CountersType type);
    static void IncAndSaveCounters(CountersType type);
    static void ResetCounters(CountersType type);

    static void Send(const std::string& eventName);
    static void Send(const std::string& eventName, const HalvornTools::Analytics::AnalyticsParameters& parameters);

private:
    static std::string SkinName();
    static std::string LevelName();
    static bool Connection();
    static std::string AdTypeText(HalvornTools::Ads::AdType type);
};

} // namespace Roadix
