#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
class Sprite;
class Text;
}

namespace Roadix {

// Short notice lines of a match, "+{count} {text}" beside an icon, each for 2 seconds of game
// time: entry 0 is the coin's line, entry 1 the kill's. A line shown while another is up
// replaces it and goes when the first one's time ends.
class UIInGamePushManager : public Engine::Behaviour {
public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr const char* kCountMismatch = "amount of icons and notifications should be same";

    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Engine::UI::Text> text;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> icons;
    std::vector<std::string> notifications;

    // Through the one manager; nothing without it, or for an entry it does not have.
    static void Show(int ind, int count);
    static void PlayerCatchedCoin(int count) { Show(0, count); }
    static void PlayerKilledCar() { Show(1, 1); }

    void Awake() override;
    void Start() override;
    void Update() override;

    // The line at the top of the screen, under the timed mode's countdown, with the coin's
    // and the kill's entries; hidden until its first notice.
    static UIInGamePushManager* Create(Engine::Transform* parent);

private:
    void ShowLine(int ind, int count);

    static inline Engine::Ref<UIInGamePushManager> instance_;
    // Game time at which the line goes: the end of the oldest line still up.
    std::optional<float> hideAt_;
};

} // namespace Roadix
