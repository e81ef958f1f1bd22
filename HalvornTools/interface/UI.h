#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class EventSystem;
}

namespace HalvornTools::UI {

// The press gate: switches every press on the UI off for a number of frames, or until told
// otherwise, by switching the UI event system off. Its scene object ("UI") is made on first
// use; from then on it counts frames. Closing the gate switches the event system off at once,
// so no press gets through after it, whenever in the frame it is closed.
class UI : public Engine::Behaviour {
public:
    static const Engine::Ref<UI>& instance() { return instance_; }
    static int currFrame() { return currFrame_; }
    static int minPressingFrame() { return minPressingFrame_; }
    static const Engine::Ref<Engine::UI::EventSystem>& eventSystem() { return eventSystem_; }

    // Makes the gate's scene object when there is none (or it was destroyed).
    static void EnsureInited();
    // Presses wait until the gate has counted frames more frames.
    static void DelayPressing(int frames);
    // The frame count has reached minPressingFrame and presses are not switched off.
    static bool pressEnabled();
    // Makes the gate only when the value changes.
    static void SetPressEnabled(bool value);

    void Awake() override;
    void Update() override;

private:
    // Sets the event system's switch to pressEnabled(); false when there is no event system.
    static bool ApplyToEventSystem();

    static inline Engine::Ref<UI> instance_;
    static inline int currFrame_ = 0;
    static inline int minPressingFrame_ = 0;
    static inline Engine::Ref<Engine::UI::EventSystem> eventSystem_;
    static inline bool _pressEnabled = true;
    bool warned_ = false;
};

} // namespace HalvornTools::UI
