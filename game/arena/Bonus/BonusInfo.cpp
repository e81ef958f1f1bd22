/*
 * Builds readable labels for bonus types and table rows, and looks up how many items a row's type
 * should have. UpdateName composes a label from the fields as they are at the call, so a later
 * change needs another call. The row's label shows its own amount, while GetAmount prefers the
 * live settings, so the two numbers can differ.
 */
#include "game/arena/Bonus/BonusInfo.h"

#include "game/arena/Settings/BonusSettings.h"
#include "platform/engine/Format.h"

namespace Roadix {

std::string BonusTypeName(BonusType type)
{
    switch (type) {
    case BonusType::Food: return "Food";
    case BonusType::Coin: return "Coin";
    case BonusType::Speed: return "Speed";
    case BonusType::Vision: return "Vision";
    case BonusType::Magnet: return "Magnet";
    case BonusType::Multiplier: return "Multiplier";
    case BonusType::Maneuverability: return "Maneuverability";
    case BonusType::Radar: return "Radar";
    }
    // A value outside the named types comes out as its number, so error messages can still show
    // it.
    return std::to_string(static_cast<std::int32_t>(type));
}

void BonusInfo::BonusInfoVariations::UpdateName()
{
    name = "Material: " + (material ? material->name : std::string("-")) + " | Value: " + Engine::ToText(value);
}

void BonusInfo::UpdateName()
{
    name = "BonusType: " + BonusTypeName(bonusType) + " | Amount: " + std::to_string(amount);
    for (BonusInfoVariations& variation : materials) variation.UpdateName();
}

int BonusInfo::GetAmount() const
{
    const BonusSettings* settings = BonusSettings::instance().Get();
    if (!settings) return amount;
    switch (bonusType) {
    case BonusType::Food: return settings->foodCount;
    case BonusType::Coin: return settings->coinsCount;
    case BonusType::Speed: return settings->speedCount;
    case BonusType::Vision: return settings->visionCount;
    case BonusType::Magnet: return settings->magnetCount;
    case BonusType::Multiplier: return settings->multiplierCount;
    case BonusType::Maneuverability: return settings->maneuverabilityCount;
    case BonusType::Radar: return settings->radarCount;
    }
    // Reached only by a type without a case above.
    return amount;
}

} // namespace Roadix
