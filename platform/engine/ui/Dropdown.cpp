/*
 * Lets the user pick one of several options and shows the chosen one's text and image in the
 * caption. A click leads to Show, which builds a separate root canvas holding a full-screen
 * blocker and a button for each option. Pressing an option sets the value through Set, and a press
 * on either ends in Hide, which destroys that canvas. The rows are made from the options as they
 * stand on opening, so later changes to them appear the next time it is shown.
 */
#include "platform/engine/ui/Dropdown.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// Above every canvas of the game.
constexpr int kListSortingOrder = 30000;

} // namespace

// The open list and the onValueChanged listeners are left out, so a copy starts closed and needs
// listeners of its own. A field added to the class has to be added here too if copies should keep
// it.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other), captionText(other.captionText), captionImage(other.captionImage), options(other.options),
      itemHeight(other.itemHeight), value_(other.value_)
{
}

void Dropdown::Set(int value, bool notify)
{
    // With three options, 7 becomes 2 and -1 becomes 0. The empty case is split off because
    // std::clamp is undefined when its upper bound, here -1, is below the lower.
    const int clamped = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (clamped == value_) return;
    value_ = clamped;
    // The caption changes before the listeners run, so they find it up to date.
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::SetValue(int value) { Set(value, true); }
void Dropdown::SetValueWithoutNotify(int value) { Set(value, false); }

void Dropdown::RefreshShownValue()
{
    // value_ may point at no entry, as when there are no options; the caption is then blanked
    // instead of reading past the end.
    const OptionData* option =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[static_cast<std::size_t>(value_)] : nullptr;
    if (Text* caption = captionText.Get()) caption->text = option ? option->text : std::string();
    if (Image* image = captionImage.Get()) {
        image->sprite = option ? option->image : nullptr;
        image->SetEnabled(option && option->image);
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const auto& text : texts) options.push_back(OptionData{text, nullptr});
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    options.clear();
    // Set is bypassed, so listeners aren't told of this reset.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData&)
{
    if (!IsInteractable()) return;
    Show();
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    // The list has no parent, so switching off the dropdown's object would not take it along.
    Hide();
}

void Dropdown::Show()
{
    if (isShown() || !IsInteractable() || options.empty()) return;
    Canvas* own = Canvas::Of(this);
    if (!own) return;
    Canvas* root = own->rootCanvas();

    GameObject* listRoot = GameObject::Create("Dropdown List");
    list_ = Ref<GameObject>(listRoot);
    auto* canvas = listRoot->AddComponent<Canvas>();
    // With the root's scale settings, one unit in the list is as many pixels as in the dropdown's
    // own tree, so itemHeight and the font size carry over unchanged.
    canvas->scaleMode = root->scaleMode;
    canvas->constantScaleFactor = root->constantScaleFactor;
    canvas->referenceResolution = root->referenceResolution;
    canvas->matchWidthOrHeight = root->matchWidthOrHeight;
    canvas->renderMode = root->renderMode;
    canvas->worldCamera = root->worldCamera;
    canvas->sortingOrder = kListSortingOrder;
    // The canvas needs its final rect before the corners below are converted into its space.
    canvas->UpdatePlacement();
    RectTransform* canvasRect = canvas->rectTransform();

    // The handlers hold a Ref instead of this, as the dropdown may be destroyed while its list is
    // open.
    Ref<Dropdown> self(this);
    GameObject* blocker = GameObject::Create("Blocker", listRoot->transform());
    auto* blockerRect = RectTransform::Of(blocker);
    blockerRect->SetAnchors(Vector2::zero, Vector2::one);
    blockerRect->SetSizeDelta(Vector2::zero);
    auto* blockerImage = blocker->AddComponent<Image>();
    blockerImage->color = Color::clear;
    blocker->AddComponent<Button>()->onClick.Add([self] {
        if (self) self->Hide();
    });

    // The list hangs below the dropdown, as wide as it.
    const auto corners = RectTransform::Of(gameObject())->GetWorldCorners();
    // Corners 0 and 3 are the dropdown's bottom left and bottom right, which become the top
    // corners of the list.
    Vector2 topLeft, topRight;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, Vector2(corners[0].x, corners[0].y), nullptr,
                                                             topLeft);
    RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, Vector2(corners[3].x, corners[3].y), nullptr,
                                                             topRight);
    const float width = std::max(topRight.x - topLeft.x, 1.0f);
    const float height = itemHeight * static_cast<float>(options.size());

    GameObject* list = GameObject::Create("List", listRoot->transform());
    auto* listRect = RectTransform::Of(list);
    // With the pivot at the top left, the position places that corner and the height extends
    // downwards.
    listRect->SetPivot(Vector2(0.0f, 1.0f));
    listRect->SetSizeDelta(Vector2(width, height));
    listRect->SetAnchoredPosition(topLeft);
    auto* background = list->AddComponent<Image>();
    background->sprite = BuiltInSprites::RoundedRect();
    background->type = Image::Type::Sliced;
    background->color = Color(0.95f, 0.95f, 0.95f, 1.0f);

    const Color captionColor = captionText ? captionText->color : Color::black;
    const float fontSize = captionText ? captionText->fontSize : itemHeight * 0.5f;
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        auto* itemRect = RectTransform::Of(item);
        itemRect->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
        itemRect->SetPivot(Vector2(0.5f, 1.0f));
        itemRect->SetSizeDelta(Vector2(0.0f, itemHeight));
        // Rows are stacked from the top: at an itemHeight of 30, item 2 starts 60 below it.
        itemRect->SetAnchoredPosition(Vector2(0.0f, -itemHeight * static_cast<float>(i)));
        auto* itemImage = item->AddComponent<Image>();
        itemImage->color = static_cast<int>(i) == value_ ? Color(0.75f, 0.85f, 1.0f, 1.0f) : Color::clear;
        const int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.Add([self, index] {
            if (!self) return;
            // Listeners run in here, with the list still open. Picking the current value raises
            // nothing and just closes the list.
            self->SetValue(index);
            self->Hide();
        });
        GameObject* label = GameObject::Create("Item Label", item->transform());
        auto* labelRect = RectTransform::Of(label);
        labelRect->SetAnchors(Vector2::zero, Vector2::one);
        labelRect->SetSizeDelta(Vector2::zero);
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->fontSize = fontSize;
        text->color = captionColor;
        text->alignment = TextAnchor::MiddleLeft;
        text->margin = Vector4(10.0f, 0.0f, 10.0f, 0.0f);
        text->raycastTarget = false;
    }
}

void Dropdown::Hide()
{
    // With no list open this does nothing, so OnDisable can call Hide without checking.
    if (GameObject* list = list_.Get()) Object::Destroy(list);
    list_.Reset();
}

} // namespace Engine::UI
