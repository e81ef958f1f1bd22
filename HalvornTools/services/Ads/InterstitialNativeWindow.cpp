/*
 * Builds the mock interstitial dialog and sees that a given completion runs at most once. A static
 * initialiser registers the template at start-up, Show instantiates it and hands it the callback,
 * and both Close and OnDestroy end in Complete.
 */
#include "HalvornTools/services/Ads/InterstitialNativeWindow.h"

#include "platform/engine/Template.h"

#include <stdexcept>
#include <utility>

namespace HalvornTools::Ads {

namespace {

void Build(Engine::GameObject& root)
{
    auto* dialog = root.AddComponent<InterstitialNativeWindow>();
    VideoAdNativeWindow::BuildLook(root, *dialog, "Advertisement", "The ad is over");
}

const bool kRegistered = (InterstitialNativeWindow::RegisterBuiltInTemplate(), true);

} // namespace

void InterstitialNativeWindow::RegisterBuiltInTemplate() { Engine::Templates::Register(kTemplateName, Build); }

InterstitialNativeWindow* InterstitialNativeWindow::Show(std::function<void()> onComplete)
{
    auto* dialog = dynamic_cast<InterstitialNativeWindow*>(NativeWindow::Show(kTemplateName));
    if (!dialog) throw std::logic_error(std::string("The template ") + kTemplateName + " makes another dialog");
    dialog->onComplete = std::move(onComplete);
    return dialog;
}

void InterstitialNativeWindow::Close()
{
    VideoAdNativeWindow::Close();
    Complete();
}

void InterstitialNativeWindow::OnDestroy() { Complete(); }

void InterstitialNativeWindow::Complete()
{
    // The exchange empties onComplete before the call, so an OnDestroy that follows Close, or a
    // callback that closes the dialog again, finds nothing left to run.
    if (auto callback = std::exchange(onComplete, nullptr)) callback();
}

} // namespace HalvornTools::Ads
