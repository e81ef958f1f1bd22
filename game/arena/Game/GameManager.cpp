#include "game/arena/Game/GameManager.h"

#include "HalvornTools/Core/NicknameGenerator.h"
#include "platform/engine/sdl/Camera.h"
#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Map/MapGenerator.h"
#include "game/arena/Settings/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/math/Random.h"

#include <algorithm>

namespace Roadix {

GameManager::GameManager(Settings& settings, ICarSpawner& carSpawner, MapGenerator& mapGenerator,
                         PlayerCamera* playerCamera)
    : settings_(&settings), carSpawner_(&carSpawner), mapGenerator_(&mapGenerator), playerCamera_(playerCamera)
{
    instance_ = this;
}

GameManager::~GameManager()
{
    if (spawnEnemyCoroutine_) *spawnEnemyCoroutine_ = false;
    if (instance_ == this) instance_ = nullptr;
}

void GameManager::Initialize()
{
    if (playerCamera_) playerCamera_->SetCameraResolution(true);
    mapGenerator_->Init();
    mapGenerator_->Generate();
    BeginBackgroundGame();
}

void GameManager::BeginBackgroundGame()
{
    if (playerCamera_) playerCamera_->FollowToRandomTarget();
    const int count = settings_->generalSettings->enemyBotCount;
    for (int i = 0; i < count; ++i) SpawnEnemy();
    BeginSpawnEnemy();
}

void GameManager::ClearBackgroundGame()
{
    if (spawnEnemyCoroutine_) *spawnEnemyCoroutine_ = false;
    spawnEnemyCoroutine_.reset();
    // Disposed without a death: no food, no callback.
    std::vector<Car*> cars;
    cars.swap(carsList_);
    for (Car* car : cars) car->Dispose();
    playerCar_ = nullptr;
}

void GameManager::BeginSpawnEnemy()
{
    spawnEnemyCoroutine_ = std::make_shared<bool>(true);
    // Hosted by the settings holder, which lives as long as the scene.
    settings_->StartCoroutine(DelaySpawn(spawnEnemyCoroutine_));
}

Engine::Task<> GameManager::DelaySpawn(std::shared_ptr<bool> running)
{
    co_await Engine::WaitForSeconds(static_cast<float>(settings_->generalSettings->enemyBotSpawnTime));
    if (!*running) co_return;
    // The count includes the player's car.
    if (static_cast<int>(carsList_.size()) < settings_->generalSettings->enemyBotCount) SpawnEnemy();
    BeginSpawnEnemy();
}

void GameManager::AddEnemyCars(int addCount)
{
    for (int i = 0; i < addCount; ++i) SpawnEnemy();
}

Car* GameManager::SpawnEnemy()
{
    const CarSkinInfo skin = CarSkinInfo::DefaultSkin();
    Engine::Random& random = Engine::Random::Shared();
    const Engine::Color color(random.Range(0.2f, 1.0f), random.Range(0.2f, 1.0f), random.Range(0.2f, 1.0f), 1.0f);
    // The texture index comes from the bot's own skin, so it always names one of its textures.
    const int texture = random.Range(0, std::max(1, skin.skinTexturesCount));
    const std::string nickname = HalvornTools::NicknameGenerator::GetRandomNickname().value_or("Bot");
    return SpawnCar(false, skin, color, texture, static_cast<float>(settings_->carSettings->carStartLength), nickname);
}

Car* GameManager::SpawnMe(float startLength)
{
    record_.CarLength = static_cast<int>(startLength);
    Car* car = SpawnCar(true, CarSkinInfo::DefaultSkin(), Engine::Color::yellow, 0, startLength, "Player");
    playerCar_ = car;
    if (playerCamera_) playerCamera_->FollowToCar(car);
    return car;
}

Car* GameManager::SpawnCar(bool isMe, const CarSkinInfo& skin, Engine::Color color, int activeSkinTexture,
                           float startLength, const std::string& nickname)
{
    startLength = std::max(static_cast<float>(settings_->carSettings->carStartLength), startLength);
    Car* car = carSpawner_->Spawn(isMe, skin, color, activeSkinTexture, startLength, nickname);
    car->onCarDied = [this](Car& dead, Car* killer) { CarDied(dead, killer); };
    car->Id = carIndex_;
    car->gameObject()->SetName("Car " + std::to_string(carIndex_));
    ++carIndex_;
    carsList_.push_back(car);
    return car;
}

void GameManager::StartGame(bool isX5)
{
    isX5Size = false;
    ClearBackgroundGame();
    BeginBackgroundGame();
    const int start = settings_->carSettings->carStartLength;
    SpawnMe(static_cast<float>(isX5 ? 5 * start : start));
    ++record_.GamesPlayed;
}

void GameManager::CarDied(Car& car, Car* killerCar)
{
    std::erase(carsList_, &car);
    if (&car == playerCar_) {
        if (playerCamera_) {
            if (killerCar) playerCamera_->FollowToCar(killerCar);
            else playerCamera_->FollowToRandomTarget();
        }
        record_.CarLength = car.CarLength();
        record_.MaxInSessionCarLength = std::max(record_.MaxInSessionCarLength, record_.CarLength);
        record_.CarLengthTotal += record_.CarLength;
        playerCar_ = nullptr;
    } else if (playerCamera_ && playerCamera_->isCarFollow && playerCamera_->TargetCar() == static_cast<ICar*>(&car)) {
        playerCamera_->FollowToRandomTarget();
    }
}

} // namespace Roadix
