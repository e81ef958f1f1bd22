/*
 * Runs the garage screen, where the player browses skins, tries colours, buys them and picks one.
 * Create builds the widgets and wires the buttons, and Inject supplies the services. Browsing,
 * clicking a swatch and buying all end in PaintingCellClick, which refreshes cells, lock and
 * buttons and stores the pair of skin and colour if it is owned. Show keeps the pair that was
 * active on opening, and Hide puts it back unless Choose has replaced that backup first.
 * selectedColor is shared by the price, button and purchase code, so it must be set before they
 * run.
 */
#include "game/meta/Garage/UIGarageWindow.h"

#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Ads/ShopWindow.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/CarRoot.h"
#include "game/meta/Garage/PaintingCell.h"
#include "game/meta/Garage/UISkinPreviewRotator.h"
#include "game/meta/Garage/UITuningPanel.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Screens/ScreenArt.h"
#include "game/meta/Screens/UIManager.h"
#include "game/meta/Skins/SkinManager.h"
#include "game/meta/Skins/SkinPreviewStage.h"
#include "game/meta/Skins/SkinsController.h"
#include "game/meta/Views/CarLevelView.h"
#include "platform/di/Container.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Roadix {

namespace {

// Accepts null, so callers can pass an unset reference's Get() directly.
void SetShown(Engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

// Services that cannot be resolved stay null, which is why the entry points test them before use.
// The rotator gets its pointers only if it exists by now, so Create has to come first.
void UIGarageWindow::Inject(Di::Container& container)
{
    skinManager = container.TryResolve<SkinManager>();
    uiManager = container.TryResolve<UIManager>();
    settings = container.TryResolve<Settings>();
    playerMeta = container.TryResolve<PlayerMeta>();
    if (UISkinPreviewRotator* r = rotator.Get()) {
        r->skinManager = skinManager;
        r->settings = settings;
    }
}

// Gives null for an index outside the grid, including the -1 that FindFirstUnlocked returns when
// nothing is owned.
PaintingCell* UIGarageWindow::Cell(int index) const
{
    if (index < 0 || index >= static_cast<int>(paintingCells.size())) return nullptr;
    return paintingCells[static_cast<std::size_t>(index)].Get();
}

int UIGarageWindow::PriceOf(int colorIndex) const
{
    // Default settings supply the prices while none are loaded; the object lives to the end of the
    // call, as long as the reference to it.
    const GeneralSettings fallback;
    const GeneralSettings& general =
        settings && settings->generalSettings ? *settings->generalSettings : fallback;
    return IsElite(colorIndex) ? general.buyEliteColorPrice : general.buyStandardColorPrice;
}

// Uses the same test as the cell's elite mark, so mark and price agree. An index outside the
// catalogue counts as a standard colour.
bool UIGarageWindow::IsElite(int colorIndex) const
{
    if (!skinManager) return false;
    const auto& colors = skinManager->colorRepository.colors;
    if (colorIndex < 0 || colorIndex >= static_cast<int>(colors.size())) return false;
    return colors[static_cast<std::size_t>(colorIndex)].textureId > 0;
}

// Returns a colour index, not a skin. Skins 0 to 2 never draw colours 14 and 15, while skin 3 and
// above draw from the whole palette. Allowed colours are listed first and the draw picks a
// position in that list, so no draw has to be repeated.
int UIGarageWindow::PseudoRandomSkin(int skinIndex)
{
    std::vector<int> candidates;
    for (int i = 0; i < SkinsController::kPaletteSize; ++i)
        if (skinIndex > 2 || (i != 14 && i != 15)) candidates.push_back(i);
    return candidates[static_cast<std::size_t>(Engine::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
}

void UIGarageWindow::Show()
{
    if (!skinManager) {
        UIMenuBase::Show();
        return;
    }
    // Must come before anything below can store another pair, since this is what Hide returns to.
    SaveBackup();
    skinManager->ShowPreview(-1);
    // Comes before RefillCells, so that a colour granted here already shows as unlocked.
    CheckForUnlockNewCar();
    RefillCells();
    selectedColor = skinManager->GetSavedColor();
    SelectCell(selectedColor);
    // selectedColor is already set at this point; SetActiveColor reads it for the price and the
    // buttons.
    if (PaintingCell* cell = Cell(selectedColor)) SetActiveColor(cell->CarColor.color, cell->CarColor.textureId);
    SetShown(unlockSalute.Get(), false);
    if (Engine::UI::RawImage* image = previewImage.Get()) image->texture = SkinPreviewStage::texture();
    // Runs the paint button's own handler, so the window opens with the colour grid showing.
    if (Engine::UI::Button* painting = paintingButton.Get()) painting->onClick.Invoke();
    if (CarLevelView* level = carLevelView.Get()) {
        level->ForceUpdate();
        level->Rebuild();
    }
    UIMenuBase::Show();
}

void UIGarageWindow::Hide(bool goToMainMenu)
{
    // A window that is not showing has no current backup, so hiding it again must not store one.
    // The test stands before the base call, while the flag still tells whether the window was
    // open.
    if (skinManager && visible) RestroreBackup();
    UIMenuBase::Hide(goToMainMenu);
}

// Needs skinManager; the callers test it.
void UIGarageWindow::SaveBackup()
{
    backupSkin = skinManager->GetSavedSkin();
    backupColor = skinManager->GetSavedColor();
}

// Returns the preview first, then its colour, then the stored pair. Colours bought meanwhile stay
// unlocked; only the active choice goes back.
void UIGarageWindow::RestroreBackup()
{
    skinManager->ShowPreview(backupSkin);
    if (PaintingCell* cell = Cell(backupColor))
        skinManager->SetActiveColor(cell->CarColor.color, cell->CarColor.textureId, backupColor);
    SetActiveSkin(backupSkin, backupColor);
}

// Gives one free colour for a skin whose level is reached but which is not yet available. Once it
// is available the second test fails, so repeated calls grant nothing more.
void UIGarageWindow::CheckForUnlockNewCar()
{
    const int skin = skinManager->ActivePreview();
    if (skinManager->ActiveSkinIsAvailableByLevel() && !skinManager->SkinIsAvailable(skin))
        skinManager->UnlockSkin(skin, PseudoRandomSkin(skin));
}

// Brings the cells in line with the previewed skin. It also clears the selection, so a caller that
// wants a frame must call SelectCell afterwards.
void UIGarageWindow::RefillCells()
{
    const int mask = skinManager->GetUnlockedColors(skinManager->ActivePreview());
    const auto& colors = skinManager->colorRepository.colors;
    // Stops at the shorter of the two lists, as the cells were counted from the default catalogue
    // and the colours come from skinManager.
    for (std::size_t i = 0; i < paintingCells.size() && i < colors.size(); ++i) {
        PaintingCell* cell = paintingCells[i].Get();
        if (!cell) continue;
        cell->Unselect();
        // The catalogue has no skin icons: an elite colour shows its swatch with the elite mark.
        cell->SetCarColor(colors[i]);
        // Bit i stands for colour i: a mask of 5, binary 101, unlocks cells 0 and 2 and locks the
        // rest.
        if ((mask >> i) & 1) cell->Unlock();
        else cell->Lock();
    }
}

void UIGarageWindow::UnselectAll()
{
    for (auto& cell : paintingCells)
        if (PaintingCell* c = cell.Get()) c->Unselect();
}

void UIGarageWindow::SelectCell(int cellIndex)
{
    if (PaintingCell* cell = Cell(cellIndex)) SelectCell(*cell);
}

void UIGarageWindow::SelectCell(PaintingCell& cell)
{
    // Clearing the others first keeps a single frame on the grid.
    UnselectAll();
    cell.Select();
}

// The common path for a click, a change of skin and a finished purchase. The unlock check goes
// before the refill so that the mask is current, and the selection after it because the refill
// removes every frame. A locked colour is previewed too, but SetActiveSkin does not store it.
void UIGarageWindow::PaintingCellClick(PaintingCell& cell)
{
    if (!skinManager) return;
    CheckForUnlockNewCar();
    selectedColor = cell.Index;
    RefillCells();
    SelectCell(cell);
    SetActiveColor(cell.CarColor.color, cell.CarColor.textureId);
    SetActiveSkin(skinManager->ActivePreview(), cell.Index);
}

// Takes the colour index from selectedColor and not from an argument, so the caller sets that
// first.
void UIGarageWindow::SetActiveColor(Engine::Color color, int textureIndex)
{
    UpdateLock();
    UpdateButtons();
    skinManager->SetActiveColor(color, textureIndex, selectedColor);
}

void UIGarageWindow::SetActiveSkin(int skinIndex, int colorIndex)
{
    // This test lets the player try a colour without owning it: the preview changes, the stored
    // pair does not.
    if (!skinManager->SkinColorIsAvailable(skinIndex, colorIndex)) return;
    CarRoot* root = CarRoot::instance().Get();
    if (root && root->skin) root->skin->SetActiveSkin(skinIndex, colorIndex);
}

// Depends on the level alone; a reachable skin whose colour is not owned keeps its full
// brightness.
void UIGarageWindow::UpdateLock()
{
    const bool reachable = skinManager->ActiveSkinIsAvailableByLevel();
    if (Engine::UI::RawImage* image = previewImage.Get()) image->color = reachable ? unlockedColor : lockedColor;
    SetShown(levelLockImage.Get(), !reachable);
    if (Engine::UI::Text* text = levelLockText.Get()) {
        SetShown(text->gameObject(), !reachable);
        text->text = Engine::Format("Need level {0}", skinManager->GetActivePreviewUnlockLevel());
    }
}

void UIGarageWindow::UpdateButtons()
{
    const bool reachable = skinManager->ActiveSkinIsAvailableByLevel();
    // An unreachable skin shows neither button. A reachable one shows Choose when the selected
    // colour is owned and Buy when it is not.
    const bool owned = reachable && skinManager->SkinColorIsAvailable(skinManager->ActivePreview(), selectedColor);
    if (Engine::UI::Button* choose = chooseButton.Get()) SetShown(choose->gameObject(), owned);
    if (Engine::UI::Button* buy = buyButton.Get()) SetShown(buy->gameObject(), reachable && !owned);
    if (Engine::UI::Text* price = buyPriceText.Get()) price->text = std::to_string(PriceOf(selectedColor));
}

void UIGarageWindow::NextCar()
{
    if (!skinManager) return;
    skinManager->NextPreview();
    ShowBrowsedSkin();
}

void UIGarageWindow::PrevCar()
{
    if (!skinManager) return;
    skinManager->PreviousPreview();
    ShowBrowsedSkin();
}

void UIGarageWindow::ShowBrowsedSkin()
{
    RefillCells();
    // The same colour index stays selected across skins, unless this skin lacks it.
    if (PaintingCell* cell = Cell(selectedColor)) PaintingCellClick(*cell);
    // Tested after the click, which may have granted a colour and refreshed the locks. Say colour
    // 5 is selected and the new skin just received 9: 5 is still locked, so the first unlocked
    // cell, 9, is clicked instead. If the skin owns nothing, 5 stays selected as a preview.
    if (PaintingCell* cell = Cell(selectedColor); cell && cell->locked) {
        if (PaintingCell* owned = Cell(FindFirstUnlocked())) PaintingCellClick(*owned);
    }
    if (UITuningPanel* panel = tuningPanel.Get()) panel->UpdateTuning(false);
}

// Relies on the locks set by the last RefillCells, so it answers for the skin the cells were
// filled for.
int UIGarageWindow::FindFirstUnlocked() const
{
    for (const auto& cell : paintingCells)
        if (const PaintingCell* c = cell.Get(); c && !c->locked) return c->Index;
    return -1;
}

void UIGarageWindow::BuyButtonClick()
{
    if (!skinManager || !playerMeta) return;
    // Only a reachable skin sells colours (the button is hidden otherwise).
    if (!skinManager->ActiveSkinIsAvailableByLevel()) return;
    // An owned colour returns here, so a second call after a purchase does not charge again.
    if (skinManager->SkinColorIsAvailable(skinManager->ActivePreview(), selectedColor)) return;
    // Looked up before paying, so no coins are taken when there is no cell to update.
    PaintingCell* cell = Cell(selectedColor);
    if (!cell) return;
    const int price = PriceOf(selectedColor);
    // A balance equal to the price is enough: with 500 coins and a price of 500 the purchase goes
    // on.
    if (playerMeta->CoinsCount() < price) {
        // Create sets this callback; a window without it falls back to the shop's own static
        // entry.
        if (showCoinsShop) showCoinsShop();
        else ShopWindow::Show();
        return;
    }
    playerMeta->PayCoins(price);
    UnlockSelectedColor(IsElite(selectedColor));
    // Has to follow the unlock: now the cell loses its cover, Choose replaces Buy, and
    // SetActiveSkin accepts the pair and stores it.
    PaintingCellClick(*cell);
    // Stays visible until Show hides it at the next opening.
    SetShown(unlockSalute.Get(), true);
}

// Used for purchases only; the free colour from CheckForUnlockNewCar is unlocked directly and not
// reported as bought.
void UIGarageWindow::UnlockSelectedColor(bool isElite)
{
    skinManager->UnlockSkin(skinManager->ActivePreview(), selectedColor);
    CarsAnalytics::SkinBought(selectedColor, isElite);
}

void UIGarageWindow::ChooseButtonClick()
{
    // Makes the stored pair the new backup, so the restore inside Hide puts back the player's
    // choice and not the earlier one.
    if (skinManager) SaveBackup();
    Hide(true);
}

void UIGarageWindow::OnDestroy()
{
    // Clears the shared reference only if it still points here, so destroying an old window does
    // not drop a newer one that Create has registered.
    if (instance_.Get() == this) instance_ = {};
}

// The window and its shop callbacks keep a plain pointer to manager, which must therefore outlive
// them. The other services arrive later through Inject.
UIGarageWindow* UIGarageWindow::Create(Engine::Transform* parent, UIManager& manager)
{
    using Engine::Vector2;
    using Engine::UI::DefaultControls;
    using Engine::UI::RectTransform;
    Engine::Transform* card = nullptr;
    // CardScreen fills in card, the parent for the widgets below.
    auto* garage = ScreenArt::CardScreen<UIGarageWindow>("Garage", parent, Vector2(1220, 600), "GARAGE", 44, card);
    instance_ = Engine::Ref<UIGarageWindow>(garage);
    garage->uiManager = &manager;
    card->gameObject()->GetComponent<Engine::UI::Image>()->color = Engine::Color(0.16f, 0.18f, 0.25f, 1.0f);
    // The title keeps to the top line over the preview; the paint page has the right side.
    Engine::GameObject* title = card->Find("Title")->gameObject();
    title->GetComponent<Engine::UI::Text>()->color = Engine::Color::white;
    RectTransform::Of(title)->SetAnchors(Vector2(0.5f, 1), Vector2(0.5f, 1));
    RectTransform::Of(title)->SetSizeDelta(Vector2(260, 66));
    RectTransform::Of(title)->SetAnchoredPosition(Vector2(-150, -16));
    auto place = [](Engine::GameObject* object, Vector2 at) { RectTransform::Of(object)->SetAnchoredPosition(at); };

    // The level in the top-left corner.
    Engine::UI::Text* level = DefaultControls::CreateText("Level", card, "", 28, Engine::Color::white,
                                                          Engine::UI::TextAnchor::MiddleLeft, Vector2(240, 44));
    place(level->gameObject(), Vector2(-450, 262));
    auto* levelView = level->gameObject()->AddComponent<CarLevelView>();
    levelView->level1 = Engine::Ref<Engine::UI::Text>(level);
    levelView->levelFormat1 = "Level {0}";
    garage->carLevelView = Engine::Ref<CarLevelView>(levelView);

    // The preview on the left, with the arrows at its sides and the lock marker over it.
    Engine::GameObject* preview = DefaultControls::CreateUIObject(
        "PreviewImage", card, Vector2(SkinPreviewStage::kWidth, SkinPreviewStage::kHeight));
    place(preview, Vector2(-300, 40));
    garage->previewImage = Engine::Ref<Engine::UI::RawImage>(preview->AddComponent<Engine::UI::RawImage>());
    garage->rotator = Engine::Ref<UISkinPreviewRotator>(preview->AddComponent<UISkinPreviewRotator>());
    Engine::UI::Button* prev = DefaultControls::CreateButton("PrevButton", card, "<", Vector2(64, 64));
    place(prev->gameObject(), Vector2(-570, 40));
    Engine::UI::Button* next = DefaultControls::CreateButton("NextButton", card, ">", Vector2(64, 64));
    place(next->gameObject(), Vector2(-30, 40));
    Engine::UI::Image* lock = DefaultControls::CreatePanel("LevelLock", card, Vector2(320, 80), ScreenArt::kBackdrop);
    // Lets pointer input pass to the preview beneath the marker.
    lock->raycastTarget = false;
    place(lock->gameObject(), Vector2(-300, 40));
    garage->levelLockImage = Engine::Ref<Engine::GameObject>(lock->gameObject());
    Engine::UI::Text* lockText = DefaultControls::CreateText("LevelLockText", card, "", 34, Engine::Color::white,
                                                             Engine::UI::TextAnchor::MiddleCenter, Vector2(320, 60));
    place(lockText->gameObject(), Vector2(-300, 40));
    lockText->raycastTarget = false;
    garage->levelLockText = Engine::Ref<Engine::UI::Text>(lockText);

    // Buy and Choose share the place under the preview; at most one shows.
    Engine::UI::Button* buy = ScreenArt::Button(card, "BuyButton", "Buy", ScreenArt::kMainButton, Vector2(300, 72),
                                                -300, 50);
    // Moves the caption, which has to be the button's first child, to the left to make room for
    // the price added next.
    RectTransform::Of(buy->transform()->GetChild(0)->gameObject())->SetAnchoredPosition(Vector2(-60, 0));
    Engine::UI::Text* price = DefaultControls::CreateText("Price", buy->transform(), "", 28, Engine::Color(1, 0.9f, 0.3f, 1),
                                                          Engine::UI::TextAnchor::MiddleRight, Vector2(120, 60));
    place(price->gameObject(), Vector2(70, 0));
    garage->buyButton = Engine::Ref<Engine::UI::Button>(buy);
    garage->buyPriceText = Engine::Ref<Engine::UI::Text>(price);
    Engine::UI::Button* choose = ScreenArt::Button(card, "ChooseButton", "Choose", ScreenArt::kSecondButton,
                                                   Vector2(300, 72), -300, 50);
    garage->chooseButton = Engine::Ref<Engine::UI::Button>(choose);
    Engine::UI::Text* salute = DefaultControls::CreateText("UnlockSalute", card, "New colour!", 30,
                                                           Engine::Color(1, 0.84f, 0.2f, 1),
                                                           Engine::UI::TextAnchor::MiddleCenter, Vector2(300, 44));
    place(salute->gameObject(), Vector2(-300, -170));
    salute->gameObject()->SetActive(false);
    garage->unlockSalute = Engine::Ref<Engine::GameObject>(salute->gameObject());

    // The paint page on the right: a grid of 8 x 3 swatches over the tuning rows.
    Engine::UI::Button* painting = DefaultControls::CreateButton("PaintingButton", card, "Paint", Vector2(140, 44));
    painting->gameObject()->GetComponent<Engine::UI::Image>()->color = ScreenArt::kPlainButton;
    place(painting->gameObject(), Vector2(290, 276));
    Engine::GameObject* cells = DefaultControls::CreateUIObject("Cells", card, Vector2(560, 204));
    place(cells, Vector2(290, 150));
    constexpr float kCell = 64;
    constexpr float kGap = 6;
    const int count = static_cast<int>(UIGarageColorRepository::Default().colors.size());
    for (int i = 0; i < count; ++i) {
        PaintingCell* cell = PaintingCell::Create(cells->transform(), i, kCell);
        const int column = i % 8;
        const int row = i / 8;
        // Centres the grid with a step of 70. Index 9 is column 1, row 1 and lands at -175, 0;
        // columns run from -245 to 245 and rows from 70 down to -70. The three rows fill the
        // height of 204 exactly, so a 25th colour would fall below it.
        place(cell->gameObject(), Vector2((column - 3.5f) * (kCell + kGap), (1 - row) * (kCell + kGap)));
        // The subscriptions are collected in buttons_, a member of the window whose pointer the
        // handlers capture.
        garage->buttons_ += cell->OnClick.Subscribe([garage](PaintingCell& clicked) { garage->PaintingCellClick(clicked); });
        garage->paintingCells.emplace_back(cell);
    }
    UITuningPanel* tuning = UITuningPanel::Create(card);
    place(tuning->gameObject(), Vector2(290, -138));
    garage->tuningPanel = Engine::Ref<UITuningPanel>(tuning);
    UIManager* owner = &manager;
    garage->showCoinsShop = [owner] { owner->ShowCoinsShop(); };
    tuning->showCoinsShop = [owner] { owner->ShowCoinsShop(); };

    Engine::UI::Button* close = ScreenArt::CloseButton(card);
    garage->closeButton = Engine::Ref<Engine::UI::Button>(close);
    garage->defaultButton = Engine::Ref<Engine::UI::Button>(choose);
    garage->paintingButton = Engine::Ref<Engine::UI::Button>(painting);

    garage->buttons_ += buy->onClick.Subscribe([garage] { garage->BuyButtonClick(); });
    garage->buttons_ += choose->onClick.Subscribe([garage] { garage->ChooseButtonClick(); });
    garage->buttons_ += prev->onClick.Subscribe([garage] { garage->PrevCar(); });
    garage->buttons_ += next->onClick.Subscribe([garage] { garage->NextCar(); });
    // Closing leads back to the main menu, with the pair saved on opening stored again.
    garage->buttons_ += close->onClick.Subscribe([garage] { garage->Hide(true); });
    // Holds a Ref and not a plain pointer, so a click after the grid is gone does nothing.
    garage->buttons_ += painting->onClick.Subscribe([cells = Engine::Ref<Engine::GameObject>(cells)] {
        if (Engine::GameObject* page = cells.Get()) page->SetActive(true);
    });
    return garage;
}

} // namespace Roadix
