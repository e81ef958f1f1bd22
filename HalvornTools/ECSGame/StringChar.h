#pragma once

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame {

// One UTF-16 code unit of a text kept in an entity's buffer (see ECSUtils::SetString).
struct StringChar {
    std::int32_t charInt = 0;

    // Describes the element unless it is described already.
    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::ECSGame
