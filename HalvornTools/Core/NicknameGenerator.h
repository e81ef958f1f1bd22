#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <optional>
#include <string>
#include <vector>

namespace HalvornTools {

// Display names for computer-driven opponents, drawn from a list that a resource may replace.
class NicknameGenerator : public SettingsScriptable<NicknameGenerator> {
public:
    // The built-in list; repeated names count once per entry in the draw.
    NicknameGenerator();

    std::vector<std::string> options;

    // One entry of instance().options, uniformly at random; none when the list is empty.
    static std::optional<std::string> GetRandomNickname();

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
