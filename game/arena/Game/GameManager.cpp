/*
 * Runs the match flow over a population of computer cars. Initialize builds the map and starts a
 * background game; starting a match clears those cars, fills the arena again and adds the player's
 * car. SpawnCar hooks each car's death to CarDied, which unlists the car and, for the player's,
 * records the result and offers a continue. A delayed routine tops up the cars between deaths and
 * is stopped through a flag it shares with the manager.
 */
#include "game/arena/Game/GameManager.h"

#include "HalvornTools/Core/NicknameGenerator.h"
#include "game/arena/Bonus/BonusManager.h"
#include "game/arena/Camera/MiniMap.h"
#include "game/arena/Camera/PlayerCamera.h"
#include "platform/engine/sdl/Camera.h"
#include "game/arena/Game/IGameProgress.h"
#include "game/arena/Game/IGameQuests.h"
#include "game/arena/Game/IGameScreens.h"
#include "game/arena/Game/IGameSkins.h"
#include "game/arena/Input/Joystick.h"
#include "game/arena/Map/MapGenerator.h"
#include "game/arena/Settings/Settings.h"
#include "game/arena/Signals/SignalManager.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Random.h"

#include <algorithm>
#include <cmath>

namespace Roadix {

namespace {

// Settings, spawner and map generator are required. The other parts may be null, so each use of
// them in the manager needs a null check, except playerMeta, which the constructor replaces.
GameManager::Parts PartsFrom(Di::Container& c)
{
    GameManager::Parts parts;
    parts.settings = &c.Resolve<Settings>();
    parts.carSpawner = &c.Resolve<ICarSpawner>();
    parts.mapGenerator = &c.Resolve<MapGenerator>();
    parts.playerCamera = c.TryResolve<PlayerCamera>();
    parts.skinManager = c.TryResolve<IGameSkins>();
    parts.bonusManager = c.TryResolve<BonusManager>();
    parts.minimap = c.TryResolve<MiniMap>();
    parts.uiManager = c.TryResolve<IGameScreens>();
    parts.joystick = c.TryResolve<Joystick>();
    parts.playerMeta = c.TryResolve<IGameProgress>();
    parts.questManager = c.TryResolve<IGameQuests>();
    parts.signalManager = c.TryResolve<SignalManager>();
    return parts;
}

} // namespace

GameManager::GameManager(Di::Container& container) : GameManager(PartsFrom(container)) {}

// playerMeta_ falls back to the manager's own record, so it is never null and is used without
// checks. Only the address of ownRecord_ may be used here, since that member is constructed later.
GameManager::GameManager(const Parts& parts)
    : settings_(parts.settings), carSpawner_(parts.carSpawner), mapGenerator_(parts.mapGenerator),
      playerCamera_(parts.playerCamera), skinManager_(parts.skinManager), bonusManager_(parts.bonusManager),
      minimap_(parts.minimap), uiManager_(parts.uiManager), joystick_(parts.joystick),
      playerMeta_(parts.playerMeta ? parts.playerMeta : &ownRecord_), questManager_(parts.questManager),
      signalManager_(parts.signalManager)
{
    instance_ = this;
}

GameManager::~GameManager()
{
    // A waiting DelaySpawn sees the cleared flag when it resumes and returns before it touches the
    // destroyed manager.
    StopSpawnEnemy();
    // An older manager that dies after a newer one was made must not clear the newer one's entry.
    if (instance_ == this) instance_ = nullptr;
}

void GameManager::Initialize()
{
    // The engine has one quality level; the frame rate is the app's to set, at 60 as asked.
    Engine::Time::SetTargetFrameRate(60);
    if (playerCamera_) playerCamera_->SetCameraResolution(true);
    // The map and the skins come before the background game, because spawning cars takes positions
    // from the map and looks from the skins.
    mapGenerator_->Init();
    mapGenerator_->Generate();
    if (skinManager_) skinManager_->Init();
    BeginBackgroundGame();
    if (questManager_) {
        questManager_->SetLastQuestIsComplete(false);
        questManager_->UpdateQuestChest();
    }
    if (uiManager_) uiManager_->ShowMainMenu();
}

GameMode GameManager::gameMode() const { return settings_->generalSettings->gameMode(); }

void GameManager::StartInfinityGame()
{
    settings_->generalSettings->SetGameMode(GameMode::Infinity);
    StartGame(isX5Size);
}

void GameManager::StartTimeGame()
{
    settings_->generalSettings->SetGameMode(GameMode::Time);
    // The callback captures this, so the timer must not fire once the manager is gone.
    if (uiManager_)
        uiManager_->ShowTimeGameModeTimer(static_cast<float>(settings_->generalSettings->timeGameModeDuration),
                                          [this] { OnTimeGameModeTimeIsUp(); });
    StartGame(isX5Size);
}

void GameManager::StartGame(bool isX5)
{
    if (questManager_) questManager_->StartQuest();
    // isX5 is a copy, so the flag can be cleared here and a bonus set by SetX5Size serves one
    // match only. With a start length of 10 the player then begins at 50.
    isX5Size = false;
    ClearBackgroundGame();
    BeginBackgroundGame();
    const int start = settings_->carSettings->carStartLength;
    SpawnMe(static_cast<float>(isX5 ? 5 * start : start));
    playerMeta_->SetGamesPlayed(playerMeta_->GamesPlayed() + 1);
}

void GameManager::LastChance()
{
    if (questManager_) questManager_->ResumeQuest();
    // CarDied stored the length at death, and half of it is given back. SpawnCar raises results
    // that are too short: with a start length of 10, dying at 40 gives 20, but dying at 12 gives
    // 10. The other cars stay, as nothing is cleared.
    SpawnMe(0.5f * playerMeta_->CarLength());
}

void GameManager::LastChanceTimeMode(bool resetTime)
{
    if (questManager_) questManager_->ResumeQuest();
    SpawnMe(0.5f * playerMeta_->CarLength());
    float duration = static_cast<float>(settings_->generalSettings->timeGameModeDuration);
    // Without a reset the match goes on with the time left on the timer. The next step cuts it to
    // whole seconds, so 37.8 becomes 37.
    if (!resetTime && uiManager_) duration = uiManager_->TimeGameModeTimerLastDuration();
    duration = std::trunc(duration);
    if (uiManager_) uiManager_->ShowTimeGameModeTimer(duration, [this] { OnTimeGameModeTimeIsUp(); });
}

void GameManager::OnTimeGameModeTimeIsUp()
{
    // CarDied reads this flag to skip the last-chance menu, as the time-is-up menu follows
    // instead. The flag is up only during the Die call, so the death callback has to run inside
    // it.
    dieFromTimer = true;
    // A death without killer ignores immortality, so the car always dies here.
    if (playerCar_) playerCar_->Die(nullptr);
    dieFromTimer = false;
    if (uiManager_) uiManager_->ShowTimeIsUpMenu();
}

void GameManager::BeginBackgroundGame()
{
    if (bonusManager_) bonusManager_->BeginSpawnBonuses();
    if (playerCamera_) playerCamera_->FollowToRandomTarget();
    const int count = settings_->generalSettings->enemyBotCount;
    // The first cars are all spawned at once; the routine started next only replaces losses.
    for (int i = 0; i < count; ++i) SpawnEnemy();
    BeginSpawnEnemy();
}

void GameManager::ClearBackgroundGame()
{
    if (bonusManager_) bonusManager_->Clear();
    StopSpawnEnemy();
    // Disposed without a death: no food, no callback.
    std::vector<Car*> cars;
    // Emptying carsList_ before disposing means that nothing Dispose sets off can change the list
    // being walked.
    cars.swap(carsList_);
    for (Car* car : cars) car->Dispose();
    // The player's car was among those disposed, so the pointer would dangle.
    playerCar_ = nullptr;
}

void GameManager::StopSpawnEnemy()
{
    // The routine holds its own share of the flag, so it still sees false after the manager lets
    // go of its pointer.
    if (spawnEnemyCoroutine_) *spawnEnemyCoroutine_ = false;
    spawnEnemyCoroutine_.reset();
}

void GameManager::BeginSpawnEnemy()
{
    StopSpawnEnemy();
    // Each start needs a new flag. Setting the old one back to true would revive a stopped routine
    // that is still waiting, and two would then run.
    spawnEnemyCoroutine_ = std::make_shared<bool>(true);
    // Hosted by the settings holder, which lives as long as the scene.
    settings_->StartCoroutine(DelaySpawn(spawnEnemyCoroutine_));
}

Engine::Task<> GameManager::DelaySpawn(std::shared_ptr<bool> running)
{
    // The wait is read anew each round, so a changed spawn time applies from the next round on.
    co_await Engine::WaitForSeconds(static_cast<float>(settings_->generalSettings->enemyBotSpawnTime));
    // A stopped routine ends here; the manager may be gone with it.
    if (!*running) co_return;
    // The count includes the player's car.
    if (static_cast<int>(carsList_.size()) < settings_->generalSettings->enemyBotCount) SpawnEnemy();
    // Each round adds at most one car: with a target of 20, a list of 19 gets one and a list of 20
    // gets none. The next round is a new routine, and stopping the old flag there is harmless
    // because this one ends here.
    BeginSpawnEnemy();
}

void GameManager::AddEnemyCars(int addCount)
{
    for (int i = 0; i < addCount; ++i) SpawnEnemy();
}

void GameManager::Reset()
{
    ClearBackgroundGame();
    BeginBackgroundGame();
}

void GameManager::SetCameraTargetToRandom()
{
    if (playerCamera_) playerCamera_->FollowToRandomTarget();
}

Car* GameManager::SpawnEnemy()
{
    Engine::Random& random = Engine::Random::Shared();
    CarSkinInfo skin = CarSkinInfo::DefaultSkin();
    // Components start at 0.2, which keeps the colours from being black. The three draws happen
    // even if the skin manager replaces the colour, so they advance the shared generator either
    // way.
    Engine::Color color(random.Range(0.2f, 1.0f), random.Range(0.2f, 1.0f), random.Range(0.2f, 1.0f), 1.0f);
    if (skinManager_) {
        skin = skinManager_->GetRandomSkinInfo();
        color = skinManager_->GetRandomColor();
    }
    // The texture index comes from the bot's own skin, so it always names one of its textures.
    const int texture = random.Range(0, std::max(1, skin.skinTexturesCount));
    const std::string nickname = HalvornTools::NicknameGenerator::GetRandomNickname().value_or("Bot");
    return SpawnCar(false, skin, color, texture, static_cast<float>(settings_->carSettings->carStartLength), nickname);
}

Car* GameManager::SpawnMe(float startLength)
{
    playerMeta_->SetCarLength(startLength);
    CarSkinInfo skin = CarSkinInfo::DefaultSkin();
    Engine::Color color = Engine::Color::yellow;
    int texture = 0;
    if (skinManager_) {
        playerMeta_->SelectSkin(skinManager_->ActivePreview());
        skin = skinManager_->GetActiveSkinInfo();
        color = skinManager_->GetActiveColor();
        texture = skinManager_->GetActiveTexture();
    }
    Car* car = SpawnCar(true, skin, color, texture, startLength, "Player");
    playerCar_ = car;
    if (playerCamera_) playerCamera_->FollowToCar(car);
    if (uiManager_) uiManager_->SetMapAndScoreboardVisible(true);
    if (joystick_) joystick_->Show();
    // Sent last, so that handlers find playerCar_, the camera and the controls already set for the
    // new car.
    if (signalManager_) signalManager_->PlayerSpawn();
    return car;
}

Car* GameManager::SpawnCar(bool isMe, const CarSkinInfo& skin, Engine::Color color, int activeSkinTexture,
                           float startLength, const std::string& nickname)
{
    // No car starts shorter than carStartLength, whatever the caller asks for.
    startLength = std::max(static_cast<float>(settings_->carSettings->carStartLength), startLength);
    Car* car = carSpawner_->Spawn(isMe, skin, color, activeSkinTexture, startLength, nickname);
    car->onCarDied = [this](Car& dead, Car* killer) { CarDied(dead, killer); };
    // Ids count up from 0 for the manager's whole life and are not reset between matches, so no
    // two of its cars share one.
    car->Id = carIndex_;
    car->gameObject()->SetName("Car " + std::to_string(carIndex_));
    ++carIndex_;
    carsList_.push_back(car);
    return car;
}

void GameManager::CarDied(Car& car, Car* killerCar)
{
    // Unlisted first, so code that reads carsList() during the steps below does not meet the dead
    // car.
    std::erase(carsList_, &car);
    if (minimap_) minimap_->CreateDeadCarMarker(&car);
    // The null test matters: with no player car in play, a death without a killer would otherwise
    // compare null with null and count as the player's kill.
    if (killerCar && killerCar == playerCar_) {
        if (uiManager_) uiManager_->ShowInGamePush(1, 1);
        if (signalManager_) signalManager_->PlayerKillEnemy(&car);
    }
    if (&car == playerCar_) {
        if (settings_->generalSettings->gameMode() == GameMode::Time && uiManager_) uiManager_->HideTimeGameModeTimer();
        if (playerCamera_) {
            if (killerCar) playerCamera_->FollowToCar(killerCar);
            else playerCamera_->FollowToRandomTarget();
        }
        IGameProgress& p = *playerMeta_;
        p.SetCarLength(static_cast<float>(car.CarLength()));
        // A death at 42 with a best of 30 raises the best to 42. The total grows by 42 whether or
        // not the best was beaten.
        if (p.CarLength() > p.MaxInSessionCarLength()) p.SetMaxInSessionCarLength(p.CarLength());
        p.SetCarLengthTotal(p.CarLengthTotal() + p.CarLength());
        if (joystick_) joystick_->Hide();
        if (!dieFromTimer && uiManager_) uiManager_->ShowLastChanceMenu();
        p.Save();
        // Cleared before the PlayerDie signal, so its handlers see no player car, while the camera
        // and menu calls above still run with it set.
        playerCar_ = nullptr;
        if (signalManager_) signalManager_->PlayerDie();
    } else if (playerCamera_ && playerCamera_->isCarFollow && playerCamera_->TargetCar() == static_cast<ICar*>(&car)) {
        // The camera was following this computer car, so it needs another target.
        playerCamera_->FollowToRandomTarget();
    }
}

} // namespace Roadix
