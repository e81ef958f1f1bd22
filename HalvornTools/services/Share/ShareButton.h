#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace HalvornTools::Share {

// On a button: shares its text, with the game's store link on a line of its own unless
// addGameLink is off.
class ShareButton : public Engine::Behaviour {
public:
    std::string title;
    std::string text;
    bool addGameLink = true;

    // The text OnSharePressed shares.
    std::string sharedText() const;
    void OnSharePressed();

    void Awake() override;

private:
    Engine::Subscription click_;
};

} // namespace HalvornTools::Share
