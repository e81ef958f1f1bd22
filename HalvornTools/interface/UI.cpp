#include "HalvornTools/interface/UI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/EventSystem.h"

namespace HalvornTools::UI {

void UI::EnsureInited()
{
    if (instance_) return;
    // Registered at once: its creation hook may wait (a scene or template being built).
    instance_ = Engine::Ref<UI>(Engine::GameObject::Create("UI")->AddComponent<UI>());
}

void UI::DelayPressing(int frames)
{
    EnsureInited();
    minPressingFrame_ = currFrame_ + frames;
    ApplyToEventSystem();
}

bool UI::pressEnabled() { return currFrame_ >= minPressingFrame_ && _pressEnabled; }

void UI::SetPressEnabled(bool value)
{
    if (value == _pressEnabled) return;
    EnsureInited();
    _pressEnabled = value;
    // At once: the event system may handle the next input before the gate's own update runs.
    ApplyToEventSystem();
}

void UI::Awake() { instance_ = Engine::Ref<UI>(this); }

void UI::Update()
{
    ++currFrame_;
    if (!ApplyToEventSystem() && instance_) {
        if (!instance_->warned_) Engine::Debug::LogError("The press gate UI needs a UI event system in the scene");
        instance_->warned_ = true;
    }
}

bool UI::ApplyToEventSystem()
{
    if (!eventSystem_) eventSystem_ = Engine::Ref<Engine::UI::EventSystem>(Engine::UI::EventSystem::current());
    Engine::UI::EventSystem* system = eventSystem_.Get();
    if (!system) return false;
    system->SetEnabled(pressEnabled());
    return true;
}

} // namespace HalvornTools::UI
