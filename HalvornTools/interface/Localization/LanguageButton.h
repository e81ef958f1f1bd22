#pragma once

#include "HalvornTools/interface/Localization/WithLocalizationCallbackInRuntime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace HalvornTools {

// One language to choose, with its flag and a mark while it is the chosen one.
class LanguageButton : public WithLocalizationCallbackInRuntime {
public:
    Engine::Ref<Engine::UI::Image> ico;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::GameObject> selectedParent;
};

} // namespace HalvornTools
