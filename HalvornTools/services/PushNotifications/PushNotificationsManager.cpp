#include "HalvornTools/services/PushNotifications/PushNotificationsManager.h"

#include "HalvornTools/Utils/StringUtils.h"
#include "HalvornTools/Utils/UtilsHash.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"

#include <exception>

namespace HalvornTools::PushNotifications {

using Engine::PlayerPrefs;

PushNotificationsManager* PushNotificationsManager::instance() { return instance_.Get(); }

Sdk::Notifications::NotificationsManager* PushNotificationsManager::manager()
{
    PushNotificationsManager* live = instance();
    return live ? live->_manager.Get() : nullptr;
}

void PushNotificationsManager::Awake()
{
    if (PushNotificationsManager* live = instance(); live && live != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    instance_ = Engine::Ref<PushNotificationsManager>(this);
    Engine::Object::DontDestroyOnLoad(gameObject());
    if (!_manager) _manager = Engine::Ref<Sdk::Notifications::NotificationsManager>(
                       gameObject()->AddComponent<Sdk::Notifications::NotificationsManager>());
    std::vector<Sdk::Notifications::NotificationChannel> channels;
    if (initDefaultChannel) channels.push_back({kDefaultChannelId, kDefaultChannelName, kDefaultChannelDescription});
    _manager->Initialize(std::move(channels));
}

void PushNotificationsManager::OnApplicationPause(bool paused)
{
    if (paused) ScheduleNotifications();
}

void PushNotificationsManager::AddNotificationConfig(std::string configId, std::function<bool()> getExists,
                                                     std::function<std::string()> getTitle,
                                                     std::function<std::string()> getDesc,
                                                     std::function<When()> getWhen)
{
    PushNotificationsManager* live = instance();
    if (!live) {
        Engine::Debug::LogError("No notifications manager to register the notification " + configId + " with");
        return;
    }
    live->configs.push_back(
        {std::move(configId), std::move(getExists), std::move(getTitle), std::move(getDesc), std::move(getWhen)});
    const NotificationConfig config = live->configs.back();
    config.Schedule(*live);
    // The ids and hashes go to disk with the device's schedule, so a crash cannot make the
    // next run send the same notification twice.
    PlayerPrefs::Save();
}

void PushNotificationsManager::ScheduleNotifications()
{
    onScheduleNotifications.Invoke();
    // A copy: a callback may register further configurations while this runs.
    const std::vector<NotificationConfig> all = configs;
    for (const NotificationConfig& config : all) {
        // One configuration that fails does not keep the others from being scheduled.
        try {
            config.Schedule(*this);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e, "while scheduling the notification " + config.configId);
        }
    }
    PlayerPrefs::Save();
}

void PushNotificationsManager::DebugScheduleNotifications()
{
    if (PushNotificationsManager* live = instance()) live->ScheduleNotifications();
}

std::int32_t PushNotificationsManager::ContentHash(const std::string& title, const std::string& desc, When when)
{
    const std::int64_t hash = Utils::ToHash(static_cast<std::int64_t>(Utils::TextHashCode(title)),
                                            static_cast<std::int64_t>(Utils::TextHashCode(desc)),
                                            static_cast<std::int64_t>(when.HashCode()));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(hash)));
}

void PushNotificationsManager::NotificationConfig::Schedule(PushNotificationsManager& manager) const
{
    const int id = PlayerPrefs::GetInt(configId, -1);
    const bool exists = getExists ? getExists() : true;
    if (!exists) {
        // Never sent while it does not exist; what was scheduled for it is withdrawn.
        if (id != -1) {
            if (auto* device = manager._manager.Get()) device->CancelNotification(id);
            PlayerPrefs::SetInt(configId, -1);
        }
        return;
    }
    const int storedHash = PlayerPrefs::GetInt(hashId(), -1);
    const std::string title = StringUtils::WithUTF32Support(getTitle ? getTitle() : std::string());
    const std::string desc = StringUtils::WithUTF32Support(getDesc ? getDesc() : std::string());
    const When when = getWhen ? getWhen() : When{};
    const std::int32_t hash = ContentHash(title, desc, when);
    // Unchanged and still scheduled: left as it is. Withdrawn earlier (the id is -1), it is
    // sent again even with the same content, or it would never come back.
    if (hash == storedHash && id != -1) return;
    if (id != -1) {
        if (auto* device = manager._manager.Get()) device->CancelNotification(id);
        PlayerPrefs::SetInt(configId, -1);
    }
    PlayerPrefs::SetInt(configId, manager.Send(title, desc, when));
    PlayerPrefs::SetInt(hashId(), hash);
}

int PushNotificationsManager::Send(const std::string& title, const std::string& desc, When when)
{
    Sdk::Notifications::NotificationsManager* device = _manager.Get();
    std::optional<Sdk::Notifications::LocalNotification> notification;
    if (device) notification = device->CreateNotification();
    if (!notification) {
        if (logging()) Engine::Debug::Log("Cant send notifications on this platform");
        return -1;
    }
    notification->title = title;
    notification->body = desc;
    notification->deliveryTime = when;
    if (logging())
        Engine::Debug::Log("Sent notification title = " + title + ", desc=" + desc + ", time=" + when.LongTimeText());
    return device->ScheduleNotification(*notification).id;
}

Engine::Task<bool> PushNotificationsManager::RequestPermission() { co_return true; }

} // namespace HalvornTools::PushNotifications
