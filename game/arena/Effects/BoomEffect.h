#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Template.h"

namespace Roadix {

// The explosion where a car died: one burst of orange sparks; the object removes itself once
// the last spark has faded.
class BoomEffect : public Engine::Behaviour {
public:
    static constexpr const char* kTemplateName = "BoomEffect";

    void Update() override;

    static Engine::Template Template();
};

} // namespace Roadix
