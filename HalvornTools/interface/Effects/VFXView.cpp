/*
 * Shows one effect copy for a limited time: Show places it, activates it and starts the countdown,
 * and Update hides it when the time is spent. MeasureDuration has to come first, since Show only
 * copies duration; at its initial -1 the first Update would hide the view.
 */
#include "HalvornTools/interface/Effects/VFXView.h"

#include "HalvornTools/interface/Effects/VFXPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/particles/ParticleSystem.h"

#include <algorithm>

namespace HalvornTools::VFX {

void VFXView::Show(Engine::Vector3 pos, VFXPool* showingPool)
{
    pool = Engine::Ref<VFXPool>(showingPool);
    // Placed before activation, so that the particle systems start at pos and not where the last
    // showing was.
    transform()->SetPosition(pos);
    gameObject()->SetActive(true);
    remaining = duration;
}

void VFXView::MeasureDuration()
{
    duration = 0.0f;
    // A template is usually kept inactive: what counts is whether each system would play
    // once the view is shown.
    for (const Engine::ParticleSystem* system : GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        if (!system->enabled() || !ActiveBelowView(system->transform())) continue;
        duration = std::max(duration, system->duration);
    }
}

bool VFXView::ActiveBelowView(const Engine::Transform* below) const
{
    for (const Engine::Transform* t = below; t && t != transform(); t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

void VFXView::Update()
{
    remaining -= Engine::Time::deltaTime();
    if (remaining > 0.0f) return;
    // Hidden before it is handed back, because the pool's queue holds inactive copies.
    gameObject()->SetActive(false);
    if (VFXPool* owner = pool.Get()) owner->Return(this);
}

} // namespace HalvornTools::VFX
