#pragma once

#include "platform/di/Installer.h"

namespace Roadix {

class CarsAnalytics;
class Settings;
class SkinManager;
class UIManager;
class UIQuestManager;

// Binds the meta game's scene objects: the progress facade (made once, at start, and handed
// to the cars as their stats), the skin manager, the analytics catalogue, the settings, the
// screens, which the arena talks to as its IGameScreens, and the quests (its IGameQuests).
class MetaInstaller : public Di::Installer {
public:
    MetaInstaller(Settings& settings, SkinManager& skins, CarsAnalytics& analytics, UIManager* screens = nullptr)
        : settings_(settings), skins_(skins), analytics_(analytics), screens_(screens)
    {
    }
    // The scene's quest manager, handed to the game manager as its quests.
    void SetQuests(UIQuestManager& quests) { quests_ = &quests; }
    void InstallBindings(Di::Container& container) override;

private:
    Settings& settings_;
    SkinManager& skins_;
    CarsAnalytics& analytics_;
    UIQuestManager* quests_ = nullptr;
    UIManager* screens_;
};

} // namespace Roadix
