#pragma once

#include "game/arena/Bonus/BonusType.h"
#include "platform/engine/sdl/Material.h"

#include <memory>
#include <string>
#include <vector>

namespace Roadix {

// One row of the bonus table: a type, its looks and strengths, and its count on the map.
struct BonusInfo {
    struct BonusInfoVariations {
        std::string name;
        std::shared_ptr<Engine::Material> material;
        float value = 0;

        // "Material: <name or -> | Value: <value>"
        void UpdateName();
    };

    std::string name;
    BonusType bonusType = BonusType::Food;
    int amount = 0;
    std::vector<BonusInfoVariations> materials;

    // How many items of this type the bonus manager keeps on the map: the type's own count
    // in the live bonus settings, else the row's amount.
    int GetAmount() const;
    // "BonusType: <type> | Amount: <amount>", then every variation's label.
    void UpdateName();
};

} // namespace Roadix
