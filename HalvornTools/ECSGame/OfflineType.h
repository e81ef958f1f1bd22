#pragma once

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame {

// The kind of a gap in play: while the app kept running, found when a saved world was
// initialised, or a new world (0 s).
enum class OfflineType : int { AppOutOfFocus = 0, AppClosed = 1, FirstLaunch = 2 };

void RegisterOfflineType(Reflect::Registry& registry);

// A controller told how long the game was away.
class IOfflineTimeReceiver {
public:
    virtual ~IOfflineTimeReceiver() = default;
    virtual void ApplyOfflineTime(float seconds, OfflineType type) = 0;
};

} // namespace HalvornTools::ECSGame
