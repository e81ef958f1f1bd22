/*
 * Assembles ready-made controls from plain objects: a builder makes the parts, sets their anchors,
 * colours and sprites, and hands them to the main component through Refs. CreateImage and
 * CreatePanel build on CreateUIObject, and the larger controls combine those with the Label
 * helper. Font and marker sizes inside the controls are fractions of the control's height, so they
 * follow the size asked for. Parts are assigned before the calls that make a component use them,
 * such as AddOptions.
 */
#include "platform/engine/ui/DefaultControls.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Engine::UI {

namespace {

const Color kControlColor(1.0f, 1.0f, 1.0f, 1.0f);
const Color kTextColor(0.196f, 0.196f, 0.196f, 1.0f);
const Color kFrameColor(0.85f, 0.85f, 0.85f, 1.0f);

// Builds text that covers its parent. Its raycastTarget is off, so a press goes to the graphic
// behind it; CreateToggle turns it on again for its caption.
Text* Label(const std::string& name, Transform* parent, const std::string& text, float fontSize, TextAnchor alignment)
{
    GameObject* object = DefaultControls::CreateUIObject(name, parent);
    DefaultControls::Stretch(RectTransform::Of(object));
    auto* label = object->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = kTextColor;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

} // namespace

// The size is written as sizeDelta, which is the rect's real size only while both anchors share
// one point. A caller that stretches the object afterwards replaces it through the offsets.
GameObject* DefaultControls::CreateUIObject(const std::string& name, Transform* parent, Vector2 size)
{
    GameObject* object = GameObject::Create(name, parent);
    RectTransform::Of(object)->SetSizeDelta(size);
    return object;
}

// The viewport object itself carries the image, the mask and the ScrollRect, so the returned
// component's own object is the one to position, while rows belong under its content.
ScrollRect* DefaultControls::CreateScrollView(const std::string& name, Transform* parent, Vector2 size)
{
    GameObject* viewport = CreateUIObject(name, parent, size);
    // Invisible, but hit: a drag over the gaps between rows scrolls too.
    viewport->AddComponent<Image>()->color = Color(0, 0, 0, 0);
    viewport->AddComponent<RectMask>();
    auto* scroll = viewport->AddComponent<ScrollRect>();
    GameObject* content = CreateUIObject("Content", viewport->transform(), Vector2(0, 0));
    scroll->content = Ref<RectTransform>(RectTransform::Of(content));
    scroll->FitContent();
    return scroll;
}

Canvas* DefaultControls::CreateCanvas(const std::string& name, Vector2 referenceResolution, float match)
{
    GameObject* object = GameObject::Create(name);
    RectTransform::Of(object);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = referenceResolution;
    canvas->matchWidthOrHeight = match;
    // Placed now that the scale settings are in, since a placement made while the component was
    // being added would have used the defaults. The caller can lay out children at once, without
    // waiting for an Update.
    canvas->UpdatePlacement();
    return canvas;
}

// Adds a component on each call without looking for an existing canvas, so it is meant to be
// called once per root. Unlike CreateCanvas it doesn't place the rect itself; that is left to the
// canvas's OnEnable and Update.
Canvas* DefaultControls::AddCanvas(GameObject& root, Vector2 referenceResolution, int sortingOrder, float match)
{
    auto* canvas = root.AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = referenceResolution;
    canvas->matchWidthOrHeight = match;
    RectTransform::Of(&root);
    return canvas;
}

EventSystem* DefaultControls::EnsureEventSystem()
{
    if (EventSystem* existing = EventSystem::current()) return existing;
    // One switched off (the press gate does that) is still the scene's: a second one would
    // take the presses past the gate.
    if (EventSystem* off = Object::FindObjectOfType<EventSystem>()) return off;
    return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

void DefaultControls::Stretch(RectTransform* rect)
{
    // Offsets are distances from the anchors, so the anchors are set first. Zeroing the offsets
    // also drops the size the rect was created with, such as the default 100 by 100.
    rect->SetAnchors(Vector2::zero, Vector2::one);
    rect->SetOffsetMin(Vector2::zero);
    rect->SetOffsetMax(Vector2::zero);
}

Image* DefaultControls::CreateImage(const std::string& name, Transform* parent, Vector2 size, Color color)
{
    auto* image = CreateUIObject(name, parent, size)->AddComponent<Image>();
    image->color = color;
    return image;
}

Image* DefaultControls::CreatePanel(const std::string& name, Transform* parent, Vector2 size, Color color)
{
    Image* image = CreateImage(name, parent, size, color);
    image->sprite = BuiltInSprites::RoundedRect();
    // Slicing stretches the middle of the sprite and keeps its corners, so a wide panel isn't
    // rounded unevenly.
    image->type = Image::Type::Sliced;
    return image;
}

// Unlike Label, this keeps a size of its own instead of covering the parent, and leaves
// raycastTarget as the component sets it.
Text* DefaultControls::CreateText(const std::string& name, Transform* parent, const std::string& text, float fontSize,
                                  Color color, TextAnchor alignment, Vector2 size)
{
    auto* label = CreateUIObject(name, parent, size)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

Button* DefaultControls::CreateButton(const std::string& name, Transform* parent, const std::string& label, Vector2 size)
{
    Image* background = CreatePanel(name, parent, size, kControlColor);
    // The button shares the background's object, so moving or resizing the returned button's
    // object moves the panel, and the stretched label follows.
    auto* button = background->gameObject()->AddComponent<Button>();
    button->targetGraphic = Ref<Graphic>(background);
    Label("Text", background->transform(), label, size.y * 0.5f, TextAnchor::MiddleCenter);
    return button;
}

Toggle* DefaultControls::CreateToggle(const std::string& name, Transform* parent, const std::string& label, Vector2 size)
{
    GameObject* root = CreateUIObject(name, parent, size);
    auto* toggle = root->AddComponent<Toggle>();

    // The control's height serves for both sides, which makes the box square whatever the width.
    Image* box = CreatePanel("Background", root->transform(), Vector2(size.y, size.y), kControlColor);
    auto* boxRect = RectTransform::Of(box->gameObject());
    // Anchor and pivot both sit at the middle of the left edge, so a zero position puts the box
    // flush with the control's left side.
    boxRect->SetAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    boxRect->SetPivot(Vector2(0.0f, 0.5f));
    boxRect->SetAnchoredPosition(Vector2::zero);
    Image* check = CreateImage("Checkmark", box->transform(), Vector2(size.y * 0.6f, size.y * 0.6f), kTextColor);
    check->sprite = BuiltInSprites::Circle();
    check->raycastTarget = false;

    Text* text = Label("Label", root->transform(), label, size.y * 0.6f, TextAnchor::MiddleLeft);
    // The caption covers the whole control, so the margin has to clear the box: at a height of 30
    // it is 39, which leaves a gap of 9 beside the 30 wide box.
    text->margin = Vector4(size.y * 1.3f, 0.0f, 0.0f, 0.0f);
    text->raycastTarget = true; // a press on the caption flips the toggle too

    toggle->targetGraphic = Ref<Graphic>(box);
    toggle->graphic = Ref<Graphic>(check);
    return toggle;
}

Slider* DefaultControls::CreateSlider(const std::string& name, Transform* parent, Vector2 size)
{
    GameObject* root = CreateUIObject(name, parent, size);
    auto* slider = root->AddComponent<Slider>();

    Image* background = CreatePanel("Background", root->transform(), size, kFrameColor);
    // The background follows the root from here on; the size passed at its creation no longer
    // counts.
    Stretch(RectTransform::Of(background->gameObject()));

    GameObject* fillArea = CreateUIObject("Fill Area", root->transform());
    Stretch(RectTransform::Of(fillArea));
    Image* fill = CreatePanel("Fill", fillArea->transform(), Vector2::zero, Color(0.4f, 0.6f, 1.0f, 1.0f));
    fill->raycastTarget = false;

    GameObject* handleArea = CreateUIObject("Handle Slide Area", root->transform());
    Stretch(RectTransform::Of(handleArea));
    Image* handle = CreateImage("Handle", handleArea->transform(), Vector2(size.y * 1.4f, size.y * 1.4f), kControlColor);
    handle->sprite = BuiltInSprites::Circle();
    auto* handleRect = RectTransform::Of(handle->gameObject());
    // The height is cleared, then 0.2 of the control's height is added beyond the anchors at the
    // bottom and the top. Once the anchors span the slide area, a 20 high slider has a handle of
    // 20 + 4 + 4 = 28, equal to its width of 20 * 1.4.
    handleRect->SetSizeDelta(Vector2(size.y * 1.4f, 0.0f));
    // The x offset is read back and written unchanged, so the width set above survives.
    handleRect->SetOffsetMin(Vector2(handleRect->offsetMin().x, -size.y * 0.2f));
    handleRect->SetOffsetMax(Vector2(handleRect->offsetMax().x, size.y * 0.2f));

    slider->fillRect = Ref<RectTransform>(RectTransform::Of(fill->gameObject()));
    slider->handleRect = Ref<RectTransform>(handleRect);
    slider->targetGraphic = Ref<Graphic>(handle);
    // Comes after the rects are assigned, since until then the slider has no fill or handle to
    // move.
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

InputField* DefaultControls::CreateInputField(const std::string& name, Transform* parent, const std::string& placeholder,
                                              Vector2 size)
{
    Image* background = CreatePanel(name, parent, size, kControlColor);
    auto* field = background->gameObject()->AddComponent<InputField>();
    // The hint and the text below share font size, margin and alignment, so typed characters start
    // where the hint stood.
    Text* hint = Label("Placeholder", background->transform(), placeholder, size.y * 0.55f, TextAnchor::MiddleLeft);
    hint->color = Color(kTextColor.r, kTextColor.g, kTextColor.b, 0.5f);
    hint->margin = Vector4(10.0f, 0.0f, 10.0f, 0.0f);
    Text* text = Label("Text", background->transform(), "", size.y * 0.55f, TextAnchor::MiddleLeft);
    text->margin = Vector4(10.0f, 0.0f, 10.0f, 0.0f);
    field->targetGraphic = Ref<Graphic>(background);
    field->textComponent = Ref<Text>(text);
    field->placeholder = Ref<Graphic>(hint);
    return field;
}

Dropdown* DefaultControls::CreateDropdown(const std::string& name, Transform* parent,
                                          const std::vector<std::string>& options, Vector2 size)
{
    Image* background = CreatePanel(name, parent, size, kControlColor);
    auto* dropdown = background->gameObject()->AddComponent<Dropdown>();
    Text* caption = Label("Label", background->transform(), "", size.y * 0.55f, TextAnchor::MiddleLeft);
    // The wider right margin keeps the caption off the arrow. At a height of 30 the arrow is 12
    // wide and centred 12 from the right edge, so it ends 18 from that edge, inside the margin of
    // 25.
    caption->margin = Vector4(10.0f, 0.0f, 25.0f, 0.0f);
    Image* arrow = CreateImage("Arrow", background->transform(), Vector2(size.y * 0.4f, size.y * 0.4f), kTextColor);
    arrow->sprite = BuiltInSprites::Circle();
    arrow->raycastTarget = false;
    auto* arrowRect = RectTransform::Of(arrow->gameObject());
    arrowRect->SetAnchors(Vector2(1.0f, 0.5f), Vector2(1.0f, 0.5f));
    arrowRect->SetAnchoredPosition(Vector2(-size.y * 0.4f, 0.0f));
    dropdown->targetGraphic = Ref<Graphic>(background);
    dropdown->captionText = Ref<Text>(caption);
    // Rows of the opened list get the same height as the closed control.
    dropdown->itemHeight = size.y;
    // Comes after captionText is set, because AddOptions refreshes the caption at once; with the
    // order reversed the first option's text would not be shown by this call.
    dropdown->AddOptions(options);
    return dropdown;
}

} // namespace Engine::UI
