#pragma once

#include <functional>

namespace Engine {
class GameObject;
}

namespace HalvornTools {

class AssetsIterator {
public:
    // Calls action on every object of the active scene, each root followed depth first by its
    // descendants, inactive ones included; objects kept across scene loads are not part of the
    // scene. False, and nothing called, when no scene is loaded (no running engine).
    static bool IterateOpenedScene(const std::function<void(Engine::GameObject&)>& action);
};

} // namespace HalvornTools
