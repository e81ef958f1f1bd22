#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/math/Color.h"

#include <functional>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}
namespace Engine::UI {
class Button;
class RawImage;
class Text;
}

namespace Roadix {

class CarLevelView;
class PaintingCell;
class PlayerMeta;
class Settings;
class SkinManager;
class UIManager;
class UISkinPreviewRotator;
class UITuningPanel;

// The garage: browse the skins on the turning preview, see which paint colours of the shown
// skin are owned, buy one for coins and choose the skin and colour to drive. Tapping an owned
// colour, browsing onto one or buying one stores that pair at once; Choose keeps it, while
// closing any other way stores again the pair saved when the garage opened.
class UIGarageWindow : public UIMenuBase, public Di::IInjectable {
public:
    static const Engine::Ref<UIGarageWindow>& instance() { return instance_; }

    SkinManager* skinManager = nullptr;
    UIManager* uiManager = nullptr;
    Settings* settings = nullptr;
    PlayerMeta* playerMeta = nullptr;
    Engine::Ref<CarLevelView> carLevelView;
    // One cell per palette colour; cell index = colour index.
    std::vector<Engine::Ref<PaintingCell>> paintingCells;
    Engine::Ref<Engine::UI::RawImage> previewImage;
    Engine::Color lockedColor = Engine::Color(0.25f, 0.25f, 0.3f, 1.0f);
    Engine::Color unlockedColor = Engine::Color::white;
    Engine::Ref<Engine::GameObject> levelLockImage;
    Engine::Ref<Engine::UI::Text> levelLockText;
    Engine::Ref<Engine::UI::Button> paintingButton;
    Engine::Ref<Engine::UI::Button> chooseButton;
    Engine::Ref<Engine::UI::Button> buyButton;
    Engine::Ref<Engine::UI::Text> buyPriceText;
    Engine::Ref<UITuningPanel> tuningPanel;
    Engine::Ref<UISkinPreviewRotator> rotator;
    // Switched on after a purchase.
    Engine::Ref<Engine::GameObject> unlockSalute;
    // What opens when the coins do not reach a price; the coins shop when unset.
    std::function<void()> showCoinsShop;
    int backupSkin = 0;
    int backupColor = 0;
    int selectedColor = 0;

    void Inject(Di::Container& container) override;

    void Show() override;
    void Hide(bool goToMainMenu) override;
    void NextCar();
    void PrevCar();
    void ChooseButtonClick();
    void BuyButtonClick();
    void PaintingCellClick(PaintingCell& cell);

    // A standard colour costs the standard price, one with a texture of its own the elite one.
    int PriceOf(int colorIndex) const;
    bool IsElite(int colorIndex) const;
    // The free colour of a newly reached skin: any colour, but the first three skins never
    // get the two that their models cannot show.
    static int PseudoRandomSkin(int skinIndex);

    void OnDestroy() override;

    // The hidden garage under parent, its controls bound; the manager's services join at injection.
    static UIGarageWindow* Create(Engine::Transform* parent, UIManager& manager);

private:
    void SaveBackup();
    void RestroreBackup();
    void CheckForUnlockNewCar();
    void RefillCells();
    void SelectCell(int cellIndex);
    void SelectCell(PaintingCell& cell);
    void UnselectAll();
    void SetActiveColor(Engine::Color color, int textureIndex);
    void SetActiveSkin(int skinIndex, int colorIndex);
    void UpdateLock();
    void UpdateButtons();
    int FindFirstUnlocked() const;
    void ShowBrowsedSkin();
    void UnlockSelectedColor(bool isElite);
    PaintingCell* Cell(int index) const;

    static inline Engine::Ref<UIGarageWindow> instance_;
    Engine::Subscriptions buttons_;
};

} // namespace Roadix
