/*
 * Puts one object behind the arena's interfaces for car statistics, game progress and bonuses, and
 * adds further calls that are not part of them. The statistics accessors share one path: a getter
 * copies the whole record and picks a field, and a setter goes through SetStat, which copies,
 * changes and writes back. Calls that touch the saved progress need the game root to exist, while
 * CalcTotalNextExp does without it.
 */
#pragma once

#include "game/arena/Bonus/IBonusPlayerMeta.h"
#include "game/arena/Car/ICarPlayerStats.h"
#include "game/arena/Game/IGameProgress.h"
#include "game/meta/CarStats.h"
#include "platform/di/Lifecycle.h"

#include <functional>
#include <string>

namespace Roadix {

class Settings;

// The one way the arena and the screens read and change the player's saved progress. It
// keeps nothing: every call reaches the game root's controllers at call time.
class PlayerMeta : public ICarPlayerStats, public IGameProgress, public IBonusPlayerMeta, public Di::IInjectable {
public:
    // Leaves settings null until Inject runs; the experience curve uses its defaults until then.
    PlayerMeta() = default;
    // Takes the settings directly, without a container. The pointer is not owned and must outlive
    // this object.
    explicit PlayerMeta(Settings* settings) : settings(settings) {}

    // Reads levelExpBase and nextLevelCoef; their defaults (1 and 2) without one.
    Settings* settings = nullptr;

    // Overwrites settings with what the container resolves, even when one was passed to the
    // constructor.
    void Inject(Di::Container& container) override;

    // Returns a copy, so a change to it has no effect until it is handed to SetStats.
    CarStats stats() const;
    void SetStats(const CarStats& value);
    // One read-modify-write of the record.
    void SetStat(const std::function<void(CarStats&)>& change);

    // Each of these getters fetches the record anew; code that needs several fields from the same
    // moment should take them from one stats() result.
    int TotalKills() const { return stats().TotalKills; }
    // These setters replace the field with the given value and leave the other fields as read;
    // adding is up to the caller, as in AddKill.
    void SetTotalKills(int v) { SetStat([v](CarStats& s) { s.TotalKills = v; }); }
    int TotalDeaths() const { return stats().TotalDeaths; }
    void SetTotalDeaths(int v) { SetStat([v](CarStats& s) { s.TotalDeaths = v; }); }
    int GamesPlayed() const override { return stats().GamesPlayed; }
    void SetGamesPlayed(int v) override { SetStat([v](CarStats& s) { s.GamesPlayed = v; }); }
    int PlayerPlace() const { return stats().PlayerPlace; }
    void SetPlayerPlace(int v) { SetStat([v](CarStats& s) { s.PlayerPlace = v; }); }
    float TotalTime() const { return stats().TotalTime; }
    void SetTotalTime(float v) { SetStat([v](CarStats& s) { s.TotalTime = v; }); }
    float TotalFood() const override { return stats().TotalFood; }
    void SetTotalFood(float v) override { SetStat([v](CarStats& s) { s.TotalFood = v; }); }
    float MaxInSessionFood() const override { return stats().MaxInSessionFood; }
    void SetMaxInSessionFood(float v) override { SetStat([v](CarStats& s) { s.MaxInSessionFood = v; }); }
    float SessionFood() const override { return stats().SessionFood; }
    void SetSessionFood(float v) override { SetStat([v](CarStats& s) { s.SessionFood = v; }); }
    float CarLength() const override { return stats().CarLength; }
    void SetCarLength(float v) override { SetStat([v](CarStats& s) { s.CarLength = v; }); }
    float MaxInSessionCarLength() const override { return stats().MaxInSessionCarLength; }
    void SetMaxInSessionCarLength(float v) override { SetStat([v](CarStats& s) { s.MaxInSessionCarLength = v; }); }
    float CarLengthTotal() const override { return stats().CarLengthTotal; }
    void SetCarLengthTotal(float v) override { SetStat([v](CarStats& s) { s.CarLengthTotal = v; }); }

    // The cars' counters.
    void AddKill() override { SetTotalKills(TotalKills() + 1); }
    // Reads the count, then writes it back plus one: 4 becomes 5. The record is fetched twice on
    // the way, once by the getter and once by SetStat.
    void AddDeath() override { SetTotalDeaths(TotalDeaths() + 1); }

    void StartGame();
    void RestartGame();
    int GamesPlayedInSession() const;
    bool firstLaunch() const;
    void Save() override;
    void SelectSkin(int skinIndex) override;
    std::string Nickname() const { return "Player"; }

    // The amount rounded half to even.
    int CoinsCount() const;
    void AddCoins(int coinsToAdd, bool regular) override;
    void AddCoinsSoaked(int coinsToAdd);
    void PayCoins(int payment);

    int Level() const;
    float CurrentExp() const;
    void AddExp(float exp) override;
    void IncLevel();
    // A running total from the start of the game, not the amount needed within the level.
    float CalcTotalNextExp(int level) const;
    float CalcExpForNextLevel(int level) const;
    // At level 1 this asks for level 0, which gives 0, so the first level starts from no
    // experience.
    float StartExp() const { return CalcTotalNextExp(Level() - 1); }
    // Together with StartExp this brackets the current level; with the default settings level 2
    // runs from 4 to 8.
    float NextExp() const { return CalcTotalNextExp(Level()); }
};

} // namespace Roadix
