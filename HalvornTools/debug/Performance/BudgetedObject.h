#pragma once

#include "HalvornTools/Utils/OrderedDictionary.h"
#include "platform/engine/Behaviour.h"

#include <string>
#include <utility>

namespace HalvornTools::DebugTools {

// Marks a budgeted kind of object: counts its live enabled objects by objectName.
class BudgetedObject : public Engine::Behaviour {
public:
    std::string objectName;

    BudgetedObject() = default;
    // Counted under name from its first enabling on.
    explicit BudgetedObject(std::string name) : objectName(std::move(name)) {}

    // Live enabled objects per name, in the order names were first counted; shared by every
    // scene, entries never removed.
    static OrderedDictionary<std::string, int>& shownCounts();
    static int GetCount(const std::string& name);

    void ChangeCount(int delta);

    void OnEnable() override { ChangeCount(1); }
    void OnDisable() override { ChangeCount(-1); }
};

} // namespace HalvornTools::DebugTools
