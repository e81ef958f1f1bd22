#pragma once

#include <string>

namespace Sdk::Notifications {

// Shows a notification on the desktop through libnotify (the session's notification server).
// Without a session bus, or when the server does not take it, the notification is written to
// the log instead: a desktop without notifications is not an error of the game.
class DesktopNotifier {
public:
    // True when it reached the notification server.
    static bool Show(const std::string& title, const std::string& body);

    // DBUS_SESSION_BUS_ADDRESS is set, or $XDG_RUNTIME_DIR/bus exists. Without either libnotify
    // would try to start a bus of its own, which a game must not do.
    static bool SessionBusAvailable();
};

} // namespace Sdk::Notifications
