/*
 * Builds one swatch of the garage's paint grid and switches its frame, cover and elite mark on and
 * off. The cell decides nothing itself: its owner sets colour, lock and selection, and a click is
 * passed on through OnClick with the cell as argument.
 */
#include "game/meta/Garage/PaintingCell.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

#include <string>

namespace Roadix {

namespace {

// A reference that is unset or whose object is gone is skipped, so a cell without one of its
// decorations still works.
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown)
{
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// A flat shape that lets clicks through to the swatch.
Engine::GameObject* Decoration(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                               Engine::Color color)
{
    Engine::UI::Image* image = Engine::UI::DefaultControls::CreatePanel(name, parent, size, color);
    image->raycastTarget = false;
    return image->gameObject();
}

} // namespace

void PaintingCell::SetCarColor(const UIGarageColorRepository::CarColor& color)
{
    if (Engine::UI::Image* swatch = image.Get()) {
        // Puts back the plain sprite, which an earlier SetEliteColor may have replaced by an icon.
        swatch->sprite = defaultSprite;
        swatch->color = color.color;
    }
    CarColor = color;
    Show(eliteMark, color.textureId > 0);
}

// Changes only the picture: CarColor and the elite mark stay as SetCarColor left them, and the
// next SetCarColor removes the icon again.
void PaintingCell::SetEliteColor(std::shared_ptr<Engine::UI::Sprite> skinIcon)
{
    if (Engine::UI::Image* swatch = image.Get()) {
        swatch->sprite = std::move(skinIcon);
        swatch->color = Engine::Color::white;
    }
}

void PaintingCell::Select() { Show(selectedFrameImage, true); }

void PaintingCell::Unselect() { Show(selectedFrameImage, false); }

// The frame's active flag is the only record of the selection, so a cell without a frame is never
// selected.
bool PaintingCell::selected() const
{
    const Engine::GameObject* frame = selectedFrameImage.Get();
    return frame && frame->activeSelf();
}

void PaintingCell::Lock()
{
    // The flag is kept beside the cover because the garage reads it to find an owned colour.
    locked = true;
    Show(lockImage, true);
}

void PaintingCell::Unlock()
{
    locked = false;
    Show(lockImage, false);
}

PaintingCell* PaintingCell::Create(Engine::Transform* parent, int index, float size)
{
    using Engine::Vector2;
    using Engine::UI::DefaultControls;
    using Engine::UI::RectTransform;
    Engine::GameObject* root = DefaultControls::CreateUIObject("Cell" + std::to_string(index), parent,
                                                               Vector2(size, size));
    auto* cell = root->AddComponent<PaintingCell>();
    cell->Index = index;
    // The frame lies behind the swatch and shows round it.
    Engine::GameObject* frame = Decoration("Selected", root->transform(), Vector2(size, size),
                                           Engine::Color(1.0f, 0.84f, 0.2f, 1.0f));
    frame->SetActive(false);
    cell->selectedFrameImage = Engine::Ref<Engine::GameObject>(frame);

    // A cell of 64 gets a swatch of 54, which leaves 5 units of the frame visible on each side.
    const float inner = size - 10;
    Engine::UI::Button* button = DefaultControls::CreateButton("Swatch", root->transform(), "", Vector2(inner, inner));
    cell->button = Engine::Ref<Engine::UI::Button>(button);
    auto* swatch = button->gameObject()->GetComponent<Engine::UI::Image>();
    cell->image = Engine::Ref<Engine::UI::Image>(swatch);
    // Taken while the button still has its own sprite, so that SetCarColor can return to it.
    cell->defaultSprite = swatch->sprite;

    Engine::GameObject* elite =
        Decoration("Elite", root->transform(), Vector2(14, 14), Engine::Color(1.0f, 0.84f, 0.2f, 1.0f));
    auto* eliteRect = RectTransform::Of(elite);
    // Anchor and pivot both sit in the top right corner, so the offset of -2, -2 puts the mark 2
    // units inside the cell.
    eliteRect->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    eliteRect->SetPivot(Vector2(1, 1));
    eliteRect->SetAnchoredPosition(Vector2(-2, -2));
    elite->SetActive(false);
    cell->eliteMark = Engine::Ref<Engine::GameObject>(elite);

    // The cover dims the swatch without hiding its colour; clicks pass through to the swatch.
    Engine::GameObject* cover =
        Decoration("Lock", root->transform(), Vector2(inner, inner), Engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
    cover->SetActive(false);
    cell->lockImage = Engine::Ref<Engine::GameObject>(cover);

    // The button's click carries no cell, so it is raised again with this one; the cell holds the
    // subscription itself.
    cell->click_ = button->onClick.Subscribe([cell] { cell->OnClick.Invoke(*cell); });
    return cell;
}

} // namespace Roadix
