/*
 * Describes the editor window's state so that its fields can be filled from a resource by name.
 */
#include "HalvornTools/SettingsObjects/HLVLocalSettings.h"

namespace HalvornTools {

void HLVLocalSettings::RegisterType(Reflect::Registry& registry)
{
    using S = HLVLocalSettings;
    // The strings are the keys used in the resource, so renaming one cuts the field off from
    // values stored under the old key. A member left out of this chain keeps its constructor value
    // on loading.
    registry.Class<S>("HalvornTools.HLVLocalSettings")
        .Field("showAllModules", &S::showAllModules)
        .Field("alphabetOrder", &S::alphabetOrder)
        .Field("shownParentModuleDefine", &S::shownParentModuleDefine)
        .Field("HLVEditable", &S::HLVEditable)
        .Field("updatesShown", &S::updatesShown)
        .Field("updatesShowOnlyNotCompleted", &S::updatesShowOnlyNotCompleted)
        .Field("updatesShowOnlyRelevant", &S::updatesShowOnlyRelevant)
        .Field("wizardShown", &S::wizardShown)
        .Field("wizardQuestionInd", &S::wizardQuestionInd)
        .Field("wizardAnswers", &S::wizardAnswers);
}

} // namespace HalvornTools
