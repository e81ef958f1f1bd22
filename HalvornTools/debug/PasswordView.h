#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine::UI {
class Button;
}

namespace HalvornTools::DebugTools {

// The numeric password prompt of the debug panel. While its object is active it lies over the
// panel's content and takes every press, so the content takes no input until it closes.
class PasswordView : public Engine::Behaviour {
public:
    std::function<void(bool)> onResponse;
    std::string enteredPassword;
    // Button i types digit i (wired when the prompt is created).
    std::vector<Engine::Ref<Engine::UI::Button>> digitButtons;

    // The decimal text of the password setting.
    static std::string password();

    // Opens the prompt with nothing typed; onResponse gets the answer.
    void Show(std::function<void(bool)> onResponse);
    // Once as many digits are typed as the password has, closes with whether they match.
    void OnDigitPressed(int digit);
    // Closes the prompt, then answers.
    void OnFinished(bool success);
    // Closes the prompt without an answer (the panel was hidden meanwhile).
    void Cancel();

    void Awake() override;

    PasswordView() = default;
    // Typed digits and the pending answer belong to one prompt.
    PasswordView(const PasswordView& other) : Engine::Behaviour(other), digitButtons(other.digitButtons) {}

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
