#pragma once

#include "platform/engine/Template.h"

#include <vector>

namespace Roadix {

// The game's quest templates in index order: food, coins, boosters, kills, survive. Each is a
// card with the caption, the count bar, the time ring and the time left.
class QuestTemplates {
public:
    static std::vector<Engine::Template> Default();
};

} // namespace Roadix
