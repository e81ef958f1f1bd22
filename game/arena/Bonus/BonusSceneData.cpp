#include "game/arena/Bonus/BonusSceneData.h"

#include "game/arena/Settings/BonusSettings.h"
#include "platform/engine/sdl/ProceduralSprite.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Roadix {

namespace {
constexpr int kTextureSize = 128;

// The shape centred in a transparent square: the quad is larger than what it shows, as the
// items' sizes expect.
Engine::Image Padded(const Engine::Image& shape)
{
    Engine::Image image(kTextureSize, kTextureSize);
    // Equal margins on both sides: a shape 64 wide starts at (128 - 64) / 2 = 32. An odd remainder
    // is halved by integer division, which puts the shape half a pixel off centre.
    const int x0 = (kTextureSize - shape.width) / 2;
    const int y0 = (kTextureSize - shape.height) / 2;
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            std::uint8_t* to = image.At(x0 + x, y0 + y);
            const std::uint8_t* from = shape.At(x, y);
            // Copies all four channels, alpha included, so the shape's own transparent pixels stay
            // transparent. A pixel for which either image gives null is skipped.
            if (to && from) std::copy(from, from + 4, to);
        }
    return image;
}

// A soft white halo fading out toward the edge.
Engine::Image Halo()
{
    Engine::Image image(kTextureSize, kTextureSize);
    const float half = kTextureSize / 2.0f;
    for (int y = 0; y < kTextureSize; ++y)
        for (int x = 0; x < kTextureSize; ++x) {
            // The 0.5 samples at the pixel's centre, which keeps the halo symmetric: columns 63
            // and 64 give -0.0078 and +0.0078.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // The clamp matters in the corners, where the distance is about 1.4: without it fade
            // would be about -0.4, and squaring that below would make the corners visible again.
            const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = image.At(x, y);
            p[0] = p[1] = p[2] = 255;
            // Squaring makes the falloff steeper near the middle: halfway out, fade 0.5 gives 255
            // * 0.25, stored as 63.
            p[3] = static_cast<std::uint8_t>(255.0f * fade * fade);
        }
    return image;
}

std::shared_ptr<const Engine::Texture> Upload(const Engine::Image& image)
{
    // Without a window the material keeps a null texture. It still counts as set, so a later
    // FillMissing does not give it one.
    Engine::Window* window = Engine::Window::Current();
    if (!window) return nullptr; // headless without a window: flat quads
    return Engine::Texture::FromImage(*window, image);
}

std::shared_ptr<Engine::Material> Flat(const std::string& name, Engine::Color color,
                                       int queue = Engine::Material::kGeometryQueue)
{
    // A new material on each call, so the texture that FillMissing sets on one look does not reach
    // another.
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    material->color = color;
    material->renderQueue = queue;
    return material;
}

BonusInfo Row(BonusType type, std::vector<BonusInfo::BonusInfoVariations> looks)
{
    BonusInfo row;
    row.bonusType = type;
    row.materials = std::move(looks);
    row.UpdateName();
    return row;
}

BonusInfo DefaultRow(BonusType type)
{
    using Engine::Color;
    switch (type) {
    case BonusType::Food:
        return Row(type, {{"", Flat("FoodRed", Color(0.95f, 0.26f, 0.21f)), BonusSceneData::kFoodValue},
                          {"", Flat("FoodOrange", Color(1.0f, 0.6f, 0.0f)), BonusSceneData::kFoodValue},
                          {"", Flat("FoodGreen", Color(0.3f, 0.85f, 0.3f)), BonusSceneData::kFoodValue},
                          {"", Flat("FoodViolet", Color(0.6f, 0.35f, 0.9f)), BonusSceneData::kFoodValue}});
    case BonusType::Coin: return Row(type, {{"", Flat("Coin", Color(1.0f, 0.84f, 0.0f)), 1}});
    case BonusType::Speed: return Row(type, {{"", Flat("Speed", Color(0.2f, 0.5f, 1.0f)), BonusSceneData::kSpeedValue}});
    case BonusType::Vision: return Row(type, {{"", Flat("Vision", Color(0.0f, 0.9f, 0.9f)), BonusSceneData::kVisionValue}});
    // BonusMagnetExecutor takes its radius factor from the settings, so this 1 is not the
    // booster's strength.
    case BonusType::Magnet: return Row(type, {{"", Flat("Magnet", Color(0.9f, 0.2f, 0.8f)), 1}});
    case BonusType::Multiplier:
        return Row(type, {{"", Flat("Multiplier", Color(0.7f, 1.0f, 0.2f)), BonusSceneData::kMultiplierValue}});
    case BonusType::Maneuverability:
        return Row(type, {{"", Flat("Maneuverability", Color(1.0f, 0.45f, 0.1f)), BonusSceneData::kManeuverabilityValue}});
    case BonusType::Radar: return Row(type, {{"", Flat("Radar", Color(0.1f, 0.75f, 0.35f)), 1}});
    }
    // Reached only by a value outside the enum, since each named type returns above; the material
    // is then named by the number.
    return Row(type, {{"", Flat(BonusTypeName(type), Color::white), 1}});
}
} // namespace

void BonusSceneData::FillMissing(BonusSettings& settings)
{
    using Engine::ProceduralSprite;
    const auto food = Upload(Padded(ProceduralSprite::Circle(kTextureSize / 2)));
    // Multiplied before dividing: 128 * 11 / 20 is 70 in integers, while 11 / 20 alone would be 0.
    const auto coin = Upload(Padded(ProceduralSprite::Circle(kTextureSize * 11 / 20)));
    const auto booster = Upload(Padded(ProceduralSprite::RoundedRect(kTextureSize / 2, kTextureSize / 2, 12)));
    for (BonusType type : kAllBonusTypes) {
        // Only the type is compared, so a row that is present but has no looks is also left alone.
        const bool present = std::any_of(settings.bonusInfo.begin(), settings.bonusInfo.end(),
                                         [type](const BonusInfo& row) { return row.bonusType == type; });
        if (present) continue;
        BonusInfo row = DefaultRow(type);
        for (auto& look : row.materials)
            look.material->texture = type == BonusType::Food ? food : type == BonusType::Coin ? coin : booster;
        settings.bonusInfo.push_back(std::move(row));
    }
    if (!settings.bonusMinimapMaterial) {
        settings.bonusMinimapMaterial = Flat("BonusMinimap", Engine::Color(1.0f, 0.9f, 0.3f));
        settings.bonusMinimapMaterial->texture = Upload(Padded(ProceduralSprite::Circle(kTextureSize / 2)));
    }
    if (!settings.foodGlowMaterial) {
        // The halo's alpha is graded, so this material goes in the transparent queue instead of
        // Flat's default.
        settings.foodGlowMaterial =
            Flat("FoodGlow", Engine::Color(1.0f, 1.0f, 0.8f, 0.6f), Engine::Material::kTransparentQueue);
        settings.foodGlowMaterial->texture = Upload(Halo());
    }
}

} // namespace Roadix
