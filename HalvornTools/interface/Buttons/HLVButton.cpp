/*
 * Turns clicks of the button on the same object into a vibration and a sound, subscribing on
 * Awake. The sound player is looked up at each press, so it may be created after the button.
 */
#include "HalvornTools/interface/Buttons/HLVButton.h"

#include "HalvornTools/Haptic/Haptic.h"
#include "HalvornTools/interface/Audio/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"

#include <utility>

namespace HalvornTools::UI {

HLVButton* HLVButton::AddTo(Engine::UI::Button& button, std::shared_ptr<Engine::AudioClip> sound)
{
    auto* added = button.gameObject()->AddComponent<HLVButton>();
    // Set after the component is added; Awake does not need it, since the sound is read only at a
    // press.
    added->sound = std::move(sound);
    return added;
}

void HLVButton::Awake()
{
    Engine::UI::Button* own = GetComponent<Engine::UI::Button>();
    button = Engine::Ref<Engine::UI::Button>(own);
    if (!own) {
        Engine::Debug::LogError("HLVButton on " + name() + " has no button on its object");
        return;
    }
    // The handler tests a Ref instead of using a bare this, so a late call on a destroyed
    // component does nothing.
    Engine::Ref<HLVButton> self(this);
    subscriptions_ += own->onClick.Subscribe([self] {
        if (self) self->OnPressed();
    });
}

void HLVButton::OnPressed()
{
    if (haptic) Haptic::Vibrate();
    // A missing player is an error only for buttons that have a sound.
    if (!sound) return;
    Audio::SoundManager* player = Audio::SoundManager::instance().Get();
    if (!player) {
        Engine::Debug::LogError("HLVButton on " + name() + " has a sound but there is no sound player to play it");
        return;
    }
    player->Play(sound);
}

} // namespace HalvornTools::UI
