#pragma once

#include "HalvornTools/interface/WindowPrefabSettings.h"

#include <string>

namespace HalvornTools::RateApp {

class DoYouLikeOurGameWindow;
class MessageToDevelopersWindow;

// The template entry of one of the rate prompt's windows; its default path is in the toolkit's
// rate-app windows folder.
template <typename T>
class RateAppWindowPrefabSettings : public UI::WindowPrefabSettings<T> {
public:
    virtual std::string prefabName() const = 0;
    std::string defaultPath() const override { return "HalvornTools/services/RateApp/" + prefabName(); }
};

class DoYouLikeOurGameSettings : public RateAppWindowPrefabSettings<DoYouLikeOurGameWindow> {
public:
    DoYouLikeOurGameSettings();
    std::string title() const override { return "do you like our game"; }
    std::string prefabName() const override { return "DoYouLikeOurGameWindow"; }
};

class MessageToDevelopersSettings : public RateAppWindowPrefabSettings<MessageToDevelopersWindow> {
public:
    MessageToDevelopersSettings();
    std::string title() const override { return "message to devs"; }
    std::string prefabName() const override { return "MessageToDevelopersWindow"; }
};

} // namespace HalvornTools::RateApp
