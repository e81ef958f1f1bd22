/*
 * Ranks the arena's cars and writes the ranking into a fixed set of text rows. Update calls
 * Refresh when the interval has passed; Refresh sorts a copy of the car list, keeps it in cars,
 * fills or clears each row, then writes the player's row again in its own colour. GetMyPlace reads
 * cars, so its answer is as old as the last refresh. Create builds the rows and fills the three
 * widget lists, which share one index per row.
 */
#include "game/meta/Hud/UIScoreboard.h"

#include "game/arena/Car/Car.h"
#include "game/arena/Game/GameManager.h"
#include "game/meta/Hud/HudArt.h"
#include "game/meta/PlayerMeta.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <tuple>

namespace Roadix {

namespace {

constexpr float kWidth = 240;
constexpr float kRowHeight = 26;
constexpr float kPadding = 6;

// Gives null both for an index outside the list and for a reference whose object is gone, so
// callers need a single check.
template <typename T> T* At(const std::vector<Engine::Ref<T>>& list, int index)
{
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
}

} // namespace

void UIScoreboard::Inject(Di::Container& container)
{
    // Either may be unbound, so both pointers are tested before use.
    gameManager = container.TryResolve<GameManager>();
    playerMeta = container.TryResolve<PlayerMeta>();
}

void UIScoreboard::Update()
{
    // Refresh uses gameManager unchecked and relies on this guard. With no cars, the rows keep
    // their last content.
    if (!gameManager || gameManager->carsList().empty()) return;
    if (Engine::Time::time() - updateTickTime > updateTime) Refresh();
}

void UIScoreboard::Refresh()
{
    updateTickTime = Engine::Time::time();
    // Sorting a copy leaves the manager's own order alone.
    std::vector<Car*> sorted(gameManager->carsList().begin(), gameManager->carsList().end());
    // Longest first, then later nicknames, then higher ids: ids are unique, so the order is total.
    std::sort(sorted.begin(), sorted.end(), [](const Car* a, const Car* b) {
        // std::cref makes the tuple hold a reference to the nickname, so no string is copied per
        // comparison. At equal length 40, "Bob" comes before "Ann".
        return std::make_tuple(a->CarLength(), std::cref(a->Nickname), a->Id) >
               std::make_tuple(b->CarLength(), std::cref(b->Nickname), b->Id);
    });
    // Kept as references, so GetMyPlace can skip a car that has since gone. The order matches
    // sorted, which lets its index be used there below.
    cars.assign(sorted.begin(), sorted.end());
    const int rows = static_cast<int>(nicknames.size());
    for (int i = 0; i < rows; ++i) {
        if (i < static_cast<int>(sorted.size())) {
            const Car& car = *sorted[static_cast<std::size_t>(i)];
            // Writing white first also removes the player's colour left on this row by an earlier
            // refresh.
            SetNewScore(i, i + 1, car.Nickname, car.CarLength(), Engine::Color::white, car.IsVip);
        } else {
            ClearRow(i);
        }
    }
    const int index = GetMyPlace();
    // Without a car of the player's, the place last handed to playerMeta stands.
    if (index == -1) return;
    if (playerMeta) playerMeta->SetPlayerPlace(index + 1);
    const Car& me = *sorted[static_cast<std::size_t>(index)];
    // A player below the last row takes the last row's place, with their own place number.
    SetNewScore(std::min(index, rows - 1), index + 1, me.Nickname, me.CarLength(), kPlayerColor, me.IsVip);
}

void UIScoreboard::SetNewScore(int index, int place, const std::string& nickname, int score, Engine::Color color,
                               bool isVip)
{
    if (Engine::UI::Text* name = At(nicknames, index)) {
        // Padding to two characters keeps nicknames roughly in line: " 3 Ann", "10 Bob".
        name->text = AddCharsBefore(place, 2, ' ') + " " + nickname;
        name->color = color;
    }
    if (Engine::UI::Text* value = At(scores, index)) {
        value->text = std::to_string(score);
        value->color = color;
    }
    // The crown is switched only when its state differs, which spares needless changes at each
    // refresh.
    if (Engine::UI::Image* crown = At(crowns, index); crown && crown->enabled() != isVip) crown->SetEnabled(isVip);
}

// Colours are left as they are, since SetNewScore sets them whenever it fills the row again.
void UIScoreboard::ClearRow(int index)
{
    if (Engine::UI::Text* name = At(nicknames, index)) name->text.clear();
    if (Engine::UI::Text* value = At(scores, index)) value->text.clear();
    if (Engine::UI::Image* crown = At(crowns, index); crown && crown->enabled()) crown->SetEnabled(false);
}

std::string UIScoreboard::AddCharsBefore(int value, int charCount, char insertedChar)
{
    std::string text = std::to_string(value);
    // Zero or negative when the number is already long enough; it is then returned whole, never
    // cut: 100 with charCount 2 stays "100".
    const int missing = charCount - static_cast<int>(text.size());
    if (missing > 0) text.insert(0, static_cast<std::size_t>(missing), insertedChar);
    return text;
}

int UIScoreboard::GetMyPlace() const
{
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (const Car* car = cars[i].Get(); car && car->IsMe()) return static_cast<int>(i);
    return -1;
}

UIScoreboard* UIScoreboard::Create(Engine::Transform* parent)
{
    using namespace Engine::UI;
    using Engine::Vector2;
    // Ten rows of 26 and a padding of 6 above and below make a height of 272.
    Image* panel = DefaultControls::CreatePanel("Scoreboard", parent, Vector2(kWidth, kRows * kRowHeight + 2 * kPadding),
                                                Engine::Color(0, 0, 0, 0.35f));
    panel->raycastTarget = false;
    RectTransform* rect = RectTransform::Of(panel->gameObject());
    rect->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    rect->SetPivot(Vector2(1, 1));
    // Under the minimap in the top-right corner.
    rect->SetAnchoredPosition(Vector2(-12, -316));
    auto* board = panel->gameObject()->AddComponent<UIScoreboard>();
    for (int i = 0; i < kRows; ++i) {
        const std::string row = std::to_string(i + 1);
        Engine::GameObject* line = DefaultControls::CreateUIObject("Row" + row, panel->transform(), Vector2(kWidth - 2 * kPadding, kRowHeight));
        RectTransform* lineRect = RectTransform::Of(line);
        lineRect->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
        lineRect->SetPivot(Vector2(0.5f, 1));
        // Offsets run downwards from the panel's top: row 0 starts at -6 and row 9 at -240, ending
        // at -266, which leaves the lower padding of 6.
        lineRect->SetAnchoredPosition(Vector2(0, -kPadding - i * kRowHeight));

        Image* crown = DefaultControls::CreateImage("Crown", line->transform(), Vector2(20, 20), Engine::Color::white);
        crown->sprite = HudArt::Crown();
        crown->raycastTarget = false;
        RectTransform* crownRect = RectTransform::Of(crown->gameObject());
        crownRect->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        crownRect->SetPivot(Vector2(0, 0.5f));
        crownRect->SetAnchoredPosition(Vector2(0, 0));
        crown->SetEnabled(false);

        // The 84 is the 24 left for the crown plus the 60 of the score. The name is 144 wide and
        // spans 24 to 168 of the 228 line, where the score begins.
        Text* name = DefaultControls::CreateText("Nickname", line->transform(), "", 18, Engine::Color::white,
                                                 TextAnchor::MiddleLeft, Vector2(kWidth - 2 * kPadding - 84, kRowHeight));
        RectTransform* nameRect = RectTransform::Of(name->gameObject());
        nameRect->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
        nameRect->SetPivot(Vector2(0, 0.5f));
        nameRect->SetAnchoredPosition(Vector2(24, 0));
        name->wrap = false;
        name->raycastTarget = false;

        Text* score = DefaultControls::CreateText("Score", line->transform(), "", 18, Engine::Color::white,
                                                  TextAnchor::MiddleRight, Vector2(60, kRowHeight));
        RectTransform* scoreRect = RectTransform::Of(score->gameObject());
        scoreRect->SetAnchors(Vector2(1, 0.5f), Vector2(1, 0.5f));
        scoreRect->SetPivot(Vector2(1, 0.5f));
        scoreRect->SetAnchoredPosition(Vector2(0, 0));
        score->raycastTarget = false;

        // The three lists must grow together, as one index addresses the same row in each.
        board->nicknames.emplace_back(name);
        board->scores.emplace_back(score);
        board->crowns.emplace_back(crown);
    }
    // While the panel is inactive Update does not run, so ranking begins only once something
    // activates it.
    panel->gameObject()->SetActive(false);
    return board;
}

} // namespace Roadix
