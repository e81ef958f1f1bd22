#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "game/meta/Skins/SkinRecords.h"
#include "platform/ecs/Entity.h"

#include <optional>
#include <string>
#include <vector>

namespace Roadix {

// The owned skins and colours, the active pair and the tuning of every owned pair, all on
// the single entity that holds ActiveSkinData.
class SkinsController : public HalvornTools::ECSGame::Controller {
public:
    static constexpr int kPaletteSize = 24;

    // Skin 0 in one random colour, with a zeroed tuning for it.
    void InitDefault() override;

    // Owns the colour; a colour owned already keeps its tuning.
    void UnlockSkin(int skinIndex, int colorIndex);
    std::vector<AvailableSkin> GetAvailableSkins() const;
    std::string GetSkinAnalyticsId(int ind) const;
    // Stores the skin and reports a change; the colour is left as it is.
    void SelectSkin(int skinIndex);
    void SetActiveSkin(int skinIndex, int selectedcColor);
    int GetActiveSkinIndex() const;
    int GetActiveSkinSelectedColor() const;
    bool SkinIsAvailable(int skinIndex) const;
    bool SkinColorIsAvailable(int skinIndex, int colorIndex) const;
    // The mask of the skin's owned colours, 0 when it owns none.
    int GetUnlockedColors(int skinIndex) const;
    // A zeroed tuning for the pair, replacing any it had.
    SkinTuning NewTuning(int skinIndex, int colorIndex);
    // Always present: a pair without one gets a zeroed tuning stored.
    std::optional<SkinTuning> GetSkinTuning(int skinIndex, int colorIndex);
    void UpdateSkinTuning(const SkinTuning& skinTuning);

    // Puts a saved active pair that the catalogue and palette do not know back on a known one:
    // skin 0 for an unknown skin, the skin's first owned colour for a colour it lacks. Logs
    // what it changed; true when it changed anything.
    bool ValidateActive(int skinCount);

    Ecs::Entity e() const;

private:
    static int Bit(int colorIndex) { return static_cast<int>(1u << (static_cast<unsigned>(colorIndex) % 32u)); }
};

} // namespace Roadix
