#include "game/arena/Bonus/BonusSceneData.h"

#include "game/arena/Settings/BonusSettings.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Roadix {

namespace {
std::shared_ptr<Engine::Material> Flat(const std::string& name, Engine::Color color,
                                       int queue = Engine::Material::kGeometryQueue)
{
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    material->color = color;
    material->renderQueue = queue;
    return material;
}

BonusInfo Row(BonusType type, std::vector<BonusInfo::BonusInfoVariations> looks)
{
    BonusInfo row;
    row.bonusType = type;
    row.materials = std::move(looks);
    row.UpdateName();
    return row;
}

BonusInfo DefaultRow(BonusType type)
{
    using Engine::Color;
    switch (type) {
    case BonusType::Food:
        return Row(type, {{"", Flat("FoodRed", Color(0.95f, 0.26f, 0.21f)), BonusSceneData::kFoodValue},
                          {"", Flat("FoodOrange", Color(1.0f, 0.6f, 0.0f)), BonusSceneData::kFoodValue},
                          {"", Flat("FoodGreen", Color(0.3f, 0.85f, 0.3f)), BonusSceneData::kFoodValue},
                          {"", Flat("FoodViolet", Color(0.6f, 0.35f, 0.9f)), BonusSceneData::kFoodValue}});
    case BonusType::Coin: return Row(type, {{"", Flat("Coin", Color(1.0f, 0.84f, 0.0f)), 1}});
    case BonusType::Speed: return Row(type, {{"", Flat("Speed", Color(0.2f, 0.5f, 1.0f)), BonusSceneData::kSpeedValue}});
    case BonusType::Vision: return Row(type, {{"", Flat("Vision", Color(0.0f, 0.9f, 0.9f)), BonusSceneData::kVisionValue}});
    case BonusType::Magnet: return Row(type, {{"", Flat("Magnet", Color(0.9f, 0.2f, 0.8f)), 1}});
    case BonusType::Multiplier:
        return Row(type, {{"", Flat("Multiplier", Color(0.7f, 1.0f, 0.2f)), BonusSceneData::kMultiplierValue}});
    case BonusType::Maneuverability:
        return Row(type, {{"", Flat("Maneuverability", Color(1.0f, 0.45f, 0.1f)), BonusSceneData::kManeuverabilityValue}});
    case BonusType::Radar: return Row(type, {{"", Flat("Radar", Color(0.1f, 0.75f, 0.35f)), 1}});
    }
    return Row(type, {{"", Flat(BonusTypeName(type), Color::white), 1}});
}
} // namespace

void BonusSceneData::FillMissing(BonusSettings& settings)
{
    for (BonusType type : kAllBonusTypes) {
        const bool present = std::any_of(settings.bonusInfo.begin(), settings.bonusInfo.end(),
                                         [type](const BonusInfo& row) { return row.bonusType == type; });
        if (!present) settings.bonusInfo.push_back(DefaultRow(type));
    }
    if (!settings.bonusMinimapMaterial) settings.bonusMinimapMaterial = Flat("BonusMinimap", Engine::Color(1.0f, 0.9f, 0.3f));
    if (!settings.foodGlowMaterial)
        settings.foodGlowMaterial =
            Flat("FoodGlow", Engine::Color(1.0f, 1.0f, 0.8f, 0.35f), Engine::Material::kTransparentQueue);
}

} // namespace Roadix
