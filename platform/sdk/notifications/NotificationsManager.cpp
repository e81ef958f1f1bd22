/*
 * Keeps the schedule in memory and mirrors it to a JSON file after each change. Initialize comes
 * first: before it, scheduling throws, creation gives none and delivery does nothing. Delivery,
 * run from Update, splits the due entries off the list, saves what is left, then shows them
 * through the display function or the desktop. The clock and display are static, so every manager
 * shares them.
 */
#include "platform/sdk/notifications/NotificationsManager.h"

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/sdk/notifications/DesktopNotifier.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace Sdk::Notifications {

using nlohmann::json;

std::filesystem::path NotificationsManager::FilePath()
{
    return std::filesystem::path(Engine::Files::persistentDataPath()) / kFileName;
}

void NotificationsManager::SetClock(Clock clock) { clock_ = std::move(clock); }

LocalDateTime NotificationsManager::Now() { return clock_ ? clock_() : LocalDateTime::Now(); }

void NotificationsManager::SetDisplay(Display display) { display_ = std::move(display); }

void NotificationsManager::Initialize(std::vector<NotificationChannel> channels)
{
    // A second call keeps the schedule in memory and replaces only the channels. Load must come
    // before Save, or an empty schedule would overwrite the file of the last run.
    if (!initialized_) Load();
    initialized_ = true;
    channels_ = std::move(channels);
    Save();
}

std::optional<LocalNotification> NotificationsManager::CreateNotification() const
{
    if (!initialized_) return std::nullopt;
    return LocalNotification{};
}

PendingNotification NotificationsManager::ScheduleNotification(const LocalNotification& notification)
{
    if (!initialized_) throw std::logic_error("The notifications manager is not initialized");
    // The id is used up here and the raised counter is saved with the entry, so cancelling does
    // not free an id for reuse.
    PendingNotification pending{nextId_++, notification};
    if (pending.notification.channelId.empty() && !channels_.empty())
        pending.notification.channelId = channels_.front().id;
    scheduled_.push_back(pending);
    Save();
    return pending;
}

bool NotificationsManager::CancelNotification(int id)
{
    const auto removed = std::erase_if(scheduled_, [id](const PendingNotification& p) { return p.id == id; });
    if (removed == 0) return false;
    Save();
    return true;
}

void NotificationsManager::DeliverDue()
{
    if (!initialized_ || scheduled_.empty()) return;
    const LocalDateTime now = Now();
    std::vector<PendingNotification> due;
    // An entry due exactly now counts as due. Due entries are copied to a local list, so a display
    // function that schedules or cancels changes scheduled_ and not the list being walked.
    std::erase_if(scheduled_, [&](const PendingNotification& p) {
        if (p.notification.deliveryTime > now) return false;
        due.push_back(p);
        return true;
    });
    if (due.empty()) return;
    // Dropped from the file first: a notification is shown at most once, even if showing fails.
    Save();
    // Earliest delivery time first; equal times keep the order they had in the schedule.
    std::stable_sort(due.begin(), due.end(), [](const PendingNotification& a, const PendingNotification& b) {
        return a.notification.deliveryTime < b.notification.deliveryTime;
    });
    for (const PendingNotification& p : due) {
        if (display_)
            display_(p);
        else
            DesktopNotifier::Show(p.notification.title, p.notification.body);
    }
}

void NotificationsManager::Load()
{
    scheduled_.clear();
    nextId_ = 1;
    const auto path = FilePath();
    if (!Engine::Files::Exists(path)) return;
    try {
        const json file = json::parse(Engine::Files::ReadAllText(path));
        // Ids start at 1 even if the file says less. Each entry then raises the counter past its
        // own id: with nextId 3 and an entry 7 the next id is 8.
        nextId_ = std::max(1, file.at("nextId").get<int>());
        for (const json& entry : file.at("scheduled")) {
            PendingNotification p;
            p.id = entry.at("id").get<int>();
            p.notification.title = entry.at("title").get<std::string>();
            p.notification.body = entry.at("body").get<std::string>();
            // Within an entry only the channel may be missing; the other fields go through at(),
            // which throws and ends the whole load.
            p.notification.channelId = entry.value("channelId", std::string());
            p.notification.deliveryTime.ticks = entry.at("deliveryTicks").get<std::int64_t>();
            nextId_ = std::max(nextId_, p.id + 1);
            scheduled_.push_back(std::move(p));
        }
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("The notification schedule could not be read and starts empty: ") + e.what());
        // Entries read before the bad one are dropped too, but nextId_ keeps the value it had
        // reached.
        scheduled_.clear();
    }
}

void NotificationsManager::Save() const
{
    json channels = json::array();
    for (const auto& c : channels_) channels.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
    json scheduled = json::array();
    for (const auto& p : scheduled_)
        scheduled.push_back({{"id", p.id},
                             {"title", p.notification.title},
                             {"body", p.notification.body},
                             {"channelId", p.notification.channelId},
                             {"deliveryTicks", p.notification.deliveryTime.ticks}});
    const json file = {{"nextId", nextId_}, {"channels", channels}, {"scheduled", scheduled}};
    try {
        // Invalid UTF-8 is written as replacement characters, since dump would otherwise throw and
        // nothing would be saved. A failed write is only logged, and the schedule in memory goes
        // on.
        Engine::Files::WriteAllText(FilePath(), file.dump(1, ' ', false, json::error_handler_t::replace));
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("The notification schedule could not be saved: ") + e.what());
    }
}

} // namespace Sdk::Notifications
