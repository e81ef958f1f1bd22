/*
 * Answers the progress interface from plain public fields, so a getter returns whatever its setter
 * last stored and the values go away with the object. No counter is derived from another: whoever
 * sets the best or the total works it out first.
 */
#pragma once

#include "game/arena/Game/IGameProgress.h"

namespace Roadix {

// A match's counters kept in memory, for an arena without the saved progress.
class MatchRecord final : public IGameProgress {
public:
    float CarLength() const override { return carLength; }
    void SetCarLength(float value) override { carLength = value; }
    float MaxInSessionCarLength() const override { return maxInSessionCarLength; }
    void SetMaxInSessionCarLength(float value) override { maxInSessionCarLength = value; }
    float CarLengthTotal() const override { return carLengthTotal; }
    void SetCarLengthTotal(float value) override { carLengthTotal = value; }
    int GamesPlayed() const override { return gamesPlayed; }
    void SetGamesPlayed(int value) override { gamesPlayed = value; }
    void SelectSkin(int skinIndex) override { selectedSkin = skinIndex; }
    // Writes nothing out; only the number of save requests is kept.
    void Save() override { ++saves; }

    float carLength = 0;
    float maxInSessionCarLength = 0;
    float carLengthTotal = 0;
    int gamesPlayed = 0;
    int selectedSkin = 0;
    int saves = 0;
};

} // namespace Roadix
