/*
 * Collects pressed digits and reports once whether they spell the configured password. Awake binds
 * the buttons to OnDigitPressed, which compares when enough digits are in and passes the result to
 * OnFinished. Show must come first to set the receiver, and Cancel drops it unanswered.
 */
#include "HalvornTools/debug/PasswordView.h"

#include "HalvornTools/debug/DebugPanelSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::DebugTools {

std::string PasswordView::password()
{
    return std::to_string(DebugPanelSettings::instance().password);
}

void PasswordView::Awake()
{
    Engine::Ref<PasswordView> self(this);
    for (int digit = 0; digit < static_cast<int>(digitButtons.size()) && digit < 10; ++digit)
        if (Engine::UI::Button* button = digitButtons[digit].Get())
            subscriptions_ += button->onClick.Subscribe([self, digit] {
                if (PasswordView* view = self.Get()) view->OnDigitPressed(digit);
            });
}

void PasswordView::Show(std::function<void(bool)> response)
{
    onResponse = std::move(response);
    gameObject()->SetActive(true);
    enteredPassword.clear();
}

void PasswordView::OnDigitPressed(int digit)
{
    if (digit < 0 || digit > 9) {
        Engine::Debug::LogError("PasswordView: a digit must be 0 to 9");
        return;
    }
    enteredPassword += static_cast<char>('0' + digit);
    const std::string expected = password();
    // With 123 as the password, 1 and 2 only accumulate and 3 triggers the comparison; using >=
    // still ends the entry if the setting became shorter between presses.
    if (enteredPassword.size() >= expected.size()) {
        const bool success = enteredPassword == expected;
        enteredPassword.clear();
        OnFinished(success);
    }
}

void PasswordView::Cancel()
{
    onResponse = nullptr;
    enteredPassword.clear();
    gameObject()->SetActive(false);
}

void PasswordView::OnFinished(bool success)
{
    // Hiding comes before the callback, so a callback that calls Show again leaves the prompt
    // open.
    gameObject()->SetActive(false);
    // The answer is given once; a later stray call has no one to tell.
    auto response = std::move(onResponse);
    onResponse = nullptr;
    if (response) response(success);
}

} // namespace HalvornTools::DebugTools
