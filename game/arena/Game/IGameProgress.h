#pragma once

namespace Roadix {

// The saved counters a match writes: the length at death, the session's best, the total, the
// games played, the skin in use, and the save itself. The meta game's progress facade answers;
// without it a match keeps them in memory (MatchRecord).
class IGameProgress {
public:
    virtual ~IGameProgress() = default;
    virtual float CarLength() const = 0;
    virtual void SetCarLength(float value) = 0;
    virtual float MaxInSessionCarLength() const = 0;
    virtual void SetMaxInSessionCarLength(float value) = 0;
    virtual float CarLengthTotal() const = 0;
    virtual void SetCarLengthTotal(float value) = 0;
    virtual int GamesPlayed() const = 0;
    virtual void SetGamesPlayed(int value) = 0;
    virtual void SelectSkin(int skinIndex) = 0;
    virtual void Save() = 0;
};

} // namespace Roadix
