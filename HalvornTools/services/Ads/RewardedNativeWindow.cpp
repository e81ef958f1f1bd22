/*
 * Mocks a rewarded video as a dialog with a single yes-or-no outcome. The template is registered
 * under its name during static initialization; the static Show creates the dialog from it and
 * hands over the callback. The presses only decide the success flag or close the dialog, and Close
 * reports that flag through Complete. OnDestroy reports false if nothing has been reported by
 * then.
 */
#include "HalvornTools/services/Ads/RewardedNativeWindow.h"

#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"

#include <stdexcept>
#include <utility>

namespace HalvornTools::Ads {

namespace {

void Build(Engine::GameObject& root)
{
    auto* dialog = root.AddComponent<RewardedNativeWindow>();
    Engine::Transform* debugRow = VideoAdNativeWindow::BuildLook(root, *dialog, "Rewarded video", "Reward earned!");
    Engine::UI::Button* fail =
        Engine::UI::DefaultControls::CreateButton("Fail", debugRow, "debug: fail", Engine::Vector2(300, 64));
    auto* rect = Engine::UI::RectTransform::Of(fail->gameObject());
    // Right end of the row, as the complete button holds the left: in a row 700 wide, two buttons
    // of 300 leave a gap of 100.
    rect->SetAnchors(Engine::Vector2(1, 0.5f), Engine::Vector2(1, 0.5f));
    rect->SetPivot(Engine::Vector2(1, 0.5f));
    rect->SetAnchoredPosition(Engine::Vector2(0, 0));
    dialog->debugFailInstantly = fail;
}

const bool kRegistered = (RewardedNativeWindow::RegisterBuiltInTemplate(), true);

} // namespace

void RewardedNativeWindow::RegisterBuiltInTemplate() { Engine::Templates::Register(kTemplateName, Build); }

RewardedNativeWindow* RewardedNativeWindow::Show(std::function<void(bool)> onComplete)
{
    auto* dialog = dynamic_cast<RewardedNativeWindow*>(NativeWindow::Show(kTemplateName));
    if (!dialog) throw std::logic_error(std::string("The template ") + kTemplateName + " makes another dialog");
    dialog->onComplete = std::move(onComplete);
    return dialog;
}

void RewardedNativeWindow::Show()
{
    VideoAdNativeWindow::Show();
    if (Engine::UI::Button* button = debugFailInstantly.Get()) {
        // The handler holds a Ref, not a bare this, so a click that comes after the dialog is gone
        // does nothing.
        Engine::Ref<RewardedNativeWindow> self(this);
        failButton_ = button->onClick.Subscribe([self] {
            if (self) self->OnFailInstantlyPressed();
        });
    }
}

void RewardedNativeWindow::OnClosePressed()
{
    // Set before the base handler runs, because Close reads success when it reports.
    if (videoIsFinished()) success = true;
    VideoAdNativeWindow::OnClosePressed();
}

void RewardedNativeWindow::OnCompleteInstantlyPressed()
{
    success = true;
    Close();
}

void RewardedNativeWindow::Close()
{
    VideoAdNativeWindow::Close();
    Complete(success);
}

void RewardedNativeWindow::OnDestroy() { Complete(false); }

void RewardedNativeWindow::Complete(bool result)
{
    // The callback is taken out of the member before it is called, so the first report wins: after
    // Close has reported true, the false from OnDestroy finds nothing to call.
    if (auto callback = std::exchange(onComplete, nullptr)) callback(result);
}

} // namespace HalvornTools::Ads
