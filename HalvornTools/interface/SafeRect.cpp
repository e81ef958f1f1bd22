/*
 * Keeps interface rects clear of a screen notch, or fills the notch area. The three behaviours
 * follow one path: waking finds the canvas and sets the anchors, then the notch height in pixels
 * from ScreenSettings is converted to canvas units and written as edge offsets. Each remembers the
 * notch height it last applied, and its update uses that to leave an unchanged rect alone.
 */
#include "HalvornTools/interface/SafeRect.h"

#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/interface/ScreenSettings.h"
#include "HalvornTools/interface/UIUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

#include <cmath>
#include <stdexcept>

namespace HalvornTools::UI {

using Engine::ScreenOrientation;
using Engine::Vector2;
using Engine::UI::RectTransform;

namespace {

// Pixels to canvas units; 0 when the screen has no height.
float ToCanvas(float pixels, float canvasHeight)
{
    // For example, 90 pixels on a screen 1800 high with a canvas 1000 high give 90 * 1000 / 1800 =
    // 50 units. A zero screen height gives infinity or NaN in float division, which the next line
    // turns into 0.
    const float d = pixels * canvasHeight / static_cast<float>(Engine::Screen::height());
    return std::isfinite(d) ? d : 0.0f;
}

RectTransform* ParentCanvasRect(const Engine::Component& self, const char* what)
{
    // Only the direct parent is searched; a canvas further up does not count and leads to the
    // exception.
    Engine::Transform* parent = self.transform()->parent();
    auto* canvas = parent ? parent->gameObject()->GetComponent<Engine::UI::Canvas>() : nullptr;
    if (!canvas) throw std::logic_error(std::string(what) + " on " + self.name() + " needs a canvas on its parent");
    return canvas->rectTransform();
}

// An empty reference gives 0, which ToCanvas turns into no inset.
float Height(const Engine::Ref<RectTransform>& rect) { return rect ? rect->rect().height : 0.0f; }

} // namespace

// --- SafeRect ---

float SafeRect::notchHeight() const
{
    // The coefficient scales the device's notch alone, and the extra is added in pixels before
    // conversion: an extra of 10 with a coefficient of 0.5 and a notch of 90 gives 55.
    return additionalNotchHeight + notchHeightCoef * static_cast<float>(ScreenSettings::notchHeight());
}

Vector2 SafeRect::CanvasSize() const { return canvasRect ? canvasRect->rect().size() : Vector2::zero; }

void SafeRect::Awake()
{
    // A missing root canvas is accepted here: the canvas size then counts as zero, the inset
    // becomes 0 and the rect fills its parent.
    if (Engine::UI::Canvas* root = UIUtils::GetRootCanvas(transform()))
        canvasRect = Engine::Ref<RectTransform>(root->rectTransform());
    RectTransform* own = RectTransform::Of(gameObject());
    rect = Engine::Ref<RectTransform>(own);
    own->SetPivot(Vector2(0.5f, 0.5f));
    // With the anchors in the parent's corners, the offsets are plain distances from its edges,
    // which ApplySafeArea relies on.
    own->SetAnchors(Vector2::zero, Vector2::one);
    transform()->SetLocalRotation(Engine::Quaternion::identity);
    transform()->SetLocalScale(Engine::Vector3::one);
    ApplySafeArea();
}

void SafeRect::ApplySafeArea()
{
    RectTransform* own = rect.Get();
    if (!own) return;
    // All the compared values are stored before the switch, so an orientation that moves no edge
    // also counts as applied and is not tried again every frame.
    shownNotchHeight = notchHeight();
    shownScreenHeight = static_cast<float>(Engine::Screen::height());
    const Vector2 canvas = CanvasSize();
    shownCanvasWidth = canvas.x;
    shownCanvasHeight = canvas.y;
    shownOrientation = Engine::Screen::orientation();
    // The same height-based factor serves for side insets too, so a notch keeps its size in units
    // whichever edge it is on.
    const float d = ToCanvas(shownNotchHeight, canvas.y);
    switch (shownOrientation) {
    case ScreenOrientation::Portrait:
        own->SetOffsetMin(Vector2(0, 0));
        // The maximum offset is measured from the top right corner, so a negative value moves the
        // edge inwards.
        own->SetOffsetMax(Vector2(0, -d));
        break;
    case ScreenOrientation::LandscapeLeft:
        own->SetOffsetMin(Vector2(d, 0));
        own->SetOffsetMax(Vector2(0, 0));
        break;
    case ScreenOrientation::LandscapeRight:
        own->SetOffsetMin(Vector2(0, 0));
        own->SetOffsetMax(Vector2(-d, 0));
        break;
    case ScreenOrientation::PortraitUpsideDown:
        // The notch is at the bottom now: that edge moves in, as the notch side does otherwise.
        own->SetOffsetMin(Vector2(0, d));
        own->SetOffsetMax(Vector2(0, 0));
        break;
    // Any other orientation keeps the last offsets: after landscape left, the left inset stays.
    default:
        break;
    }
}

void SafeRect::Update()
{
    const Vector2 canvas = CanvasSize();
    // Exact float comparison works here because unchanged inputs give the same values again. The
    // stored sizes start at -1, which no real size equals.
    if (notchHeight() != shownNotchHeight || static_cast<float>(Engine::Screen::height()) != shownScreenHeight ||
        canvas.x != shownCanvasWidth || canvas.y != shownCanvasHeight ||
        Engine::Screen::orientation() != shownOrientation)
        ApplySafeArea();
}

// --- NotchRect ---

float NotchRect::notchHeight() const
{
    return additionalHeight + notchHeightCoef * static_cast<float>(ScreenSettings::notchHeight());
}

void NotchRect::Awake()
{
    canvasRect = Engine::Ref<RectTransform>(ParentCanvasRect(*this, "NotchRect"));
    RectTransform* own = RectTransform::Of(gameObject());
    rect = Engine::Ref<RectTransform>(own);
    own->SetPivot(Vector2(0.5f, 1.0f));
    // Both anchors lie on the parent's top edge, so the strip spans the full width and its height
    // comes from the offsets alone: from -h up to 0.
    own->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    transform()->SetLocalRotation(Engine::Quaternion::identity);
    transform()->SetLocalScale(Engine::Vector3::one);
    ApplySafeArea();
}

void NotchRect::ApplySafeArea()
{
    RectTransform* own = rect.Get();
    if (!own) return;
    shownNotchHeight = notchHeight();
    const float h = ToCanvas(shownNotchHeight, Height(canvasRect));
    own->SetOffsetMin(Vector2(0, -h));
    own->SetOffsetMax(Vector2(0, 0));
}

void NotchRect::Update()
{
    if (notchHeight() != shownNotchHeight) ApplySafeArea();
}

// --- TopShiftForNotch ---

Engine::Rect TopShiftForNotch::safeArea() { return Engine::Screen::safeArea(); }

void TopShiftForNotch::Awake()
{
    canvasRect = Engine::Ref<RectTransform>(ParentCanvasRect(*this, "TopShiftForNotch"));
    RectTransform* own = RectTransform::Of(gameObject());
    rect = Engine::Ref<RectTransform>(own);
    FillParentRect::Fill(own);
}

void TopShiftForNotch::Start()
{
    // Taken before the first shift, so startSize holds the size delta of the unshifted rect.
    if (RectTransform* own = rect.Get()) startSize = own->sizeDelta();
    ApplySafeArea();
}

void TopShiftForNotch::ApplySafeArea()
{
    RectTransform* own = rect.Get();
    if (!own) return;
    const float h = ToCanvas(static_cast<float>(ScreenSettings::notchHeight()), Height(canvasRect));
    // The comparison is made in canvas units, so a change of screen or canvas height is noticed as
    // well as a new notch. The stored value starts at 0, so without a notch the rect stays as
    // Awake placed it.
    if (h == shownNotchHeight) return;
    shownNotchHeight = h;
    own->SetOffsetMax(Vector2(0, -h));
}

void TopShiftForNotch::Update() { ApplySafeArea(); }

} // namespace HalvornTools::UI
