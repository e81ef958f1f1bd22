/*
 * Turns pointer drags or held keys into a direction and an angle. _touchId records who drives: a
 * drag claims it while it is free, and the keys act only when no pointer holds it. Both sources
 * end in ApplyDragDir, which clamps the offset, stores the result and moves the views, while
 * SetTouchId shows or hides them.
 */
#include "HalvornTools/interface/Joystick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/ui/EventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

#include <cmath>

namespace HalvornTools {

using Engine::KeyCode;
using Engine::Vector2;

void Joystick::SetTouchId(int value)
{
    _touchId = value;
    if (auto* knob = pointerView.Get()) knob->gameObject()->SetActive(_touchId != noTouchId);
    if (auto* base = originView.Get()) base->gameObject()->SetActive(_touchId != noTouchId || isFixed);
    // Only the direction is cleared; angle_ keeps its last value after release.
    if (_touchId == noTouchId) dragDir_ = Vector2::zero;
}

void Joystick::SetIsMoving(bool) { SetTouchId(noTouchId); }

Vector2 Joystick::GetTouchLocalPos(const Engine::UI::PointerEventData& eventData) const
{
    Vector2 local;
    Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect.Get(), eventData.position,
                                                                         eventData.pressEventCamera.Get(), local);
    return local;
}

void Joystick::OnBeginDrag(Engine::UI::PointerEventData& eventData)
{
    if (_touchId != noTouchId) return;
    SetTouchId(eventData.pointerId);
    if (!isFixed)
        if (auto* base = originView.Get()) base->SetAnchoredPosition(GetTouchLocalPos(eventData));
}

void Joystick::OnDrag(Engine::UI::PointerEventData& eventData)
{
    const Vector2 base = originView ? originView->anchoredPosition() : Vector2::zero;
    ApplyDragDir(GetTouchLocalPos(eventData) - base);
}

void Joystick::OnEndDrag(Engine::UI::PointerEventData& eventData)
{
    // Another finger lifting must not release the one that drives.
    if (eventData.pointerId == _touchId) SetTouchId(noTouchId);
}

void Joystick::EndDrag() { SetTouchId(noTouchId); }

void Joystick::ApplyDragDir(Vector2 v)
{
    if (!(maxDistance > 0.0f)) {
        // Held keys can lead here every frame, so the error is logged once per joystick.
        if (!warned_) Engine::Debug::LogError("Joystick " + name() + " needs a maxDistance above 0");
        warned_ = true;
        return;
    }
    const float s = v.sqrMagnitude();
    // With maxDistance 50, an offset of (60, 80) has length 100, is halved to (30, 40) and gives
    // dragDir (0.6, 0.8).
    if (s > maxDistance * maxDistance) v = v * (maxDistance / std::sqrt(s));
    dragDir_ = v / maxDistance;
    // A zero offset has no direction, so the last angle stays. atan2 counts from the right, and
    // taking off 90 puts 0 at up; down-left (-1, -1) gives -135 - 90 = -225, so angles below -180
    // occur.
    if (s > 0.0f) angle_ = std::atan2(dragDir_.y, dragDir_.x) * 57.29578f - 90.0f;
    if (auto* base = originView.Get()) {
        // The knob stands at the clamped offset from the base.
        if (auto* knob = pointerView.Get()) knob->SetAnchoredPosition(base->anchoredPosition() + dragDir_ * maxDistance);
        base->transform()->SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, angle_));
    }
}

void Joystick::Start()
{
    SetTouchId(noTouchId);
    rect = Engine::Ref<Engine::UI::RectTransform>(Engine::UI::RectTransform::Of(gameObject()));
}

void Joystick::Update()
{
    if (!keyboard || (_touchId != keyboardTouchId && _touchId != noTouchId)) return;
    const Engine::Input& input = Engine::Input::Current();
    Vector2 sum;
    // Kept apart from the sum: opposite keys cancel to zero, yet the joystick still counts as
    // moving.
    bool any = false;
    auto held = [&](KeyCode a, KeyCode b, Vector2 direction) {
        if (input.GetKey(a) || input.GetKey(b)) {
            sum += direction;
            any = true;
        }
    };
    // Up and right add to (1, 1), which ApplyDragDir clamps to about (0.71, 0.71), so diagonals
    // are no stronger than straight directions.
    held(KeyCode::UpArrow, KeyCode::W, Vector2(0, 1));
    held(KeyCode::DownArrow, KeyCode::S, Vector2(0, -1));
    held(KeyCode::LeftArrow, KeyCode::A, Vector2(-1, 0));
    held(KeyCode::RightArrow, KeyCode::D, Vector2(1, 0));
    // Idle and untouched: nothing to apply (the offset would be zero anyway).
    if (any || _touchId == keyboardTouchId) ApplyDragDir(sum * maxDistance);
    // In the frame the last key is let go, the zero sum has just put the knob back on the base,
    // and this releases the joystick.
    SetTouchId(any ? keyboardTouchId : noTouchId);
}

// A pointer id left over here would make OnBeginDrag refuse later drags.
void Joystick::OnDisable() { SetTouchId(noTouchId); }

} // namespace HalvornTools
