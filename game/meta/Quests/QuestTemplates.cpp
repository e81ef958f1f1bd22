/*
 * Builds the quest cards in code, with one function template whose result differs between kinds
 * only in the quest component it adds. Build sizes the root, adds the background and the quest,
 * then creates the child controls and hands them to the quest's references. The caption and the
 * time start out empty; the quest fills them in when it is set up and runs. Default pairs each
 * quest type with a template name.
 */
#include "game/meta/Quests/QuestTemplates.h"

#include "game/meta/Quests/UICountingQuest.h"
#include "game/meta/Quests/UISurviveQuest.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Roadix {

namespace {

namespace EUI = Engine::UI;
using Engine::Color;
using Engine::Vector2;

// Shared by the root's size and its layout element, so a change here keeps the two equal.
constexpr float kWidth = 330;
constexpr float kHeight = 84;

// TQuest must be a component with the public control references of UIBaseQuest, which are assigned
// below.
template <class TQuest>
void Build(Engine::GameObject& root)
{
    EUI::RectTransform* rect = EUI::RectTransform::Of(&root);
    rect->SetSizeDelta(Vector2(kWidth, kHeight));
    auto* background = root.AddComponent<EUI::Image>();
    background->sprite = EUI::BuiltInSprites::RoundedRect();
    background->type = EUI::Image::Type::Sliced;
    background->color = Color(0.08f, 0.1f, 0.16f, 0.78f);
    auto* quest = root.AddComponent<TQuest>();

    // With centred pivots the caption and the bar, 230 wide at -38, span -153 to 77, and the ring,
    // 64 wide at 122, spans 90 to 154. That leaves 13 units between them; widening one side means
    // moving the other.
    EUI::Text* caption = EUI::DefaultControls::CreateText("Caption", root.transform(), "", 22, Color::white,
                                                          EUI::TextAnchor::MiddleLeft, Vector2(230, 32));
    EUI::RectTransform::Of(caption->gameObject())->SetAnchoredPosition(Vector2(-38, 16));
    quest->captionText = caption;

    EUI::Slider* bar = EUI::DefaultControls::CreateSlider("Progress", root.transform(), Vector2(230, 16));
    EUI::RectTransform::Of(bar->gameObject())->SetAnchoredPosition(Vector2(-38, -20));
    // The bar only displays: the quest moves it in Update, and the player must not drag it.
    bar->SetInteractable(false);
    quest->progressBar = bar;

    EUI::Image* ringBack = EUI::DefaultControls::CreateImage("TimeRing", root.transform(), Vector2(64, 64),
                                                             Color(1, 1, 1, 0.18f));
    ringBack->sprite = EUI::BuiltInSprites::Ring();
    EUI::RectTransform::Of(ringBack->gameObject())->SetAnchoredPosition(Vector2(122, 0));
    // The coloured ring is a child of the faint one and has the same size. The quest shortens it
    // through fillAmount as time runs out, which leaves the faint ring visible for the time
    // already used.
    EUI::Image* ring = EUI::DefaultControls::CreateImage("TimeLeft", ringBack->transform(), Vector2(64, 64),
                                                         Color(1.0f, 0.78f, 0.2f, 1));
    ring->sprite = EUI::BuiltInSprites::Ring();
    ring->type = EUI::Image::Type::Filled;
    ring->fillMethod = EUI::Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    quest->circleProgressBar = ring;
    EUI::Text* time = EUI::DefaultControls::CreateText("TimeText", ringBack->transform(), "", 17, Color::white,
                                                       EUI::TextAnchor::MiddleCenter, Vector2(64, 24));
    quest->timeLeftText = time;
    // Laid out in the quest area's column at its own size.
    auto* element = root.AddComponent<EUI::LayoutElement>();
    element->preferredWidth = kWidth;
    element->preferredHeight = kHeight;
}

} // namespace

// The position in this list is the quest's index, so a new kind belongs at the end, where it
// leaves the indices of the others unchanged.
std::vector<Engine::Template> QuestTemplates::Default()
{
    return {
        Engine::Template("CollectFoodQuest", Build<UICollectFoodQuest>),
        Engine::Template("CollectCoinsQuest", Build<UICollectCoinsQuest>),
        Engine::Template("CollectBonusesQuest", Build<UICollectBonusesQuest>),
        Engine::Template("KillEnemyQuest", Build<UIKillEnemyQuest>),
        Engine::Template("SurviveQuest", Build<UISurviveQuest>),
    };
}

} // namespace Roadix
