#pragma once

#include "game/arena/Car/Car.h"
#include "game/arena/Car/CarSkinInfo.h"
#include "game/arena/Game/ICarSpawner.h"
#include "platform/di/Container.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Roadix {

class MapGenerator;
class PlayerCamera;
class Settings;

// What a match records of the player's car until the saved progress takes it over.
struct MatchRecord {
    int CarLength = 0;
    int MaxInSessionCarLength = 0;
    int CarLengthTotal = 0;
    int GamesPlayed = 0;
};

// Runs the arena: the background game of computer cars under the wandering camera, the start of
// a match and the bookkeeping of every car's death.
class GameManager final : public Di::IInitializable {
public:
    enum class GameMode { Infinity = 0, Time = 1 };

    using InjectConstructor = Di::InjectConstructor<Settings&, ICarSpawner&, MapGenerator&, PlayerCamera*>;

    GameManager(Settings& settings, ICarSpawner& carSpawner, MapGenerator& mapGenerator, PlayerCamera* playerCamera);
    ~GameManager() override;

    static GameManager* instance() { return instance_; }

    void Initialize() override;

    void StartGame(bool isX5);
    void BeginBackgroundGame();
    void ClearBackgroundGame();
    void BeginSpawnEnemy();
    void AddEnemyCars(int addCount);
    Car* SpawnEnemy();
    Car* SpawnMe(float startLength);
    Car* SpawnCar(bool isMe, const CarSkinInfo& skin, Engine::Color color, int activeSkinTexture, float startLength,
                  const std::string& nickname);
    void CarDied(Car& car, Car* killerCar);

    const std::vector<Car*>& carsList() const { return carsList_; }
    Car* playerCar() const { return playerCar_; }
    const MatchRecord& record() const { return record_; }

    bool isX5Size = false;

private:
    Engine::Task<> DelaySpawn(std::shared_ptr<bool> running);

    static inline GameManager* instance_ = nullptr;
    Settings* settings_;
    ICarSpawner* carSpawner_;
    MapGenerator* mapGenerator_;
    PlayerCamera* playerCamera_;
    std::vector<Car*> carsList_;
    Car* playerCar_ = nullptr;
    int carIndex_ = 0;
    std::shared_ptr<bool> spawnEnemyCoroutine_;
    MatchRecord record_;
};

} // namespace Roadix
