#pragma once

#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
class Text;
}

namespace Roadix {

class Car;
class GameManager;
class PlayerMeta;

// The top of the leaderboard of the arena's cars, refreshed once a second: place, nickname,
// score (the whole-number length) and the crown of every row, the player's own row always in
// yellow, over the last row when the player is further down. It also keeps the player's place
// in the saved statistics.
class UIScoreboard : public Engine::Behaviour, public Di::IInjectable {
public:
    static constexpr int kRows = 10;
    static inline const Engine::Color kPlayerColor{1.0f, 0.92157f, 0.01569f, 1.0f};

    GameManager* gameManager = nullptr;
    PlayerMeta* playerMeta = nullptr;
    // One entry per row, at least kRows.
    std::vector<Engine::Ref<Engine::UI::Text>> nicknames;
    std::vector<Engine::Ref<Engine::UI::Text>> scores;
    std::vector<Engine::Ref<Engine::UI::Image>> crowns;
    // Seconds between refreshes, and the clock time of the last one.
    float updateTime = 1;
    float updateTickTime = 0;
    // The sorted cars of the last refresh.
    std::vector<Engine::Ref<Car>> cars;

    void Inject(Di::Container& container) override;
    void Update() override;

    // Sorts the live cars and rewrites every row.
    void Refresh();
    void SetNewScore(int index, int place, const std::string& nickname, int score, Engine::Color color, bool isVip);
    // value's decimal text, after insertedChar repeated up to charCount characters in all.
    static std::string AddCharsBefore(int value, int charCount, char insertedChar);
    // The player's index in cars, or -1.
    int GetMyPlace() const;
    // The ten rows on a dim panel in the top-right corner, under the minimap; hidden.
    static UIScoreboard* Create(Engine::Transform* parent);

private:
    void ClearRow(int index);
};

} // namespace Roadix
