#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "HalvornTools/Utils/OrderedDictionary.h"
#include "game/meta/Notifications/TimeOfDayTrackingData.h"
#include "platform/engine/Subscription.h"
#include "platform/sdk/notifications/LocalDateTime.h"

#include <optional>
#include <string>
#include <utility>

namespace Roadix {

// The return-to-play notification "after_game_time": due the next calendar day at the latest
// minute the game went to the background on the previous tracked day (today while no earlier
// day is tracked), plus 30 minutes. Its text is one of five pairs, drawn once per run. The
// minutes are tracked in the preference "TimeOfDay", updated every time the notifications are
// rescheduled (each time the game goes to the background).
//
// The local notifications service must exist before this component starts.
class CarsNotifications : public HalvornTools::ComponentHasInstance<CarsNotifications> {
public:
    using Day = TimeOfDayTrackingData::Day;
    using When = Sdk::Notifications::LocalDateTime;

    static constexpr const char* TimeOfDayKey = "TimeOfDay";
    static constexpr const char* ConfigId = "after_game_time";

    // Title to body, in order.
    HalvornTools::OrderedDictionary<std::string, std::string> notifications;
    // The tracking record; loaded on first need.
    std::optional<TimeOfDayTrackingData> data;

    CarsNotifications();

    static When CalcAfterTimeToPlayDate();
    void UpdateTimefDay();
    // (whole days since 2018-01-01, minute of the day) of the notification clock's local now.
    static std::pair<std::int32_t, std::int32_t> GetCurrTime();
    static Day prevExistigDay();
    void LoadData();
    void SaveData() const;

    // The pair drawn for this run.
    const std::pair<const std::string, std::string>& drawn() const;

    void Start() override;

private:
    // The stored record; a fresh one when there is none or it cannot be read.
    static TimeOfDayTrackingData ReadStored();

    int rand_ = 0;
    Engine::Subscription scheduling_;
};

} // namespace Roadix
