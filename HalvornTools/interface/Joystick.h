#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventInterfaces.h"

namespace Engine::UI {
class RectTransform;
struct PointerEventData;
}

namespace HalvornTools {

// The toolkit's drag joystick. A finger (or the mouse) that begins a drag on the joystick's rect
// takes it over; the offset from the base, clamped to maxDistance, gives dragDir (length 0 to 1)
// and angle (degrees, 0 up, -90 right, 90 left, -180 down). While no finger drives it, the arrow
// keys and W, A, S, D do. The base (originView) turns to the angle and, unless isFixed, jumps to
// where a drag begins and hides while idle; the knob (pointerView) shows while moving, at the
// clamped offset from the base.
//
// The joystick's object needs a raycast-target graphic (it may be transparent) to receive drags.
class Joystick : public ComponentHasInstance<Joystick>,
                 public Engine::UI::IBeginDragHandler,
                 public Engine::UI::IDragHandler,
                 public Engine::UI::IEndDragHandler {
public:
    static constexpr int noTouchId = -10;
    static constexpr int keyboardTouchId = -3;

    bool isFixed = false;
    // Offset of full deflection in the rect's units; must be above 0.
    float maxDistance = 0.0f;
    Engine::Ref<Engine::UI::RectTransform> originView;
    Engine::Ref<Engine::UI::RectTransform> pointerView;
    Engine::Ref<Engine::UI::RectTransform> rect;
    bool keyboard = true;

    // The driving pointer's id, keyboardTouchId for keys, noTouchId for none.
    int touchId() const { return _touchId; }
    void SetTouchId(int value);
    bool isMoving() const { return _touchId != noTouchId; }
    // Any value stops the joystick.
    void SetIsMoving(bool value);
    bool isDragging() const { return _touchId != noTouchId && _touchId != keyboardTouchId; }
    float angle() const { return angle_; }
    Engine::Vector2 dragDir() const { return dragDir_; }

    Engine::Vector2 GetTouchLocalPos(const Engine::UI::PointerEventData& eventData) const;
    void OnBeginDrag(Engine::UI::PointerEventData& eventData) override;
    void OnDrag(Engine::UI::PointerEventData& eventData) override;
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;
    void EndDrag();
    void ApplyDragDir(Engine::Vector2 dragDirInScreen);

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    int _touchId = noTouchId;
    float angle_ = 0.0f;
    Engine::Vector2 dragDir_;
    bool warned_ = false;
};

} // namespace HalvornTools
