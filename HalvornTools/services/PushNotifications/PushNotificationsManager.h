#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/sdk/notifications/LocalDateTime.h"
#include "platform/sdk/notifications/NotificationsManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace HalvornTools::PushNotifications {

// Local notifications of the game: configurations whose title, body and due time are asked for
// on demand are rescheduled with the device's notification package every time the app goes to
// the background. A notification is cancelled and sent again only when its content changed:
// the preference <configId> keeps the id of the scheduled notification (-1: none) and
// <configId>_hash a 32-bit hash of the title, body and due time last sent. A configuration
// that answers that it does not exist is never sent, and one scheduled earlier is cancelled.
//
// One instance lives across scene loads; a second copy removes itself.
class PushNotificationsManager : public Engine::Behaviour {
public:
    using When = Sdk::Notifications::LocalDateTime;
    enum class Permission { NotDetermined, Granted, Denied };

    class NotificationConfig {
    public:
        std::string configId;
        std::function<bool()> getExists;
        std::function<std::string()> getTitle;
        std::function<std::string()> getDesc;
        std::function<When()> getWhen;

        std::string hashId() const { return configId + "_hash"; }
        void Schedule(PushNotificationsManager& manager) const;
    };

    static constexpr const char* kDefaultChannelId = "main_notifications_channel";
    static constexpr const char* kDefaultChannelName = "Main notifications";
    static constexpr const char* kDefaultChannelDescription = "Important game events";

    // The device's package; made on this object at creation when not set.
    Engine::Ref<Sdk::Notifications::NotificationsManager> _manager;
    bool initDefaultChannel = true;
    bool loggingInEditor = true;
    // Raised before every rescheduling of all configurations.
    Engine::Event<> onScheduleNotifications;
    std::vector<NotificationConfig> configs;

    static PushNotificationsManager* instance();
    // The live instance's package; null without one.
    static Sdk::Notifications::NotificationsManager* manager();
    // There is no editor: the desktop logs like a device.
    static bool logging() { return true; }

    // Appends to the live instance's configurations and schedules it at once. Without an
    // instance nothing is registered (an error is logged).
    static void AddNotificationConfig(std::string configId, std::function<bool()> getExists,
                                      std::function<std::string()> getTitle, std::function<std::string()> getDesc,
                                      std::function<When()> getWhen);
    void ScheduleNotifications();
    static void DebugScheduleNotifications();
    // The id of the scheduled notification; -1 when the device cannot notify.
    int Send(const std::string& title, const std::string& desc, When when);

    static Permission permission() { return Permission::Granted; }
    static Engine::Task<bool> RequestPermission();

    // The content hash stored under <configId>_hash (low 32 bits of the stable hash).
    static std::int32_t ContentHash(const std::string& title, const std::string& desc, When when);

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    static inline Engine::Ref<PushNotificationsManager> instance_;
};

} // namespace HalvornTools::PushNotifications
