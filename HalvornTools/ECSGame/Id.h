#pragma once

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame {

// An entity's persistent id, which survives saving and loading (entity handles do not);
// -1 stands for none.
struct Id {
    std::int64_t id = 0;
};

// The counter ids are handed out from, on at most one entity: the last id given; 0 before.
struct Ids {
    std::int64_t maxUsedId = 0;
};

// Describes both records unless they are described already.
void RegisterIdTypes(Reflect::Registry& registry);

} // namespace HalvornTools::ECSGame
