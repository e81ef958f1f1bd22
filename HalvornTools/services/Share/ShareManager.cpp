/*
 * Hands a text and title either to the share SDK or to an in-game dialog, and reduces both
 * outcomes to one bool for the caller's callback.
 */
#include "HalvornTools/services/Share/ShareManager.h"

#include "HalvornTools/services/Share/ShareNativeWindow.h"
#include "platform/engine/Coroutines.h"
#include "platform/sdk/share/NativeShare.h"

namespace HalvornTools::Share {

namespace {

// Takes its strings by value: the coroutine can outlive the call that started it, and references
// would then dangle.
Engine::Task<> Emulating(std::string text, std::string title, ShareManager::OnResponse onResponse)
{
    // Show wants the title first, the reverse of the order here.
    const bool shared = co_await ShareNativeWindow::Show(title, text);
    if (onResponse) onResponse(shared);
}

} // namespace

void ShareManager::Share(const std::string& text, const std::string& title, OnResponse onResponse)
{
    Sdk::Share::NativeShare share;
    share.SetText(text);
    if (!title.empty()) share.SetTitle(title).SetSubject(title);
    if (onResponse)
        share.SetCallback([onResponse = std::move(onResponse)](Sdk::Share::ShareResult result, const std::string&) {
            onResponse(result != Sdk::Share::ShareResult::NotShared);
        });
    share.Share();
}

void ShareManager::ShowEmulation(const std::string& text, const std::string& title, OnResponse onResponse)
{
    Engine::Coroutines::Start(Emulating(text, title, std::move(onResponse)));
}

} // namespace HalvornTools::Share
