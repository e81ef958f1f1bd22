/*
 * Tries the session's notification server and falls back to the log at three points: no bus,
 * libnotify not starting, or a failed show. The bus check comes first, so without a bus libnotify
 * is not touched at all.
 */
#include "platform/sdk/notifications/DesktopNotifier.h"

#include "platform/engine/Log.h"
#include "platform/engine/sdl/Application.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Sdk::Notifications {

namespace {

void LogInstead(const std::string& title, const std::string& body, const std::string& why)
{
    Engine::Debug::Log("Notification (" + why + "): " + title + " - " + body);
}

} // namespace

bool DesktopNotifier::SessionBusAvailable()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address && *address) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code error;
    // The error_code overload makes a failed lookup count as no bus instead of throwing.
    return std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

bool DesktopNotifier::Show(const std::string& title, const std::string& body)
{
    if (!SessionBusAvailable()) {
        LogInstead(title, body, "no session bus");
        return false;
    }
    // The first notification starts libnotify; while it stays started, later calls skip
    // notify_init.
    if (!notify_is_initted() && !notify_init(Engine::Application::productName().c_str())) {
        LogInstead(title, body, "libnotify could not start");
        return false;
    }
    NotifyNotification* notification = notify_notification_new(title.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(notification, &error) != FALSE;
    g_object_unref(notification);
    if (!shown) {
        // The message belongs to the GError, so it is logged before the error is freed.
        LogInstead(title, body, error ? error->message : "not shown");
        if (error) g_error_free(error);
    }
    return shown;
}

} // namespace Sdk::Notifications
