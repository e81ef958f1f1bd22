#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <string>

// Small components used when scenes are put together; each does one step.
namespace HalvornTools {

// Keeps its scene object across scene loads.
class DontDestroyOnLoad : public Engine::Behaviour {
public:
    void Awake() override;
};

// Removes its own scene object as soon as it is created.
class DestroyOnAwake : public Engine::Behaviour {
public:
    void Awake() override;
};

// On creation, sets parent active exactly when define is listed for this build.
class EnabledWhenDefine : public Engine::Behaviour {
public:
    std::string define;
    Engine::Ref<Engine::GameObject> parent;

    void Awake() override;
};

// Writes "hi" to the log each time it is enabled.
class CallOnEnable : public Engine::Behaviour {
public:
    void OnEnable() override;
};

// Writes "OnEnable" / "OnDisable" to the log each time it is enabled or disabled.
class LogOnEnable : public Engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace HalvornTools
