/*
 * Makes the shared parts of the rating windows: the dimmed root with its card, the title, the
 * buttons and the row of stars. The star picture is computed rather than loaded: StarPixels places
 * ten corners, tests sample points against them with InPolygon and writes the coverage as alpha.
 * StarSprite keeps the result, and StarRow uses it for both the unlit and the lit images, which
 * differ only in tint.
 */
#include "HalvornTools/services/RateApp/RateAppWindowArt.h"

#include "HalvornTools/interface/WindowCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Image.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <array>
#include <cmath>
#include <numbers>

namespace HalvornTools::RateApp::WindowArt {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::DefaultControls;
using Engine::UI::RectTransform;

// Even-odd test against the star's ten corners.
bool InPolygon(const std::array<Vector2, 10>& corners, float x, float y)
{
    bool inside = false;
    // j trails i by one and starts at the last corner, so the edge that closes the outline is
    // tested too.
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Vector2 a = corners[i], b = corners[j];
        // Counts edges crossed by a ray running from the point towards larger x; an odd number
        // means inside. The first condition also rules out level edges, so the division by b.y -
        // a.y is never by zero.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Engine::Image StarPixels(int size)
{
    std::array<Vector2, 10> corners;
    // For a size of 128 the centre is 64, the tips lie 61.44 from it and the notches about 25.8,
    // which leaves a small margin at the image's edge.
    const float centre = size / 2.0f, outer = size * 0.48f, inner = outer * 0.42f;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and moves 36 degrees per corner; even corners are tips and odd ones
        // notches. At size 128 corner 0 lands at x 64, y 2.56.
        const float angle = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? outer : inner;
        // Rows go top to bottom: the first point is the top one.
        corners[static_cast<std::size_t>(i)] = Vector2(centre + r * std::cos(angle), centre - r * std::sin(angle));
    }
    Engine::Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // 4 x 4 samples per pixel for smooth edges.
            int hits = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel in each direction, and
            // each one inside the star adds 1.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) hits += InPolygon(corners, x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4);
            std::uint8_t* p = image.At(x, y);
            // Colour stays white even where the pixel is fully transparent, so the image's tint
            // alone sets the star's colour and smoothed edges pick up no dark fringe.
            p[0] = p[1] = p[2] = 255;
            // Maps 0 to 16 hits onto 0 to 255: 8 hits give 127 and 16 give 255. Multiplying first
            // keeps the integer division from losing the fraction.
            p[3] = static_cast<std::uint8_t>(hits * 255 / 16);
        }
    return image;
}

} // namespace

Engine::Transform* Card(Engine::GameObject& root, Vector2 size)
{
    auto* dim = root.AddComponent<Engine::UI::Image>();
    dim->color = Color(0.0f, 0.0f, 0.0f, 0.55f);
    return DefaultControls::CreatePanel("Card", root.transform(), size, Color(0.97f, 0.97f, 0.98f, 1.0f))->transform();
}

Engine::UI::Text* Title(Engine::Transform* card, const std::string& text)
{
    Engine::UI::Text* title =
        DefaultControls::CreateText("Title", card, text, 40, kInk, Engine::UI::TextAnchor::MiddleCenter);
    auto* rect = RectTransform::Of(title->gameObject());
    rect->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    // The anchors span the card's full width, so this width is relative: -120 on a 720 wide card
    // leaves 600, clear of the corner cross. The height of 70 is absolute.
    rect->SetSizeDelta(Vector2(-120, 70));
    rect->SetAnchoredPosition(Vector2(0, -22));
    return title;
}

Engine::UI::Button* CloseButton(Engine::Transform* card) { return UI::WindowCard::AddCross(card); }

Engine::UI::Button* MainButton(Engine::Transform* card, const std::string& name, const std::string& label)
{
    Engine::UI::Button* button = DefaultControls::CreateButton(name, card, label, Vector2(260, 70));
    auto* rect = RectTransform::Of(button->gameObject());
    rect->SetAnchors(Vector2(0.5f, 0), Vector2(0.5f, 0));
    // Anchor and pivot both sit at the bottom centre, so the offset of 30 is the gap between the
    // card's lower edge and the button's.
    rect->SetPivot(Vector2(0.5f, 0));
    rect->SetAnchoredPosition(Vector2(0, 30));
    button->gameObject()->GetComponent<Engine::UI::Image>()->color = Color(0.26f, 0.52f, 0.96f, 1.0f);
    // Relies on CreateButton putting the label first among the button's children; another child in
    // front of it would break this lookup.
    auto* text = button->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>();
    text->color = Color::white;
    text->fontSize = 30;
    return button;
}

std::shared_ptr<Engine::UI::Sprite> StarSprite()
{
    // The pixels are computed on the first call and the sprite is then shared, so ten star images
    // cost one picture.
    static const std::shared_ptr<Engine::UI::Sprite> star = Engine::UI::Sprite::FromImage("Star", StarPixels(128));
    return star;
}

std::vector<Star> StarRow(Engine::Transform* card, const std::string& litName)
{
    Engine::GameObject* row = DefaultControls::CreateUIObject("Stars", card, Vector2(600, 110));
    RectTransform::Of(row)->SetAnchoredPosition(Vector2(0, 40));
    std::vector<Star> stars;
    for (int i = 0; i < 5; ++i) {
        Star star;
        star.unlit = DefaultControls::CreateImage("Star" + std::to_string(i + 1), row->transform(), Vector2(100, 100),
                                                  kUnlitStar);
        star.unlit->sprite = StarSprite();
        // Centres lie at -240, -120, 0, 120 and 240; with stars 100 wide that leaves gaps of 20
        // and a row 580 wide inside the 600 of its parent.
        RectTransform::Of(star.unlit->gameObject())->SetAnchoredPosition(Vector2(-240.0f + 120.0f * i, 0));
        // A child of the unlit star, so it needs no position of its own and can be switched on and
        // off without touching the star that takes the taps.
        star.lit = DefaultControls::CreateImage(litName, star.unlit->transform(), Vector2(100, 100), kLitStar);
        star.lit->sprite = StarSprite();
        star.lit->raycastTarget = false;
        stars.push_back(star);
    }
    return stars;
}

} // namespace HalvornTools::RateApp::WindowArt
