#pragma once

#include "HalvornTools/ECSGame/Controller.h"

namespace Roadix {

// The quest chest's controller: holds its place in the update order; its records join it
// with the quests.
class QuestChestController : public HalvornTools::ECSGame::Controller {};

} // namespace Roadix
