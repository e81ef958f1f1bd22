#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}

namespace Engine::UI {

class Button;
class Canvas;
class Dropdown;
class EventSystem;
class Image;
class ScrollRect;
class InputField;
class RectTransform;
class Slider;
class Text;
class Toggle;

// Builders of ready-made controls in the look of the built-in sprites, for scenes and
// templates built in code. Each makes a new object under parent (with a rect transform of
// the given size, anchored at the parent's centre) and answers its main component.
class DefaultControls {
public:
    static GameObject* CreateUIObject(const std::string& name, Transform* parent, Vector2 size = Vector2(100, 100));
    // A root canvas scaled to the reference resolution (match: 0 width, 1 height).
    static Canvas* CreateCanvas(const std::string& name, Vector2 referenceResolution, float match = 0.5f);
    // The same canvas added to an existing object (a template's root), drawn at sortingOrder.
    static Canvas* AddCanvas(GameObject& root, Vector2 referenceResolution, int sortingOrder, float match = 0.5f);
    // The scene's event system (the current one, else one switched off on an active object);
    // a new one only when none exists.
    static EventSystem* EnsureEventSystem();
    // Anchors the rect to its parent's corners with no offsets: it covers the parent.
    static void Stretch(RectTransform* rect);

    static Image* CreateImage(const std::string& name, Transform* parent, Vector2 size, Color color);
    // A vertical scroll view of the size: the viewport (clipped by its RectMask, hit over its
    // whole rect) holding an empty "Content" rect; give the content a layout group for rows.
    static ScrollRect* CreateScrollView(const std::string& name, Transform* parent, Vector2 size = Vector2(100, 100));
    // A rounded, sliced background.
    static Image* CreatePanel(const std::string& name, Transform* parent, Vector2 size, Color color);
    static Text* CreateText(const std::string& name, Transform* parent, const std::string& text, float fontSize,
                            Color color, TextAnchor alignment = TextAnchor::MiddleCenter, Vector2 size = Vector2(160, 30));
    // A rounded button with a centred label (its first child).
    static Button* CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                Vector2 size = Vector2(160, 40));
    // A box with a checkmark and a label to its right.
    static Toggle* CreateToggle(const std::string& name, Transform* parent, const std::string& label,
                                Vector2 size = Vector2(160, 30));
    static Slider* CreateSlider(const std::string& name, Transform* parent, Vector2 size = Vector2(160, 20));
    static InputField* CreateInputField(const std::string& name, Transform* parent, const std::string& placeholder,
                                        Vector2 size = Vector2(160, 30));
    static Dropdown* CreateDropdown(const std::string& name, Transform* parent, const std::vector<std::string>& options,
                                    Vector2 size = Vector2(160, 30));
};

} // namespace Engine::UI
