#pragma once

#include "game/arena/Car/Car.h"
#include "game/arena/Car/CarSkinInfo.h"
#include "game/arena/Game/ICarSpawner.h"
#include "game/arena/Game/MatchRecord.h"
#include "game/arena/Settings/GameMode.h"
#include "platform/di/Container.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Task.h"

#include <memory>
#include <string>
#include <vector>

// The arena's on-screen stick lives outside the namespace.
class Joystick;

namespace Roadix {

class BonusManager;
class IGameProgress;
class IGameQuests;
class IGameScreens;
class IGameSkins;
class MapGenerator;
class MiniMap;
class PlayerCamera;
class Settings;
class SignalManager;

// Runs the arena: the background game of computer cars under the wandering camera, the start
// of the endless and the timed match, the continues, and the bookkeeping of every car's death.
// The meta game's parts (skins, saved progress, screens, quests) are optional: without them the
// cars drive the default skin, a match's counters stay in memory and nothing is shown.
class GameManager final : public Di::IInitializable {
public:
    using GameMode = Roadix::GameMode;

    struct Parts {
        Settings* settings = nullptr;
        ICarSpawner* carSpawner = nullptr;
        MapGenerator* mapGenerator = nullptr;
        PlayerCamera* playerCamera = nullptr;
        IGameSkins* skinManager = nullptr;
        BonusManager* bonusManager = nullptr;
        MiniMap* minimap = nullptr;
        IGameScreens* uiManager = nullptr;
        ::Joystick* joystick = nullptr;
        IGameProgress* playerMeta = nullptr;
        IGameQuests* questManager = nullptr;
        SignalManager* signalManager = nullptr;
    };

    using InjectConstructor = Di::InjectConstructor<Di::Container&>;
    explicit GameManager(Di::Container& container);
    explicit GameManager(const Parts& parts);
    ~GameManager() override;

    // The last constructed manager while it lives.
    static GameManager* instance() { return instance_; }

    void Initialize() override;

    void StartInfinityGame();
    void StartTimeGame();
    void StartGame(bool isX5);
    void LastChance();
    void LastChanceTimeMode(bool resetTime);
    void OnTimeGameModeTimeIsUp();
    void CarDied(Car& car, Car* killerCar);

    Car* SpawnCar(bool isMe, const CarSkinInfo& skin, Engine::Color color, int activeSkinTexture, float startLength,
                  const std::string& nickname);
    Car* SpawnMe(float startLength);
    Car* SpawnEnemy();
    void BeginBackgroundGame();
    void ClearBackgroundGame();
    void BeginSpawnEnemy();
    void AddEnemyCars(int addCount);
    void SetX5Size() { isX5Size = true; }
    void Reset();
    void SetCameraTargetToRandom();

    const std::vector<Car*>& carsList() const { return carsList_; }
    Car* playerCar() const { return playerCar_; }
    // Where a match's counters go: the saved progress, else the in-memory record.
    IGameProgress& progress() const { return *playerMeta_; }
    PlayerCamera* playerCamera() const { return playerCamera_; }
    GameMode gameMode() const;

    bool isX5Size = false;
    bool dieFromTimer = false;

private:
    Engine::Task<> DelaySpawn(std::shared_ptr<bool> running);
    void StopSpawnEnemy();

    static inline GameManager* instance_ = nullptr;
    Settings* settings_;
    ICarSpawner* carSpawner_;
    MapGenerator* mapGenerator_;
    PlayerCamera* playerCamera_;
    IGameSkins* skinManager_;
    BonusManager* bonusManager_;
    MiniMap* minimap_;
    IGameScreens* uiManager_;
    ::Joystick* joystick_;
    IGameProgress* playerMeta_;
    IGameQuests* questManager_;
    SignalManager* signalManager_;
    MatchRecord ownRecord_;
    std::vector<Car*> carsList_;
    Car* playerCar_ = nullptr;
    int carIndex_ = 0;
    // The running top-up routine's switch: cleared to stop it.
    std::shared_ptr<bool> spawnEnemyCoroutine_;
};

} // namespace Roadix
