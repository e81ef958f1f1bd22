/*
 * Builds a debug page of button rows and forwards each press to ECSDebugActions. Template()
 * creates the rows, connects every button to a member function of the view and stores the rows in
 * the view's parent references. OnEnable() then uses those references to show or hide each row by
 * its flag, so a flag changed while the page is open takes effect at the next enabling.
 */
#include "HalvornTools/ECSGame/DebugPages/ECSCommonDebugView.h"

#include "HalvornTools/ECSGame/DebugPages/ECSDebugPages.h"
#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "platform/engine/ui/Button.h"

#include <utility>
#include <vector>

namespace HalvornTools::ECSGame {

namespace {

// A reference that yields no object is passed over, so a page lacking one of the rows still works.
void ShowIf(const Engine::Ref<Engine::GameObject>& object, bool shown)
{
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

void ECSCommonDebugView::OnEnable()
{
    ShowIf(gameRootParent, gameRoot);
    // Each enabling leaves the reset button pressable, whatever state it was in before.
    if (Engine::UI::Button* button = resetButton.Get()) button->SetInteractable(true);
    ShowIf(moneyParent, money);
    ShowIf(levelParent, level);
    ShowIf(timeParent, time);
    ShowIf(locationsParent, locations);
    ShowIf(bonusParent, bonus);
}

void ECSCommonDebugView::OnResetPressed() { ECSDebugActions::ResetWorld(); }
void ECSCommonDebugView::OnEmailSavePressed() { ECSDebugActions::EmailSave(); }
void ECSCommonDebugView::OnX10Pressed() { ECSDebugActions::MultiplyMoney(10); }
// Division goes through the same call as x10, with 0.1 as the factor.
void ECSCommonDebugView::OnDiv10Pressed() { ECSDebugActions::MultiplyMoney(0.1); }
void ECSCommonDebugView::OnAddLevelPressed() { ECSDebugActions::AddLevel(); }
// The time buttons pass fixed speeds, not ones worked out from the current speed.
void ECSCommonDebugView::OnXDot25TimePressed() { ECSDebugActions::SetTimeSpeed(0.25f); }
void ECSCommonDebugView::OnXDot50TimePressed() { ECSDebugActions::SetTimeSpeed(0.5f); }
void ECSCommonDebugView::OnX1TimePressed() { ECSDebugActions::SetTimeSpeed(1); }
void ECSCommonDebugView::OnX2TimePressed() { ECSDebugActions::SetTimeSpeed(2); }
void ECSCommonDebugView::OnX4TimePressed() { ECSDebugActions::SetTimeSpeed(4); }

Engine::Template ECSCommonDebugView::Template()
{
    return Engine::Template("ECSCommonDebugView", [](Engine::GameObject& root) {
        using DebugTools::PageLayout::Button;
        using DebugTools::PageLayout::Row;
        DebugTools::PageLayout::Column(&root);
        // Added before the rows, because section() subscribes the clicks to this view and stores
        // the reset button in it.
        auto* view = root.AddComponent<ECSCommonDebugView>();
        using Handler = void (ECSCommonDebugView::*)();
        // Makes one row with its buttons and returns a reference to the row. It captures locals by
        // reference, so it may be used only while the template is being built.
        auto section = [&](const char* name, std::vector<std::pair<const char*, Handler>> buttons) {
            Engine::GameObject* row = Row(name, root.transform());
            for (const auto& [label, handler] : buttons) {
                Engine::UI::Button* button = Button(label, row->transform(), label);
                // The handler is captured by value because the button list ends with this call.
                // The click goes through a plain view pointer, so the subscription is handed to
                // the view's own clicks_.
                view->clicks_.Add(button->onClick.Subscribe([view, handler] { (view->*handler)(); }));
                // Recognised by its handler, not its label, so the label can be reworded freely.
                if (handler == &ECSCommonDebugView::OnResetPressed) view->resetButton = Engine::Ref<Engine::UI::Button>(button);
            }
            return Engine::Ref<Engine::GameObject>(row);
        };
        view->gameRootParent = section("GameRoot", {{"Reset world", &ECSCommonDebugView::OnResetPressed},
                                                    {"Mail the save", &ECSCommonDebugView::OnEmailSavePressed}});
        view->moneyParent = section("Money", {{"Money x10", &ECSCommonDebugView::OnX10Pressed},
                                              {"Money /10", &ECSCommonDebugView::OnDiv10Pressed}});
        view->levelParent = section("Level", {{"Level +1", &ECSCommonDebugView::OnAddLevelPressed}});
        view->timeParent = section("Time", {{"x0.25", &ECSCommonDebugView::OnXDot25TimePressed},
                                            {"x0.5", &ECSCommonDebugView::OnXDot50TimePressed},
                                            {"x1", &ECSCommonDebugView::OnX1TimePressed},
                                            {"x2", &ECSCommonDebugView::OnX2TimePressed},
                                            {"x4", &ECSCommonDebugView::OnX4TimePressed}});
        // An empty list still makes a row, which gives OnEnable() an object to show or hide for
        // this flag.
        view->locationsParent = section("Locations", {});
        view->bonusParent = section("Bonus", {});
    });
}

} // namespace HalvornTools::ECSGame
