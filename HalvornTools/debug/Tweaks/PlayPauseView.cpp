/*
 * Switches between a play and a pause button by the state of GameTime, and hides the overlay as a
 * whole by the stored wish and the build kind. Update polls the pause state instead of relying on
 * the button handlers, so the buttons also follow a pause made elsewhere, such as by a key.
 */
#include "HalvornTools/debug/Tweaks/PlayPauseView.h"

#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/Time/GameTime.h"
#include "platform/engine/PlayerPrefs.h"

namespace HalvornTools::DebugTools {

// Only a stored 1 counts as shown; another number hides the overlay.
bool PlayPauseView::ShownInDebug() { return Engine::PlayerPrefs::GetInt(key, 1) == 1; }

bool PlayPauseView::shouldBeShown() { return ShownInDebug() && !BuildModeSettings::release(); }

void PlayPauseView::SetShownInDebug(bool shown)
{
    // Stored first, because shouldBeShown below reads the value back.
    Engine::PlayerPrefs::SetInt(key, shown ? 1 : 0);
    if (PlayPauseView* view = instance().Get())
        if (auto* root = view->parent.Get()) root->SetActive(shouldBeShown());
}

void PlayPauseView::Awake()
{
    ComponentHasInstance<PlayPauseView>::Awake();
    if (auto* root = parent.Get()) root->SetActive(shouldBeShown());
    if (auto* button = playButton.Get()) subscriptions_ += button->onClick.Subscribe([] { GameTime::Unpause(); });
    if (auto* button = pauseButton.Get()) subscriptions_ += button->onClick.Subscribe([] { GameTime::Pause(); });
}

void PlayPauseView::Update()
{
    auto* root = parent.Get();
    if (!root || !root->activeSelf()) return;
    const bool paused = GameTime::paused();
    if (auto* play = playParent.Get()) play->SetActive(paused);
    if (auto* pause = pauseParent.Get()) pause->SetActive(!paused);
}

void PlayPauseView::OnPlayPressed() { GameTime::Unpause(); }
void PlayPauseView::OnPausePressed() { GameTime::Pause(); }

} // namespace HalvornTools::DebugTools
