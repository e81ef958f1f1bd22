/*
 * Looks up the current game root anew on each call.
 */
#include "HalvornTools/ECSGame/ViewControllerBase.h"

namespace HalvornTools::ECSGame {

GameRoot& ViewControllerBase::root() { return *GameRoot::instance(); }

} // namespace HalvornTools::ECSGame
