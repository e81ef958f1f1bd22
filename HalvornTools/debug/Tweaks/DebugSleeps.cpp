/*
 * Keeps the sleep length in a static, so it does not depend on one component; zero or less leaves
 * a living object in place but idle.
 */
#include "HalvornTools/debug/Tweaks/DebugSleeps.h"

#include "platform/engine/GameObject.h"

#include <chrono>
#include <thread>

namespace HalvornTools::DebugTools {

void DebugSleeps::SetSleepMS(int value)
{
    _sleepMS = value;
    if (value > 0 && !instance().IsAlive()) Engine::GameObject::Create("DebugSleeps")->AddComponent<DebugSleeps>();
}

void DebugSleeps::Update()
{
    if (_sleepMS > 0) std::this_thread::sleep_for(std::chrono::milliseconds(_sleepMS));
}

} // namespace HalvornTools::DebugTools
