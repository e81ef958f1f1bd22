#pragma once

#include "platform/engine/Behaviour.h"

#include <string>
#include <utility>

namespace HalvornTools::DebugTools {

// Registers its object for the named on/off toggles of the debug panel.
class DisablableObject : public Engine::Behaviour {
public:
    std::string nameOverride;

    // The name the object is switched under: nameOverride, else the object's name.
    std::string disablingName() const;

    void Awake() override;
    void OnDestroy() override;

    DisablableObject() = default;
    // Registered under name instead of its object's name.
    explicit DisablableObject(std::string name) : nameOverride(std::move(name)) {}
    // A copy (a cloned object) registers itself when it wakes, like any new marker.
    DisablableObject(const DisablableObject& other) : Engine::Behaviour(other), nameOverride(other.nameOverride) {}

private:
    friend class DebugDisablerToggleView;
    // The name it was registered under, so a later rename cannot strand the entry.
    std::string registeredName_;
    bool registered_ = false;
};

} // namespace HalvornTools::DebugTools
