/*
 * Passes the picked index on unchanged as the vSync count, so the order of the five options is
 * their meaning: the first one is count 0.
 */
#include "HalvornTools/debug/Tweaks/VSyncView.h"

#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Screen.h"

namespace HalvornTools::DebugTools {

void VSyncView::Awake()
{
    auto* dropdown = view.Get();
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions({"Don't VSync", "VSync 1", "VSync 2", "VSync 3", "VSync 4"});
    // Selected before binding, so opening the picker changes nothing.
    dropdown->SetValue(Engine::Screen::vSyncCount());
    // A Ref instead of this keeps a late change event from reaching a view that is gone.
    Engine::Ref<VSyncView> self(this);
    subscriptions_ += dropdown->onValueChanged.Subscribe([self](int i) {
        if (auto* picker = self.Get()) picker->OnChanged(i);
    });
}

void VSyncView::OnChanged(int count)
{
    // Logged first, while vSyncCount still gives the old count.
    Engine::Debug::Log(Engine::Format("change vSyncCount from {0} to {1}", Engine::Screen::vSyncCount(), count));
    Engine::Screen::SetVSyncCount(count);
}

} // namespace HalvornTools::DebugTools
