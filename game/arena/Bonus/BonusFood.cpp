/*
 * Picks the look of a food item and, once the magnet has brought it to a car, turns it into length
 * for that car. RegisterWorkers settles variation and material before the base class's own
 * registration runs. MagnetComplete rolls a value between the settings' food limits, adjusts it
 * through FoodValue and, for the player, also credits statistics, experience, text and signal. The
 * item's own amount plays no part in that value.
 */
#include "game/arena/Bonus/BonusFood.h"

#include "game/arena/Car/Car.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Signals/SignalManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Random.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <stdexcept>

namespace Roadix {

void BonusFood::RegisterWorkers()
{
    const int count = static_cast<int>(info_->materials.size());
    if (count == 0) throw std::out_of_range("bonus row without variations: Food");
    // A requested value is floored and clamped to a valid index: with 3 variations, 1.8 picks 1
    // and 7 picks 2.
    variation_ = bonusValue_ ? std::clamp(static_cast<int>(std::floor(*bonusValue_)), 0, count - 1)
                             : Engine::Random::Shared().Range(0, count);
    amount = info_->materials[variation_].value;
    bodyMaterial_ = info_->materials[variation_].material;
    BonusBase::RegisterWorkers();
}

// With g 2 and a multiplier of 1.5 the player gets 3, or 6 in the timed mode; a bot gets 9 when
// there are no general settings.
float BonusFood::FoodValue(float g, bool isMe, float foodMultiplier)
{
    const GeneralSettings* general = GeneralSettings::instance().Get();
    if (isMe) {
        if (general && general->gameMode() == GameMode::Time) g *= 2;
        return g * foodMultiplier;
    }
    return g * foodMultiplier * (general ? general->enemyBotFoodMultiplier : 3.0f);
}

void BonusFood::MagnetComplete()
{
    if (Car* car = TargetCar()) {
        float g = Engine::Random::Shared().Range(ctx_.bonusSettings->minFoodAmount, ctx_.bonusSettings->maxFoodAmount);
        g = FoodValue(g, car->IsMe(), car->FoodMultiplier);
        if (car->IsMe()) {
            // Halves go to the even neighbour.
            const int previous = std::fegetround();
            std::fesetround(FE_TONEAREST);
            // 2.5 becomes 2 and 3.5 becomes 4. Only experience, text and signal use n; statistics
            // and length keep the fraction.
            const int n = static_cast<int>(std::nearbyint(g));
            std::fesetround(previous);
            if (IBonusPlayerMeta* meta = ctx_.playerMeta) {
                meta->SetSessionFood(meta->SessionFood() + g);
                meta->SetTotalFood(meta->TotalFood() + g);
                if (meta->SessionFood() > meta->MaxInSessionFood()) meta->SetMaxInSessionFood(meta->SessionFood());
                meta->AddExp(static_cast<float>(2 * n));
            }
            // A failing text is only logged: an escaping exception would skip the car's growth and
            // the base class's finish.
            try {
                if (!ctx_.incomeTextFactory) throw std::runtime_error("no income text");
                ctx_.incomeTextFactory(position(), n);
            } catch (const std::exception&) {
                Engine::Debug::LogError("IncomeText prefab is null");
            }
            if (ctx_.signalManager) ctx_.signalManager->PlayerCollectFood(n);
        }
        car->IncLength(g);
    }
    BonusBase::MagnetComplete();
}

} // namespace Roadix
