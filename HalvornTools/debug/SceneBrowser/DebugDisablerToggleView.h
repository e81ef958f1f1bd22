#pragma once

#include "HalvornTools/Utils/OrderedDictionary.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

class DisablableObject;

// One named toggle: switches every object registered under its name, and counts them.
class DebugDisablerToggleView : public Engine::Behaviour {
public:
    using Registry = OrderedDictionary<std::string, std::vector<Engine::Ref<Engine::GameObject>>>;

    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Ref<Engine::UI::Text> nameLabel;
    Engine::Ref<Engine::UI::Text> countLabel;

    // Names in the order first registered; lives for the process, entries never removed.
    static Registry& goToDisable();
    static void Add(DisablableObject& object);
    static void Remove(DisablableObject& object);

    // The name this row shows and switches.
    const std::string& shownName() const { return name_; }
    void Show(const std::string& shownName);
    void SetEnabled(bool enable);
    // "<total> total <enabled> enabled <disabled> disabled" for this row's name.
    std::string CountText() const;

    void Awake() override;
    void Update() override;

private:
    Engine::Subscriptions subscriptions_;
    std::string name_;
};

} // namespace HalvornTools::DebugTools
