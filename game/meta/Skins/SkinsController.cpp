/*
 * Reads and changes the saved skin records through ECSUtils, looking the entity up again at each
 * use instead of keeping it. An entity with ActiveSkinData and both buffers has to exist before a
 * record is touched; InitDefault makes one. Ownership is a colour mask per skin that UnlockSkin
 * widens and the availability queries test. Tunings are kept per skin and colour pair in a second
 * buffer, and ValidateActive checks the active pair against the catalogue size and the masks.
 */
#include "game/meta/Skins/SkinsController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/CarRoot.h"
#include "game/meta/Skins/SkinManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Random.h"

#include <string>

namespace Roadix {

using HalvornTools::ECSGame::ECSUtils;

Ecs::Entity SkinsController::e() const { return ECSUtils::GetSingleEntity<ActiveSkinData>(); }

void SkinsController::InitDefault()
{
    const int color = Engine::Random::Shared().Range(0, kPaletteSize);
    const Ecs::Entity entity = ECSUtils::CreateEntity(ActiveSkinData{0, color});
    ECSUtils::AddBuffer<AvailableSkin>(entity);
    ECSUtils::AddBuffer<SkinTuning>(entity);
    // Has to come last: UnlockSkin finds the entity through e() and needs both buffers on it. It
    // unlocks the same colour that was made active, so the active pair is owned from the start.
    UnlockSkin(0, color);
}

void SkinsController::UnlockSkin(int skinIndex, int colorIndex)
{
    auto buffer = ECSUtils::GetBuffer<AvailableSkin>(e());
    int mask = 0;
    // The skin's record is taken out and added again with the wider mask, which moves it to the
    // end of the buffer. A skin without a record starts from mask 0. With colour 1 owned (mask 2),
    // unlocking colour 3 stores 2 | 8 = 10.
    for (int i = 0; i < buffer.Length(); ++i) {
        if (buffer[i].ind != skinIndex) continue;
        mask = buffer[i].unlockedColors;
        buffer.RemoveAt(i);
        break;
    }
    const bool owned = (mask & Bit(colorIndex)) != 0;
    buffer.Add(AvailableSkin{skinIndex, mask | Bit(colorIndex)});
    // Buying a colour again must not take away the tuning paid for it.
    if (!owned) NewTuning(skinIndex, colorIndex);
    else GetSkinTuning(skinIndex, colorIndex);
}

std::vector<AvailableSkin> SkinsController::GetAvailableSkins() const
{
    return ECSUtils::ToList(ECSUtils::GetBuffer<AvailableSkin>(e()));
}

// Answers an empty string when there is no car root, no skin manager, or no skin at that index.
std::string SkinsController::GetSkinAnalyticsId(int ind) const
{
    CarRoot* root = CarRoot::instance().Get();
    if (root == nullptr || root->DI_skinManager == nullptr) return {};
    const auto& skins = root->DI_skinManager->skins;
    if (ind < 0 || ind >= static_cast<int>(skins.size())) return {};
    return skins[static_cast<std::size_t>(ind)].analyticsId;
}

void SkinsController::SelectSkin(int skinIndex)
{
    bool changed = false;
    ECSUtils::Modify<ActiveSkinData>(e(), [&](ActiveSkinData& data) {
        if (data.ind == skinIndex) return;
        data.ind = skinIndex;
        changed = true;
    });
    // Selecting the skin that is active already leaves the flag false, so no event is sent for it.
    if (changed) CarsAnalytics::OnSkinChanged(GetSkinAnalyticsId(skinIndex));
}

void SkinsController::SetActiveSkin(int skinIndex, int selectedcColor)
{
    ECSUtils::Set(e(), ActiveSkinData{skinIndex, selectedcColor});
}

int SkinsController::GetActiveSkinIndex() const { return ECSUtils::Get<ActiveSkinData>(e()).ind; }

int SkinsController::GetActiveSkinSelectedColor() const { return ECSUtils::Get<ActiveSkinData>(e()).selectedcColor; }

bool SkinsController::SkinIsAvailable(int skinIndex) const
{
    for (const AvailableSkin& s : GetAvailableSkins())
        if (s.ind == skinIndex) return true;
    return false;
}

bool SkinsController::SkinColorIsAvailable(int skinIndex, int colorIndex) const
{
    // A skin without a record has mask 0, so none of its colours counts as available.
    return (GetUnlockedColors(skinIndex) & Bit(colorIndex)) != 0;
}

int SkinsController::GetUnlockedColors(int skinIndex) const
{
    for (const AvailableSkin& s : GetAvailableSkins())
        if (s.ind == skinIndex) return s.unlockedColors;
    return 0;
}

// Removes the pair's old record first, so that lookups by pair cannot find a stale one. What is
// returned is a copy: changes to it are stored by passing it to UpdateSkinTuning.
SkinTuning SkinsController::NewTuning(int skinIndex, int colorIndex)
{
    auto buffer = ECSUtils::GetBuffer<SkinTuning>(e());
    for (int i = 0; i < buffer.Length(); ++i) {
        if (buffer[i].skinIndex == skinIndex && buffer[i].colorIndex == colorIndex) {
            buffer.RemoveAt(i);
            break;
        }
    }
    SkinTuning tuning;
    tuning.skinIndex = skinIndex;
    tuning.colorIndex = colorIndex;
    buffer.Add(tuning);
    return tuning;
}

// Not a pure read: a missing pair is written to the buffer through NewTuning, which is why the
// method is not const and the result is never empty.
std::optional<SkinTuning> SkinsController::GetSkinTuning(int skinIndex, int colorIndex)
{
    auto buffer = ECSUtils::GetBuffer<SkinTuning>(e());
    for (int i = 0; i < buffer.Length(); ++i)
        if (buffer[i].skinIndex == skinIndex && buffer[i].colorIndex == colorIndex) return buffer[i];
    return NewTuning(skinIndex, colorIndex);
}

// Replaces the tuning with the same skin and colour, or adds it when the pair has none. Ownership
// of the pair is not checked.
void SkinsController::UpdateSkinTuning(const SkinTuning& skinTuning)
{
    auto buffer = ECSUtils::GetBuffer<SkinTuning>(e());
    for (int i = 0; i < buffer.Length(); ++i) {
        if (buffer[i].skinIndex == skinTuning.skinIndex && buffer[i].colorIndex == skinTuning.colorIndex) {
            buffer.RemoveAt(i);
            break;
        }
    }
    buffer.Add(skinTuning);
}

// The skin is settled before the colour, because the colour is checked against the mask of the
// corrected skin. With 10 skins and a saved pair (40, 3), the skin becomes 0; if skin 0 owns just
// colours 5 and 6, the colour becomes 5 and the result is true.
bool SkinsController::ValidateActive(int skinCount)
{
    const ActiveSkinData saved = ECSUtils::Get<ActiveSkinData>(e());
    ActiveSkinData fixed = saved;
    if (fixed.ind < 0 || fixed.ind >= skinCount) {
        Engine::Debug::LogWarning("The saved skin " + std::to_string(saved.ind) + " is not in the catalogue of " +
                                  std::to_string(skinCount) + " skins: skin 0 is used");
        fixed.ind = 0;
    }
    // The range needs its own test because Bit wraps the index at 32: colour 32 would test bit 0
    // and pass as owned wherever colour 0 is.
    const bool colorKnown = fixed.selectedcColor >= 0 && fixed.selectedcColor < kPaletteSize;
    if (!colorKnown || !SkinColorIsAvailable(fixed.ind, fixed.selectedcColor)) {
        const int mask = GetUnlockedColors(fixed.ind);
        // Stays 0 when the skin owns no colour at all. A saved colour 0 then equals it, so nothing
        // is logged or changed.
        int first = 0;
        for (int c = 0; c < kPaletteSize; ++c)
            if ((mask & Bit(c)) != 0) {
                first = c;
                break;
            }
        if (first != fixed.selectedcColor || !colorKnown) {
            Engine::Debug::LogWarning("The saved colour " + std::to_string(saved.selectedcColor) + " of skin " +
                                      std::to_string(fixed.ind) + " is not owned: colour " + std::to_string(first) +
                                      " is used");
            fixed.selectedcColor = first;
        }
    }
    if (fixed.ind == saved.ind && fixed.selectedcColor == saved.selectedcColor) return false;
    SetActiveSkin(fixed.ind, fixed.selectedcColor);
    return true;
}

} // namespace Roadix
