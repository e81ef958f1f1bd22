/*
 * Schedules a return-to-play notification at a time derived from when the player was last active.
 * Start draws one text, registers it with a callback for the date, then subscribes to the
 * service's scheduling event, which makes UpdateTimefDay record the current minute. That record
 * lives in the preferences and holds the current and the previous day of play, each with its
 * earliest and latest minute.
 */
#include "game/meta/Notifications/CarsNotifications.h"

#include "HalvornTools/Utils/UtilsRandom.h"
#include "HalvornTools/services/PushNotifications/PushNotificationsManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/sdk/notifications/NotificationsManager.h"

#include <algorithm>
#include <iterator>

namespace Roadix {

using HalvornTools::PushNotifications::PushNotificationsManager;
using Sdk::Notifications::LocalDateTime;

CarsNotifications::CarsNotifications()
    : notifications{
          {"Battle time!", "Prove you're the best."},
          {"Come back!", "Opponents are waiting for you."},
          {"What if\u2026", "I tell that somebody have longer car then you?"},
          {"Take your opponent into lap.", "Or invent new strategy and don't give any chance to them."},
          {"Your car is waiting.", "Collect coins and open new colors!"},
      }
{
}

// Needs rand_ to be below the number of texts, which Start ensures; std::next does no range check.
const std::pair<const std::string, std::string>& CarsNotifications::drawn() const
{
    return *std::next(notifications.begin(), rand_);
}

void CarsNotifications::Start()
{
    rand_ = HalvornTools::Utils::Random(0, static_cast<int>(notifications.size()) - 1);
    const std::string title = drawn().first;
    const std::string body = drawn().second;
    // The callbacks own copies of the texts and call a static method, so they do not depend on
    // this component staying alive.
    PushNotificationsManager::AddNotificationConfig(
        ConfigId, [] { return true; }, [title] { return title; }, [body] { return body; },
        [] { return CalcAfterTimeToPlayDate(); });
    // After the registration, so its first scheduling uses the record as stored.
    PushNotificationsManager* service = PushNotificationsManager::instance();
    // The config stays registered, but without the subscription no scheduling updates the record.
    if (service == nullptr) {
        Engine::Debug::LogError("No notifications service: the return-to-play notification is not scheduled");
        return;
    }
    // The subscription holds a checked reference, so an event after the component's end does
    // nothing.
    Engine::Ref<CarsNotifications> self(this);
    scheduling_ = service->onScheduleNotifications.Subscribe([self] {
        if (self) self->UpdateTimefDay();
    });
}

std::pair<std::int32_t, std::int32_t> CarsNotifications::GetCurrTime()
{
    const LocalDateTime now = Sdk::Notifications::NotificationsManager::Now();
    const std::int64_t since = now.ticks - LocalDateTime::FromParts(2018, 1, 1).ticks;
    // Truncated toward zero, as the days of a time span are.
    const auto day = static_cast<std::int32_t>(since / LocalDateTime::kTicksPerDay);
    // The remainder of a day's ticks is the time since midnight: 13:45 gives minute 825.
    const auto minute = static_cast<std::int32_t>(now.ticks % LocalDateTime::kTicksPerDay / LocalDateTime::kTicksPerMinute);
    return {day, minute};
}

void CarsNotifications::UpdateTimefDay()
{
    // Reloading first merges the new minute into what is stored and guarantees that data is set
    // for the dereference below.
    LoadData();
    const auto [d, m] = GetCurrTime();
    TimeOfDayTrackingData& record = *data;
    // On the same day the range only widens: 600 to 700 becomes 600 to 750 at minute 750. On
    // another day the current range moves to prevDay, however many days lie between, and a new one
    // starts at m.
    if (d == record.currDay.day) {
        record.currDay.minMinute = std::min(record.currDay.minMinute, m);
        record.currDay.maxMinute = std::max(record.currDay.maxMinute, m);
    } else {
        record.prevDay = record.currDay;
        record.currDay = Day{d, m, m};
    }
    SaveData();
}

CarsNotifications::Day CarsNotifications::prevExistigDay()
{
    CarsNotifications* live = instance().Get();
    if (live == nullptr) {
        // Read straight from the preferences when the component is gone (a scheduling after
        // its scene ended).
        return ReadStored().prevExistigDay();
    }
    if (!live->data) live->LoadData();
    return live->data->prevExistigDay();
}

LocalDateTime CarsNotifications::CalcAfterTimeToPlayDate()
{
    const LocalDateTime today = Sdk::Notifications::NotificationsManager::Now().Date();
    // Counted from tomorrow's midnight: a latest minute of 1200 gives 20:30 tomorrow, while 1425
    // gives 1455 and so 00:15 the day after.
    return today.AddDays(1).AddMinutes(prevExistigDay().maxMinute + 30);
}

void CarsNotifications::LoadData() { data = ReadStored(); }

// Yields a usable record in each case: absent or undecodable text gives a default one, and only
// the latter logs a warning.
TimeOfDayTrackingData CarsNotifications::ReadStored()
{
    const std::string text = Engine::PlayerPrefs::GetString(TimeOfDayKey, "");
    std::string error;
    std::optional<TimeOfDayTrackingData> stored;
    if (!text.empty()) stored = TimeOfDayTrackingData::Decode(text, &error);
    if (!text.empty() && !stored)
        Engine::Debug::LogWarning("The stored time of day could not be read (" + error + "); tracking starts afresh");
    return stored.value_or(TimeOfDayTrackingData{});
}

void CarsNotifications::SaveData() const
{
    // Before anything is loaded there is nothing to write, so the stored record is not replaced by
    // a blank one.
    if (data) Engine::PlayerPrefs::SetString(TimeOfDayKey, data->Encode());
}

} // namespace Roadix
