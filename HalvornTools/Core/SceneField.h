#pragma once

#include <string>

namespace Reflect {
class Registry;
}

namespace HalvornTools {

// Names a scene in settings and components. (The editor's reference to the scene asset has
// no counterpart here: scenes are registered by name.)
struct SceneField {
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
    operator const std::string&() const { return m_SceneName; }

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
