#include "HalvornTools/debug/DebugPanelFixture.h"
#include "HalvornTools/interface/DebugPages/LocalizationDebugView.h"
#include "HalvornTools/interface/DebugPages/TouchesDebugView.h"
#include "HalvornTools/interface/DebugPages/WindowsDebugView.h"
#include "HalvornTools/interface/Window.h"
#include "HalvornTools/interface/Windows.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::DebugTools::DebugPanel;
using HalvornTools::DebugTools::DebugPanelItemHeader;
namespace HUI = HalvornTools::UI;

class PlainWindow : public HUI::Window {};

class InterfaceDebugPagesTest : public Tests::DebugPanelFixture {
protected:
    InterfaceDebugPagesTest()
    {
        settings().itemViews = {"WindowsDebugView", "TouchesDebugView", "LocalizationDebugView"};
    }
};

TEST_F(InterfaceDebugPagesTest, CommonTabShowsModulePagesBeforeTheEntityFrameworkOnes)
{
    DebugPanel& panel = CreatePanel();
    ASSERT_EQ(panel.shownTabs.size(), 1u);
    EXPECT_EQ(panel.shownTabs[0]->gameObject()->name(), HUI::WindowsDebugView::CommonTab);

    panel.SetShown(true);
    std::vector<std::string> headers;
    Engine::Transform* parent = panel.shownTabs[0]->multipleItemsParentTransform.Get();
    for (int i = 0; i < parent->childCount(); ++i)
        if (auto* header = parent->GetChild(i)->gameObject()->GetComponent<DebugPanelItemHeader>())
            headers.push_back(header->header->text);
    EXPECT_EQ(headers, (std::vector<std::string>{"TOUCHES", "LOCALIZATION", "WINDOWS"}));
}

TEST_F(InterfaceDebugPagesTest, WindowsPageButtonHidesEveryShownWindow)
{
    Engine::GameObject* rootObject = Engine::UI::DefaultControls::CreateUIObject("Windows", nullptr);
    Engine::GameObject* back = Engine::GameObject::Create("Back", rootObject->transform());
    back->SetActive(false);
    for (const char* name : {"a", "b"}) {
        Engine::GameObject* object = Engine::UI::DefaultControls::CreateUIObject(name, rootObject->transform());
        object->SetActive(false);
        object->AddComponent<PlainWindow>();
    }
    auto* windows = rootObject->AddComponent<HUI::Windows>();
    windows->backParent = back;
    for (const auto& window : windows->windows) {
        window->closeOthers = false;
        window->SetShown(true);
    }
    Frame();
    ASSERT_TRUE(HUI::Windows::anyShown());
    ASSERT_TRUE(back->activeSelf());

    DebugPanel& panel = CreatePanel();
    panel.SetShown(true);
    HUI::WindowsDebugView* page = nullptr;
    for (const auto& item : *panel.shownTabs[0]->items)
        if (auto* windowsPage = dynamic_cast<HUI::WindowsDebugView*>(item.Get())) page = windowsPage;
    ASSERT_NE(page, nullptr);
    page->closeWindows->onClick.Invoke();
    EXPECT_FALSE(HUI::Windows::anyShown());
    Frame();
    EXPECT_FALSE(back->activeSelf());
}

} // namespace
