#pragma once

#include "platform/engine/Behaviour.h"

#include <string>

namespace Sdk::Share {

// A short message at the bottom of the screen, above everything, gone after a few seconds of
// real time (so a paused game does not keep it).
class ShareToast : public Engine::Behaviour {
public:
    static constexpr float kSeconds = 2.5f;
    static constexpr const char* kObjectName = "ShareToast";

    float remaining = kSeconds;

    // Replaces the message on screen, if any; nothing without a running engine.
    static void Show(const std::string& message);
    // The message on screen; empty when none.
    static std::string shownMessage();

    void Update() override;
};

} // namespace Sdk::Share
