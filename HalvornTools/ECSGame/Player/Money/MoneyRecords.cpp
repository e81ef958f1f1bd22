/*
 * Describes the money records and their enums to the type registry, under the names and fields
 * that saves are bound by. The group is registered as a unit, with each enum ahead of the record
 * whose fields use it.
 */
#include "HalvornTools/ECSGame/Player/Money/MoneyRecords.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame::Player::Money {

void RegisterMoneyRecords(Reflect::Registry& registry)
{
    // PlayerMoney stands for the whole group: once it is described, the other four types are
    // skipped as well, so it should not be registered separately from them.
    if (registry.Find<PlayerMoney>()) return;
    registry.Enum<CurrencyType>("HalvornTools.ECSGame.Player.Money.CurrencyType")
        .Value("Soft", CurrencyType::Soft)
        .Value("Hard", CurrencyType::Hard);
    registry.Record<PlayerMoney>("HalvornTools.ECSGame.Player.Money.PlayerMoney", Reflect::Kind::ComponentRecord)
        .Field("amount", &PlayerMoney::amount)
        .Field("income", &PlayerMoney::income)
        .Field("remainingToUpdate", &PlayerMoney::remainingToUpdate);
    registry
        .Record<IncomeMultiplier>("HalvornTools.ECSGame.Player.Money.IncomeMultiplier", Reflect::Kind::ComponentRecord)
        .Field("multiplier", &IncomeMultiplier::multiplier);
    // The nested enum's name joins owner and member with a plus sign, while the other names use
    // dots throughout.
    registry.Enum<MoneySoaking::State>("HalvornTools.ECSGame.Player.Money.MoneySoaking+State")
        .Value("Explosion", MoneySoaking::State::Explosion)
        .Value("FirstAddingDelay", MoneySoaking::State::FirstAddingDelay)
        .Value("AddingMoney", MoneySoaking::State::AddingMoney);
    registry.Record<MoneySoaking>("HalvornTools.ECSGame.Player.Money.MoneySoaking", Reflect::Kind::ComponentRecord)
        .Field("state", &MoneySoaking::state)
        .Field("currency", &MoneySoaking::currency)
        .Field("totalIncome", &MoneySoaking::totalIncome)
        .Field("moneyChunksCompleted", &MoneySoaking::moneyChunksCompleted)
        .Field("bonus", &MoneySoaking::bonus);
}

} // namespace HalvornTools::ECSGame::Player::Money
