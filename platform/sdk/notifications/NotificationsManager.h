#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/sdk/notifications/Notification.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Sdk::Notifications {

// The local-notification package of the desktop: channels, notifications scheduled for a local
// date and time, cancelled by id. Permission is always granted.
//
// The schedule survives the game: it is kept in the data folder as "notifications.json"
// (rewritten atomically after every change), with the next id, so ids stay unique across runs.
// While the game runs, every frame shows what has fallen due (DesktopNotifier) and drops it
// from the schedule; what fell due while the game was closed is shown in the first frame after
// Initialize.
//
// File: {"nextId": 3, "channels": [{"id", "name", "description"}],
//        "scheduled": [{"id", "title", "body", "channelId", "deliveryTicks"}]}.
// A file that cannot be read is logged and replaced by an empty schedule.
class NotificationsManager : public Engine::Behaviour {
public:
    using Clock = std::function<LocalDateTime()>;
    using Display = std::function<void(const PendingNotification&)>;

    static constexpr const char* kFileName = "notifications.json";

    // Loads the schedule (first call only) and replaces the channels.
    void Initialize(std::vector<NotificationChannel> channels);
    bool initialized() const { return initialized_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    // A new notification to fill in; none before Initialize.
    std::optional<LocalNotification> CreateNotification() const;
    // Schedules it and answers its id. std::logic_error before Initialize.
    PendingNotification ScheduleNotification(const LocalNotification& notification);
    // True when a scheduled notification had that id.
    bool CancelNotification(int id);
    const std::vector<PendingNotification>& scheduled() const { return scheduled_; }

    AuthorizationStatus authorizationStatus() const { return AuthorizationStatus::Granted; }

    // Shows what is due now.
    void DeliverDue();
    void Update() override { DeliverDue(); }

    static std::filesystem::path FilePath();

    // The wall clock unless set (tests set a manual one; an empty function restores it).
    static void SetClock(Clock clock);
    static LocalDateTime Now();
    // DesktopNotifier unless set (tests record instead; an empty function restores it).
    static void SetDisplay(Display display);

private:
    void Load();
    void Save() const;

    bool initialized_ = false;
    int nextId_ = 1;
    std::vector<NotificationChannel> channels_;
    std::vector<PendingNotification> scheduled_;

    static inline Clock clock_;
    static inline Display display_;
};

} // namespace Sdk::Notifications
