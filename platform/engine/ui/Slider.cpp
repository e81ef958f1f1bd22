/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle rects.
 * Setters and pointer input end in Set, which clamps, stores, redraws and then notifies. A pointer
 * position becomes a fraction of the track first, then a value.
 */
#include "platform/engine/ui/Slider.h"

#include "platform/engine/sdl/Camera.h"
#include "platform/engine/ui/EventData.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"

namespace Engine::UI {

int Slider::axis() const
{
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::Clamp(float value) const
{
    float v = Mathf::Clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

void Slider::Set(float value, bool notify)
{
    const float v = Clamp(value);
    // The comparison follows the clamp: with the range 0 to 1 and the value at 1, setting 5 gives
    // 1 again and raises nothing.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    // Raised last, so listeners find the value and the visuals already updated.
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float value)
{
    if (minValue_ == value) return;
    minValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    if (maxValue_ == value) return;
    maxValue_ = value;
    Set(value_, true);
    // Set returns early when the value still fits, yet its fraction has moved: 5 of 10 is 0.5, 5
    // of 20 is 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const
{
    // An empty range has no meaningful fraction, so it reads as the start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::UpdateVisuals()
{
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = Vector2::zero, max = Vector2::one;
        // At 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed.
        if (reversed())
            (a == 0 ? min.x : min.y) = 1.0f - n;
        else
            (a == 0 ? max.x : max.y) = n;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = Vector2::zero, max = Vector2::one;
        // Both anchors meet at the value, so the handle's length along the axis comes from its
        // sizeDelta alone.
        const float at = reversed() ? 1.0f - n : n;
        (a == 0 ? min.x : min.y) = at;
        (a == 0 ? max.x : max.y) = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData)
{
    // Anchors are fractions of the parent, so the pointer is measured in the handle's parent, then
    // the fill's, and in the slider's own rect as a last resort.
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect.Get()) area = handle->parentRect();
    if (!area)
        if (RectTransform* fill = fillRect.Get()) area = fill->parentRect();
    if (!area) area = RectTransform::Of(gameObject());
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position,
                                                                  eventData.pressEventCamera.Get(), local))
        return;
    const Rect r = area->rect();
    const int a = axis();
    const float span = a == 0 ? r.width : r.height;
    if (span <= 0.0f) return;
    // Local zero is the pivot, so the rect's start is subtracted: width 200 with a centred pivot
    // starts at -100, and local 50 gives 150 / 200 = 0.75.
    float n = Mathf::Clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / span);
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    Selectable::OnPointerDown(eventData);
    // The value jumps to the pressed point without waiting for a drag.
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateVisuals();
}

} // namespace Engine::UI
