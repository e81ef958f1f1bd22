/*
 * Turns game moments into named analytics events and hands them through one Send to the analytics
 * manager. The level events share static state: OnLevelStart records the mode and the start time
 * that OnLevelFinish reports, so a start has to come before its finish. The ad events share
 * isWatchedSent, which a started ad clears and its first result sets. The level and continue
 * counts are kept in PlayerPrefs, so they outlast a run of the app.
 */
#include "game/meta/Analytics/CarsAnalytics.h"

#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/services/Analytics/AnalyticsManager.h"
#include "game/arena/Map/MapGenerator.h"
#include "game/meta/CarRoot.h"
#include "game/meta/Skins/SkinManager.h"
#include "platform/di/Container.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/Reachability.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace Roadix {

using HalvornTools::Analytics::AnalyticsParameters;
using Reflect::Value;

namespace {

// Changing a string here abandons the count saved under the old one, and LoadCounters would begin
// again from 0.
const char* CounterKey(CarsAnalytics::CountersType type)
{
    return type == CarsAnalytics::CountersType::level_count ? "level_count" : "continue_count";
}

} // namespace

// The container may have no SkinManager. The pointer is then null, and SkinName falls back to the
// manager's own instance.
void CarsAnalytics::Inject(Di::Container& container) { skinManager = container.TryResolve<SkinManager>(); }

// Takes the injected manager first, then the global instance. With no manager, or one without
// skins, the name is empty, so an event still goes out with an empty skin_name.
std::string CarsAnalytics::SkinName()
{
    SkinManager* manager = nullptr;
    if (CarsAnalytics* self = instance().Get()) manager = self->skinManager;
    if (manager == nullptr) manager = SkinManager::instance().Get();
    if (manager == nullptr || manager->skins.empty()) return {};
    return manager->GetActiveSkin().analyticsId;
}

std::string CarsAnalytics::LevelName()
{
    // The ground textures are generated and carry no names: the level is named by its index.
    CarRoot* root = CarRoot::instance().Get();
    MapGenerator* map = root != nullptr ? root->mapGenerator : nullptr;
    // No root, no generator or a negative texture index gives an empty name; index 0 is valid and
    // gives "ground_0".
    if (map == nullptr || map->activeMapTexture() < 0) return {};
    return "ground_" + std::to_string(map->activeMapTexture());
}

// Any state other than NotReachable counts as a connection, whatever the kind of network.
bool CarsAnalytics::Connection() { return Sdk::Reachability::internetReachability() != Sdk::NetworkReachability::NotReachable; }

// Interstitial is the one type tested for; any other value is reported as "rewarded".
std::string CarsAnalytics::AdTypeText(HalvornTools::Ads::AdType type)
{
    return type == HalvornTools::Ads::AdType::Interstitial ? "interstitial" : "rewarded";
}

void CarsAnalytics::ModeSelected(const std::string& mode)
{
    // The counter goes up before the event is built, so the first level started reports a
    // level_count of 1, not 0.
    IncAndSaveCounters(CountersType::level_count);
    std::string lower = mode;
    // Events carry the mode in lower case, "Infinity" becoming "infinity". The lambda takes
    // unsigned char because std::tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    OnLevelStart(lower);
}

void CarsAnalytics::OnLevelStart(const std::string& mode)
{
    Send("level_start", {{"skin_name", Value(SkinName())},
                         {"level_type", Value(mode)},
                         {"level_count", Value(LoadCounters(CountersType::level_count))},
                         {"level_name", Value(LevelName())}});
    gameMode = mode;
    levelStartTime = HalvornTools::GameTime::time();
}

void CarsAnalytics::OnTryAgain()
{
    // The event carries no parameters. A retry counts as another level, and the raised count shows
    // in the next level event.
    Send("try_again");
    IncAndSaveCounters(CountersType::level_count);
}

void CarsAnalytics::OnLevelFinish(const std::string& result)
{
    // Whole seconds with the fraction dropped: a level that runs from 12.5 to 75.25 lasted 62.75
    // and is reported as 62.
    const int seconds = static_cast<int>(std::trunc(HalvornTools::GameTime::time() - levelStartTime));
    Send("level_finish", {{"time", Value(seconds)},
                          {"skin_name", Value(SkinName())},
                          {"result", Value(result)},
                          {"level_type", Value(gameMode)},
                          {"level_count", Value(LoadCounters(CountersType::level_count))},
                          {"continue", Value(LoadCounters(CountersType::continue_count))},
                          {"level_name", Value(LevelName())}});
    // Reset only after the event above has read it, so each finish reports the continues since the
    // previous one.
    ResetCounters(CountersType::continue_count);
}

void CarsAnalytics::OnAdPressed(HalvornTools::Ads::AdType type, WhatAdDoes whatAdGives, bool available)
{
    Send("video_ads_available", {{"ad_type", Value(AdTypeText(type))},
                                 {"placement", Value(PlacementName(whatAdGives))},
                                 {"result", Value(std::string(available ? "success" : "not_available"))},
                                 {"connection", Value(Connection())}});
    // A request that could not start leaves isWatchedSent untouched, so a press refused while
    // another ad is running does not disturb that ad's result.
    if (!available) return;
    Send("video_ads_started", {{"ad_type", Value(AdTypeText(type))},
                               {"placement", Value(PlacementName(whatAdGives))},
                               {"result", Value(std::string("start"))},
                               {"connection", Value(Connection())}});
    // Opens the way for one result of the ad that now starts.
    isWatchedSent = false;
}

void CarsAnalytics::OnAdShowingFinished(HalvornTools::Ads::AdType type, WhatAdDoes whatAdGives, const std::string& state)
{
    // Lets one result through per started ad: if "watched" has been sent, a "canceled" that
    // follows it is dropped.
    if (isWatchedSent) return;
    Send("video_ads_watch", {{"ad_type", Value(AdTypeText(type))},
                             {"placement", Value(PlacementName(whatAdGives))},
                             {"result", Value(state)},
                             {"connection", Value(Connection())}});
    isWatchedSent = true;
}

void CarsAnalytics::OnSkinChanged(const std::string& newSkin) { Send("skin_changed", {{"skin_name", Value(newSkin)}}); }

void CarsAnalytics::SkinBought(int skinIndex, bool isElite)
{
    // The skin index is sent as text, while the level and continue counts go out as integers.
    Send("skin_unlock", {{"skin_name", Value(SkinName())},
                         {"skin_color_index", Value(std::to_string(skinIndex))},
                         {"skin_rarity", Value(std::string(isElite ? "elite" : "common"))},
                         {"unlock_type", Value(std::string("coins_currency"))}});
}

void CarsAnalytics::OnRateUs(int result)
{
    Send("rate_us", {{"show_reason", Value(std::string("new_version"))}, {"rate_result", Value(result)}});
}

// A counter that has not been saved yet reads as 0, so its first increment stores 1.
int CarsAnalytics::LoadCounters(CountersType type) { return Engine::PlayerPrefs::GetInt(CounterKey(type), 0); }

void CarsAnalytics::IncAndSaveCounters(CountersType type)
{
    Engine::PlayerPrefs::SetInt(CounterKey(type), LoadCounters(type) + 1);
}

void CarsAnalytics::ResetCounters(CountersType type) { Engine::PlayerPrefs::SetInt(CounterKey(type), 0); }

void CarsAnalytics::Send(const std::string& eventName) { Send(eventName, {}); }

void CarsAnalytics::Send(const std::string& eventName, const AnalyticsParameters& parameters)
{
    // Both Send overloads end here, which makes this the single point where the class hands events
    // on.
    HalvornTools::Analytics::AnalyticsManager::Send(eventName, parameters);
}

} // namespace Roadix
