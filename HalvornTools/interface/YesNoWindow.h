#pragma once

#include "HalvornTools/interface/Window.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"

#include <string>

namespace Engine {
class Template;
}
namespace Engine::UI {
class Text;
}

namespace HalvornTools::UI {

// A two-button question whose Show can be awaited for the answer. The answer starts as no at
// every Show, so a question hidden without a press (by CloseAll, by another window, by its
// close step) answers no.
class YesNoWindow : public Window {
public:
    Engine::Ref<Engine::UI::Text> question;
    bool yes = false;

    // Shows the registered question window (of exactly this class, fitting the orientation),
    // else a copy of the template, and completes with yes once it is hidden. Ends with
    // std::logic_error when there is neither. Questions asked while one is open share it.
    static Engine::Task<bool> Show(std::string question, const Engine::Template* windowTemplate);

    void OnYesPressed();
    void OnNoPressed();
};

} // namespace HalvornTools::UI
