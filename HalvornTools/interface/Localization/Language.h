#pragma once

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace HalvornTools {

// The languages the toolkit's localization knows.
enum class Language : std::int32_t {
    EN = 0,
    UA = 1,
    RU = 2,
    CHs = 3, // Chinese, simplified
    CHt = 4, // Chinese, traditional
};

// Describes the enumeration unless it is described already.
void RegisterLanguage(Reflect::Registry& registry);

} // namespace HalvornTools
