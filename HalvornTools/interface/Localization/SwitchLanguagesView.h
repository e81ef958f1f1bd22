#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Template.h"

namespace HalvornTools {

// The list of the game's languages to choose from.
class SwitchLanguagesView : public Engine::Behaviour {
public:
    // A template whose root carries a LanguageButton; none by default.
    Engine::Template buttonTemplate;
};

} // namespace HalvornTools
