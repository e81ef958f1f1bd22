/*
 * Declares windows that hold scene references and a few tunable values but no behaviour of their
 * own. The level-end windows share a base with the common parts, while the menu and skin unlock
 * windows derive from Window directly. The widget and ad types are only forward declared, so code
 * that uses what a reference points to must include their headers itself.
 */
#pragma once

// Ready-made level-end, main-menu and unlock windows for games built on the framework. They
// carry their scene references only: a window is shown exactly while its object is active, and
// the game that places them drives them.

#include "HalvornTools/interface/Window.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}
namespace HalvornTools::Ads {
class WatchAdButtonView;
}

namespace HalvornTools::ECSGame {

// Defined in SmallViews.h; the declaration is enough for the reference in WinLevelWindow.
class GainedRewardView;

// The protected constructor leaves this class usable only as a base. Code holding an
// EndLevelWindow reaches just the two shared references, since the buttons are declared in each
// derived window.
class EndLevelWindow : public HalvornTools::UI::Window {
public:
    Engine::Ref<Engine::GameObject> buttonsParent;
    Engine::Ref<Engine::UI::Text> shownTextLabel;

protected:
    EndLevelWindow() = default;
};

class LoseLevelWindow : public EndLevelWindow {
public:
    Engine::Ref<HalvornTools::Ads::WatchAdButtonView> continueForAdButton;
    Engine::Ref<Engine::UI::Button> restartLevelButton;
    float showingDelay = 0.5f;
};

class WinLevelWindow : public EndLevelWindow {
public:
    Engine::Ref<Engine::UI::Button> nextLevelButton;
    Engine::Ref<HalvornTools::Ads::WatchAdButtonView> xAdRewardForButton;
    Engine::Ref<GainedRewardView> rewardView;
    Engine::Ref<Engine::Transform> starsParent;
    // Separate from the field of the same name in LoseLevelWindow, so changing one default leaves
    // the other as it is.
    float showingDelay = 0.5f;
    float starsAppearanceDelay = 0.2f;
};

class RewardProgressWindow : public EndLevelWindow {
public:
    Engine::Ref<Engine::UI::Button> nextLevelButton;
    Engine::Ref<HalvornTools::Ads::WatchAdButtonView> multiplyRewardButton;
    // An ad button here, whereas LoseLevelWindow has a plain Button under the same name; code for
    // one does not fit the other.
    Engine::Ref<HalvornTools::Ads::WatchAdButtonView> restartLevelButton;
    Engine::Ref<Engine::UI::Image> skinIco;
    Engine::Ref<Engine::UI::Image> skinIcoFilled;
    Engine::Ref<Engine::UI::Text> progressText;
};

class MainMenuWindow : public HalvornTools::UI::Window {
public:
    Engine::Ref<Engine::UI::Button> _buttonPlay;
    bool playOnButtonDown = false;
    Engine::Ref<Engine::UI::Button> _bottonCustomization;
};

class UnlockProgressSkinWindow : public HalvornTools::UI::Window {
public:
    Engine::Ref<Engine::UI::Image> ico;
    Engine::Ref<Engine::UI::Image> icoFilled;
    Engine::Ref<HalvornTools::Ads::WatchAdButtonView> unlockButton;
    Engine::Ref<Engine::UI::Button> unlockFreeButton;
};

} // namespace HalvornTools::ECSGame
