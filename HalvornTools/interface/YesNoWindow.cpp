/*
 * Asks a yes/no question by showing a window and waiting, one frame end at a time, until it is
 * hidden; the buttons record the answer and hide the window, and the hiding ends the wait.
 */
#include "HalvornTools/interface/YesNoWindow.h"

#include "platform/engine/Awaitables.h"
#include "platform/engine/ui/Text.h"

#include <stdexcept>

namespace HalvornTools::UI {

Engine::Task<bool> YesNoWindow::Show(std::string text, const Engine::Template* windowTemplate)
{
    YesNoWindow* window = Windows::Get<YesNoWindow>(windowTemplate, false);
    if (!window) throw std::logic_error("No question window under the window root and no template to make one");
    Engine::Ref<YesNoWindow> ref(window);
    window->yes = false;
    if (Engine::UI::Text* label = window->question.Get()) label->text = text;
    window->SetShown(true);
    while (ref && ref->shown()) co_await Engine::EndOfFrame{};
    // A window destroyed during the wait also ends the loop and answers no.
    co_return ref ? ref->yes : false;
}

void YesNoWindow::OnYesPressed()
{
    yes = true;
    SetShown(false);
}

void YesNoWindow::OnNoPressed()
{
    yes = false;
    SetShown(false);
}

} // namespace HalvornTools::UI
