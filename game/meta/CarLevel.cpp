/*
 * Takes the experience needed for the next level from the game root's PlayerMeta, and throws
 * std::logic_error when the root or that pointer is missing instead of returning a substitute
 * value.
 */
#include "game/meta/CarLevel.h"

#include "game/meta/CarRoot.h"
#include "game/meta/PlayerMeta.h"

#include <stdexcept>

namespace Roadix {

double CarLevel::GetExpForNextLevel(int currLevel)
{
    CarRoot* root = CarRoot::instance().Get();
    if (root == nullptr || root->DI_playerMeta == nullptr)
        throw std::logic_error("the level curve needs the game root's progress facade");
    return static_cast<double>(root->DI_playerMeta->CalcExpForNextLevel(currLevel));
}

} // namespace Roadix
