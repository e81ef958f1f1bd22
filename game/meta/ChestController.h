#pragma once

#include "HalvornTools/ECSGame/Controller.h"

namespace Roadix {

// The free chest's controller: holds its place in the update order; its records and timing
// join it with the chest screens.
class ChestController : public HalvornTools::ECSGame::Controller {};

} // namespace Roadix
