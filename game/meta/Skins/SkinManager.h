#pragma once

#include "game/arena/Game/IGameSkins.h"
#include "game/meta/Skins/CarSkin.h"
#include "game/meta/Skins/CarSkinPreview.h"
#include "game/meta/Skins/SkinRecords.h"
#include "game/meta/Skins/UIGarageColorRepository.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Di {
class Container;
}
namespace Engine {
class GameObject;
}

namespace Roadix {

class PlayerMeta;
class SkinsController;

// The scene's side of the skins: the catalogue and palette, one preview per skin, and the
// skin and colour shown and treated as active while the app runs. Saved data is asked of the
// game root's skin controller.
class SkinManager : public Engine::Behaviour,
                    public Di::IInjectable,
                    public Di::IInitializable,
                    public IGameSkins {
public:
    static const Engine::Ref<SkinManager>& instance() { return instance_; }

    Di::Container* container = nullptr;
    UIGarageColorRepository colorRepository;
    // Enabled while a preview is shown (may be unset).
    Engine::Ref<Engine::Behaviour> skinPreviewCamera;
    PlayerMeta* playerMeta = nullptr;
    std::vector<CarSkin> skins;
    std::vector<Engine::Ref<CarSkinPreview>> previews;
    // Told of each preview as it is made (the preview stage puts it on its layer).
    std::function<void(Engine::GameObject&)> onPreviewCreated;
    int activeTexture = 0;

    void Inject(Di::Container& container) override;

    int ActivePreview() const override { return activePreview_; }
    int ActiveSkinIndex() const { return activePreview_; }
    int ActiveColorIndex() const { return activeColorIndex_; }

    // Once the saved world is loaded: takes the saved pair (an unknown one put back on a
    // known one) and builds the previews.
    void Init() override;
    // At the container's start, once every object of the scene (the game root too) woke.
    void Initialize() override { Init(); }

    const CarSkin& GetActiveSkin() const;
    Engine::Color GetActiveColor() const override;
    int GetActiveTexture() const override { return activeTexture; }
    // colorIndex -1 keeps the active colour index.
    void SetActiveColor(Engine::Color color, int textureIndex, int colorIndex);
    void ResetToSavedColor();
    // -1 shows the saved skin.
    void ShowPreview(int skinindex);
    void StopPreview();
    void NextPreview();
    void PreviousPreview();
    CarSkinPreview* GetActivePreview() const;
    const CarSkin& GetRandomSkin() const;
    Engine::Color GetRandomColor() const override;
    // What the arena's cars need of a random and of the active skin.
    CarSkinInfo GetRandomSkinInfo() const override { return GetRandomSkin().Info(); }
    CarSkinInfo GetActiveSkinInfo() const override { return GetActiveSkin().Info(); }
    int GetUnlockedColors(int skinIndex) const;
    int GetActiveSkinUnlockedColors() const { return GetUnlockedColors(activePreview_); }
    bool ActiveSkinIsAvailableByLevel() const;
    int GetActivePreviewUnlockLevel() const { return GetActiveSkin().unlockLevel; }
    bool SkinIsAvailable(int skinIndex) const;
    bool SkinColorIsAvailable(int skinIndex, int colorIndex) const;
    void UnlockSkin(int skinIndex, int colorIndex);
    bool ActiveSkinColorIsAvailable() const { return SkinColorIsAvailable(activePreview_, activeColorIndex_); }
    int GetSavedSkin() const;
    int GetSavedColor() const;
    int GetActiveSkinColor() const { return GetSavedColor(); }
    SkinTuning GetActiveSkinTuning() const;
    SkinTuning NewSkinTuning() const;
    void UpdateSkinTuning(const SkinTuning& tuning) const;
    std::optional<CarSkin> GetSkin(const std::string& skinName) const;

    void OnDestroy() override;

private:
    static SkinsController& Saved();
    void CreatePreview();
    void SetCameraEnabled(bool enabled);
    void ShowOnly(int index);

    static inline Engine::Ref<SkinManager> instance_;
    int activePreview_ = 0;
    int activeColorIndex_ = 0;
    Engine::Ref<Engine::GameObject> previewsRoot_;
};

} // namespace Roadix
