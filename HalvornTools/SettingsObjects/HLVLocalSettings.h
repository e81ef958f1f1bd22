#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace HalvornTools {

// Per-machine state of the toolkit's editor window; nothing in the game reads it.
class HLVLocalSettings : public SettingsScriptable<HLVLocalSettings> {
public:
    bool showAllModules = false;
    bool alphabetOrder = false;
    std::string shownParentModuleDefine;
    bool HLVEditable = false;
    bool updatesShown = true;
    bool updatesShowOnlyNotCompleted = true;
    bool updatesShowOnlyRelevant = true;
    bool wizardShown = true;
    int wizardQuestionInd = 0;
    std::vector<bool> wizardAnswers;
    // A scene object is not stored in a resource, so this one is not described.
    Engine::Ref<Engine::GameObject> openedTemplate;

    bool inRepository() const override { return false; }

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
