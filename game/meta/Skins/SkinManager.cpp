/*
 * Keeps the skin being previewed in step with the saved skin data. Init checks the saved choice,
 * copies it into activePreview_ and activeColorIndex_ and builds one hidden preview per skin.
 * Browsing and colouring then change only these members and the previews, while ownership,
 * unlocking and tuning go to the SkinsController through Saved. The lists skins and previews share
 * one index, which most methods rely on.
 */
#include "game/meta/Skins/SkinManager.h"

#include "game/meta/CarRoot.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Skins/SkinsController.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Random.h"

#include <stdexcept>

namespace Roadix {

void SkinManager::Inject(Di::Container& c)
{
    container = &c;
    // May stay null; ActiveSkinIsAvailableByLevel then counts the player as level 1.
    playerMeta = c.TryResolve<PlayerMeta>();
}

// Looked up anew on each call, and throws while the game root or its skin controller is missing,
// so nothing that reads saved data can run before the root is ready.
SkinsController& SkinManager::Saved()
{
    CarRoot* root = CarRoot::instance().Get();
    if (root == nullptr || root->skin == nullptr) throw std::logic_error("the skins need the game root's world");
    return *root->skin;
}

void SkinManager::Init()
{
    if (skins.empty()) throw std::logic_error("the skin catalogue is empty");
    instance_ = Engine::Ref<SkinManager>(this);
    // Must come before the two reads below: a saved index outside the catalogue would make
    // GetActiveSkin throw.
    Saved().ValidateActive(static_cast<int>(skins.size()));
    activePreview_ = Saved().GetActiveSkinIndex();
    activeColorIndex_ = Saved().GetActiveSkinSelectedColor();
    CreatePreview();
}

void SkinManager::CreatePreview()
{
    // A second Init reuses the existing previews instead of building another set.
    if (!previews.empty()) return;
    Engine::GameObject* root = Engine::GameObject::Create("Previews", transform());
    previewsRoot_ = Engine::Ref<Engine::GameObject>(root);
    for (const CarSkin& skin : skins) {
        Engine::GameObject* object = container != nullptr ? container->InstantiateTemplate(skin.preview, root->transform())
                                                          : skin.preview.Instantiate(root->transform());
        CarSkinPreview* preview = object != nullptr ? object->GetComponent<CarSkinPreview>() : nullptr;
        // Every skin must add exactly one entry, or later indices would shift. An object without
        // the component is given one, and a missing object is replaced by an empty one.
        if (preview == nullptr) {
            if (object == nullptr) object = Engine::GameObject::Create(skin.skinName + " preview", root->transform());
            preview = object->AddComponent<CarSkinPreview>();
        }
        preview->SetIsNewVersion(skin.newVersion);
        if (onPreviewCreated) onPreviewCreated(*object);
        // Previews start hidden; ShowPreview brings up the chosen one.
        preview->Hide();
        previews.emplace_back(preview);
    }
}

const CarSkin& SkinManager::GetActiveSkin() const { return skins.at(static_cast<std::size_t>(activePreview_)); }

// Returns null for an index out of range, where GetActiveSkin throws instead.
CarSkinPreview* SkinManager::GetActivePreview() const
{
    if (activePreview_ < 0 || activePreview_ >= static_cast<int>(previews.size())) return nullptr;
    return previews[static_cast<std::size_t>(activePreview_)].Get();
}

Engine::Color SkinManager::GetActiveColor() const
{
    CarSkinPreview* preview = GetActivePreview();
    return preview != nullptr ? preview->Color() : Engine::Color::white;
}

// Changes only the active state and the active preview, not the saved colour. Other previews keep
// their own colour, so it has to be called again after switching skins.
void SkinManager::SetActiveColor(Engine::Color color, int textureIndex, int colorIndex)
{
    activeTexture = textureIndex;
    if (colorIndex != -1) activeColorIndex_ = colorIndex;
    if (CarSkinPreview* preview = GetActivePreview())
        preview->SetNewColor(color, GetActiveSkin().newVersion ? textureIndex : -1);
}

void SkinManager::ResetToSavedColor()
{
    const int saved = GetSavedColor();
    if (saved < 0 || saved >= static_cast<int>(colorRepository.colors.size())) return;
    const auto& entry = colorRepository.colors[static_cast<std::size_t>(saved)];
    // The -1 means only the paint and texture go back; activeColorIndex_ stays as it was.
    SetActiveColor(entry.color, entry.textureId, -1);
}

void SkinManager::SetCameraEnabled(bool enabled)
{
    if (Engine::Behaviour* camera = skinPreviewCamera.Get()) camera->SetEnabled(enabled);
}

void SkinManager::ShowOnly(int index)
{
    // The old preview is hidden before the index changes, because GetActivePreview looks it up by
    // that index.
    if (CarSkinPreview* current = GetActivePreview()) current->Hide();
    activePreview_ = index;
    if (CarSkinPreview* next = GetActivePreview()) next->Show();
}

void SkinManager::ShowPreview(int skinindex)
{
    ShowOnly(skinindex == -1 ? GetSavedSkin() : skinindex);
    SetCameraEnabled(true);
}

// activePreview_ is left alone, so the skin last shown still counts as active.
void SkinManager::StopPreview()
{
    if (CarSkinPreview* current = GetActivePreview()) current->Hide();
    SetCameraEnabled(false);
}

void SkinManager::NextPreview()
{
    const int n = static_cast<int>(skins.size());
    // Wraps at the end: with four skins, 3 is followed by (3 + 1) % 4 = 0.
    ShowOnly((activePreview_ + 1) % n);
}

void SkinManager::PreviousPreview()
{
    const int n = static_cast<int>(skins.size());
    // Adding n keeps the remainder from going negative: from 0 with four skins, (0 - 1 + 4) % 4 =
    // 3.
    ShowOnly((activePreview_ - 1 + n) % n);
}

const CarSkin& SkinManager::GetRandomSkin() const
{
    return skins.at(static_cast<std::size_t>(Engine::Random::Shared().Range(0, static_cast<int>(skins.size()))));
}

Engine::Color SkinManager::GetRandomColor() const
{
    const auto& colors = colorRepository.colors;
    // An empty palette gives white, since there would be no entry to pick.
    if (colors.empty()) return Engine::Color::white;
    return colors[static_cast<std::size_t>(Engine::Random::Shared().Range(0, static_cast<int>(colors.size())))].color;
}

int SkinManager::GetUnlockedColors(int skinIndex) const { return Saved().GetUnlockedColors(skinIndex); }

bool SkinManager::ActiveSkinIsAvailableByLevel() const
{
    const int level = playerMeta != nullptr ? playerMeta->Level() : 1;
    // Judges the skin being previewed, not the saved one, and only by level; whether it is owned
    // is asked through SkinIsAvailable.
    return level >= GetActiveSkin().unlockLevel;
}

bool SkinManager::SkinIsAvailable(int skinIndex) const { return Saved().SkinIsAvailable(skinIndex); }

bool SkinManager::SkinColorIsAvailable(int skinIndex, int colorIndex) const
{
    return Saved().SkinColorIsAvailable(skinIndex, colorIndex);
}

void SkinManager::UnlockSkin(int skinIndex, int colorIndex) { Saved().UnlockSkin(skinIndex, colorIndex); }

int SkinManager::GetSavedSkin() const { return Saved().GetActiveSkinIndex(); }

int SkinManager::GetSavedColor() const { return Saved().GetActiveSkinSelectedColor(); }

SkinTuning SkinManager::GetActiveSkinTuning() const { return *Saved().GetSkinTuning(activePreview_, activeColorIndex_); }

SkinTuning SkinManager::NewSkinTuning() const { return Saved().NewTuning(activePreview_, activeColorIndex_); }

void SkinManager::UpdateSkinTuning(const SkinTuning& tuning) const { Saved().UpdateSkinTuning(tuning); }

// Returns a copy of the first skin with exactly this name, so changing the result leaves the
// catalogue as it is.
std::optional<CarSkin> SkinManager::GetSkin(const std::string& skinName) const
{
    for (const CarSkin& skin : skins)
        if (skin.skinName == skinName) return skin;
    return std::nullopt;
}

void SkinManager::OnDestroy()
{
    // With the list empty GetActivePreview returns null, so later show, hide and colour calls do
    // nothing to the previews.
    previews.clear();
}

} // namespace Roadix
