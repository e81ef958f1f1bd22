/*
 * Forwards the player's progress calls to the controllers held by the game root: statistics,
 * money, level, skin and game flow. The root is looked up afresh whenever it is needed, so no
 * pointer to it is kept between calls. Only the experience curve is worked out here, from the
 * injected settings.
 */
#include "game/meta/PlayerMeta.h"

#include "game/arena/Settings/Settings.h"
#include "game/meta/CarGameController.h"
#include "game/meta/CarLevel.h"
#include "game/meta/CarMoney.h"
#include "game/meta/CarRoot.h"
#include "game/meta/CarStatsController.h"
#include "game/meta/Skins/SkinsController.h"
#include "platform/di/Container.h"

#include <cmath>
#include <stdexcept>

namespace Roadix {

namespace {

// Throws instead of returning null, so callers use the result unchecked; a call made before the
// root exists ends in std::logic_error.
CarRoot& Root()
{
    CarRoot* root = CarRoot::instance().Get();
    if (root == nullptr) throw std::logic_error("the player's progress needs the game root");
    return *root;
}

} // namespace

void PlayerMeta::Inject(Di::Container& container) { settings = container.TryResolve<Settings>(); }

CarStats PlayerMeta::stats() const { return Root().stats->data(); }

void PlayerMeta::SetStats(const CarStats& value) { Root().stats->SetData(value); }

// The change works on a copy that is then written back whole, so a setter called from inside it
// would be undone by the outer write.
void PlayerMeta::SetStat(const std::function<void(CarStats&)>& change)
{
    CarStats copy = stats();
    change(copy);
    SetStats(copy);
}

// Session food is cleared before the game starts, so the start already sees zero.
void PlayerMeta::StartGame()
{
    SetSessionFood(0);
    Root().game->StartGame();
}

void PlayerMeta::RestartGame() { Root().game->RestartGame(); }

int PlayerMeta::GamesPlayedInSession() const { return Root().game->gamesPlayedInSession; }

bool PlayerMeta::firstLaunch() const { return Root().firstLaunch(); }

void PlayerMeta::Save() { Root().Save(); }

void PlayerMeta::SelectSkin(int skinIndex) { Root().skin->SelectSkin(skinIndex); }

int PlayerMeta::CoinsCount() const
{
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    return static_cast<int>(std::nearbyint(Root().playerMoney->amount()));
}

void PlayerMeta::AddCoins(int coinsToAdd, bool regular) { Root().playerMoney->AddMoney(coinsToAdd, regular); }

void PlayerMeta::AddCoinsSoaked(int coinsToAdd)
{
    Root().playerMoney->AddMoneySoaked(coinsToAdd, 1, HalvornTools::ECSGame::Player::Money::CurrencyType::Soft);
}

void PlayerMeta::PayCoins(int payment) { Root().playerMoney->PayMoney(payment); }

int PlayerMeta::Level() const { return Root().playerLevel->level(); }

float PlayerMeta::CurrentExp() const { return static_cast<float>(Root().playerLevel->exp()); }

// The experience is credited twofold: 1.5 given adds 3.
void PlayerMeta::AddExp(float exp)
{
    const float doubled = exp * 2.0f;
    Root().playerLevel->AddExp(static_cast<double>(doubled));
}

void PlayerMeta::IncLevel() { Root().playerLevel->ActivateLevelUp(1); }

// The threshold is base * coef^(level + 1), and 0 for level 0 or below. With the fallback base 1
// and coefficient 2, level 1 gives 4, level 2 gives 8 and level 3 gives 16.
float PlayerMeta::CalcTotalNextExp(int level) const
{
    if (level <= 0) return 0;
    const PlayerSettings* player = settings != nullptr ? settings->playerSettings.Get() : nullptr;
    const float base = player != nullptr ? player->levelExpBase : 1.0f;
    const float coef = player != nullptr ? player->nextLevelCoef : 2.0f;
    return base * std::pow(coef, static_cast<float>(level + 1));
}

// The width of one level, between two neighbouring thresholds: with the fallback values 4 - 0 = 4
// for level 1 and 16 - 8 = 8 for level 3.
float PlayerMeta::CalcExpForNextLevel(int level) const { return CalcTotalNextExp(level) - CalcTotalNextExp(level - 1); }

} // namespace Roadix
