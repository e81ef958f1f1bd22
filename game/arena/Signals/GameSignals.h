#pragma once

namespace Roadix {

class ICar;

// Marker of the arena's signals: a subscriber of IGameSignal hears every one of them.
class IGameSignal {
public:
    virtual ~IGameSignal() = default;
};

// The player's car has been spawned, with the camera, minimap, scoreboard and joystick set.
class PlayerSpawnSignal : public IGameSignal {};

// The player's car has died, after the statistics, the last-chance screen and the save.
class PlayerDieSignal : public IGameSignal {};

// The player's car has killed a car.
class PlayerKillEnemySignal : public IGameSignal {
public:
    explicit PlayerKillEnemySignal(ICar* killedCar) : KilledCar(killedCar) {}
    // The car that died; valid while the signal is delivered.
    ICar* KilledCar = nullptr;
};

// The player's car has collected a coin (after the coin was added).
class PlayerCollectCoinSignal : public IGameSignal {};

// The player's car has eaten food of this value, rounded.
class PlayerCollectFoodSignal : public IGameSignal {
public:
    explicit PlayerCollectFoodSignal(int amount) : Amount(amount) {}
    int Amount = 0;
};

// The player's car has picked up a booster (after it was applied).
class PlayerCollectBoosterSignal : public IGameSignal {};

} // namespace Roadix
