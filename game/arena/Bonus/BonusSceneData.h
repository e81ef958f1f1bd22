#pragma once

namespace Roadix {

class BonusSettings;

// The looks and strengths of the bonus items when the scene brings none: one row per bonus
// type (four food colours), the minimap mark and the glow, all flat generated colours.
class BonusSceneData {
public:
    BonusSceneData() = delete;

    // Adds what is missing (a row for every type without one, the minimap and glow
    // materials); rows and materials already set are kept.
    static void FillMissing(BonusSettings& settings);

    // Strengths of the booster rows (the value of their first look).
    static constexpr float kSpeedValue = 1.5f;
    static constexpr float kManeuverabilityValue = 1.5f;
    static constexpr float kMultiplierValue = 5;
    static constexpr float kVisionValue = 1.5f;
    // Food looks count 1 each toward a dead car's trail: about one item per unit of length.
    static constexpr float kFoodValue = 1;
};

} // namespace Roadix
