/*
 * Declares the data and scene references of a skin shop, with no logic of its own. Configuration
 * records hold the sprites, two single-instance components hold the lists of those records, and
 * the item and tab views hold the widgets. Money skins and progress skins have their own types at
 * each of these levels except the item view, where only progress skins add one.
 */
#pragma once

// Ready-made skin-shop pieces for games built on the framework: item configurations, item
// views and tabs, with their scene references only.

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <memory>
#include <vector>

namespace Engine {
class ParticleSystem;
class Transform;
}
namespace Engine::UI {
class Button;
class Image;
class Sprite;
class Text;
}

namespace HalvornTools::ECSGame {

struct SkinViewConfig {
    // Shared ownership keeps the sprite alive as long as a configuration refers to it, and const
    // prevents changes through this pointer.
    std::shared_ptr<const Engine::UI::Sprite> ico;
    bool startUnlocked = false;
};

// Adds no field, but as a type of its own it keeps the money list apart from the progress list.
struct MoneySkinViewConfig : SkinViewConfig {};

struct ProgressSkinViewConfig : SkinViewConfig {
    std::shared_ptr<const Engine::UI::Sprite> icoFilled;
};

class MoneySkinsViewConfig : public HalvornTools::ComponentHasInstance<MoneySkinsViewConfig> {
public:
    std::vector<MoneySkinViewConfig> items;
};

class ProgressSkinsViewConfig : public HalvornTools::ComponentHasInstance<ProgressSkinsViewConfig> {
public:
    std::vector<ProgressSkinViewConfig> items;
};

class SkinItemView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> ico;
    Engine::Ref<Engine::UI::Button> activateButton;
    Engine::Ref<Engine::GameObject> selectionParent;
    Engine::Ref<Engine::GameObject> unlockedParent;
    Engine::Ref<Engine::GameObject> lockedParent;
    Engine::Ref<Engine::ParticleSystem> unlockParticles;

protected:
    SkinItemView() = default;
};

// Derives from Behaviour and not from SkinItemView, so the common item references are not
// reachable through it.
class ProgressSkinItemView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> icoFilled;
};

class SkinsTabView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> slotsParent;
    // A template whose root carries a SkinItemView.
    Engine::Template slotPrefab;

protected:
    SkinsTabView() = default;
};

// Not a SkinsTabView either: the slots parent and slot template belong to that separate component.
class MoneySkinTabView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> unlockButton;
    Engine::Ref<Engine::UI::Text> unlockPriceText;
};

class ProgressSkinTabView : public Engine::Behaviour {};

} // namespace HalvornTools::ECSGame
