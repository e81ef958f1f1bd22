#pragma once

#include "platform/sdk/notifications/LocalDateTime.h"

#include <string>

namespace Sdk::Notifications {

// A group of notifications the user can tell apart (Android's channels).
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

// A notification being made: what it says and when it is due. An empty channel is the
// manager's first channel.
struct LocalNotification {
    std::string title;
    std::string body;
    LocalDateTime deliveryTime;
    std::string channelId;
};

// A scheduled notification and the id it can be cancelled by.
struct PendingNotification {
    int id = -1;
    LocalNotification notification;
};

enum class AuthorizationStatus { NotDetermined, Granted, Denied };

} // namespace Sdk::Notifications
