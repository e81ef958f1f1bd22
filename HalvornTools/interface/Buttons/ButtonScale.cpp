/*
 * Pointer events only set the target scale; the per-frame update walks the current scale towards
 * it, so a release in mid-swell turns back without a jump.
 */
#include "HalvornTools/interface/Buttons/ButtonScale.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"

namespace HalvornTools::UI {

void ButtonScale::OnPointerDown(Engine::UI::PointerEventData&) { targetScale = scale; }

void ButtonScale::OnPointerUp(Engine::UI::PointerEventData&) { targetScale = 1.0f; }

void ButtonScale::Update()
{
    // At speed 5 the way from 1 to 1.2 takes 0.04 seconds; MoveTowards stops at the target.
    currScale = Engine::Mathf::MoveTowards(currScale, targetScale, speed * Engine::Time::deltaTime());
    transform()->SetLocalScale(Engine::Vector3(currScale, currScale, currScale));
}

} // namespace HalvornTools::UI
