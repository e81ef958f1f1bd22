/*
 * Each component does its whole job inside its lifecycle callbacks: the Awake() ones act on a
 * scene object, the others write to the log.
 */
#include "HalvornTools/Core/SceneComponents.h"

#include "HalvornTools/SettingsObjects/DefinesSettings.h"
#include "HalvornTools/Utils/UtilsTransform.h"
#include "platform/engine/Log.h"

namespace HalvornTools {

void DontDestroyOnLoad::Awake()
{
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void DestroyOnAwake::Awake()
{
    Engine::Object::Destroy(gameObject());
}

void EnabledWhenDefine::Awake()
{
    // Decided once, at Awake(): changing define afterwards does not revisit parent.
    Utils::SetActiveSafe(parent, DefinesSettings::Exists(define));
}

void CallOnEnable::OnEnable()
{
    Engine::Debug::Log("hi");
}

void LogOnEnable::OnEnable()
{
    Engine::Debug::Log("OnEnable");
}

void LogOnEnable::OnDisable()
{
    Engine::Debug::Log("OnDisable");
}

} // namespace HalvornTools
