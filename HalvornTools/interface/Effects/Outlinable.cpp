/*
 * Reads and sets an outline through the active flags of its objects. No separate state is kept, so
 * outlined() reports what the first outline object says, even after a change made elsewhere.
 */
#include "HalvornTools/interface/Effects/Outlinable.h"

namespace HalvornTools::Outline {

bool Outlinable::outlined() const
{
    if (outlinables.empty()) return false;
    const Engine::GameObject* first = outlinables.front().Get();
    return first && first->activeSelf();
}

void Outlinable::SetOutlined(bool value)
{
    for (const auto& object : outlinables)
        if (auto* o = object.Get()) o->SetActive(value);
    for (const auto& object : cloneOverOutlinables)
        if (auto* o = object.Get()) o->SetActive(value);
}

} // namespace HalvornTools::Outline
