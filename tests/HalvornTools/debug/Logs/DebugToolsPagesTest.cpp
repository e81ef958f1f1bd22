#include "HalvornTools/debug/Performance/PerformanceFixture.h"

#include "HalvornTools/debug/Logs/LogsDebugPage.h"
#include "HalvornTools/debug/Logs/LogsDebugView.h"
#include "HalvornTools/debug/Performance/DebugScriptsPerformance.h"
#include "HalvornTools/debug/Performance/PerformanceBudgetDebugView.h"
#include "HalvornTools/debug/Performance/PerformanceDebugPage.h"
#include "HalvornTools/debug/Performance/PerformanceDebugView.h"
#include "HalvornTools/debug/SceneBrowser/ChromaKeyDebugPage.h"
#include "HalvornTools/debug/SceneBrowser/ChromaKeyDebugView.h"
#include "HalvornTools/debug/Tweaks/TargetFrameRateDebugPage.h"
#include "HalvornTools/debug/Tweaks/TargetFrameRateDebugView.h"
#include "HalvornTools/debug/Tweaks/VSyncView.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"

#include <gtest/gtest.h>

using namespace HalvornTools::DebugTools;
using Engine::GameObject;

namespace {

class DebugToolsPagesTest : public Tests::PerformanceFixture {
protected:
    DebugToolsPagesTest()
    {
        LogsDebugPage::RegisterTemplate();
        PerformanceDebugPage::RegisterTemplate();
        ChromaKeyDebugPage::RegisterTemplate();
        TargetFrameRateDebugPage::RegisterTemplate();
        DebugPerformanceLocalSettings::instance().cpuSpeed = 1000; // no calibration in tests
        canvas = Engine::UI::DefaultControls::CreateCanvas("Panel", Engine::Vector2(720, 1280));
    }

    GameObject* Page(const std::string& name) { return Engine::Templates::Instantiate(name, canvas->transform()); }

    Engine::UI::Canvas* canvas;
};

TEST_F(DebugToolsPagesTest, EveryPageTemplateCarriesItsItem)
{
    struct Case {
        const char* name;
        bool (*hasItem)(GameObject*);
    } cases[] = {
        {LogsDebugPage::kTemplateName, [](GameObject* g) { return g->GetComponent<LogsDebugView>() != nullptr; }},
        {PerformanceDebugPage::kTemplateName,
         [](GameObject* g) { return g->GetComponent<PerformanceDebugView>() != nullptr; }},
        {ChromaKeyDebugPage::kTemplateName, [](GameObject* g) { return g->GetComponent<ChromaKeyDebugView>() != nullptr; }},
        {TargetFrameRateDebugPage::kTemplateName,
         [](GameObject* g) { return g->GetComponent<TargetFrameRateDebugView>() != nullptr; }},
    };
    for (const auto& c : cases) {
        GameObject* page = Page(c.name);
        ASSERT_NE(page, nullptr) << c.name;
        EXPECT_TRUE(c.hasItem(page)) << c.name;
    }
    Step(1.0f / 30, 3);
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 0);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

TEST_F(DebugToolsPagesTest, LogsPageButtonsAndRowsWork)
{
    auto* page = Page(LogsDebugPage::kTemplateName)->GetComponent<LogsDebugView>();
    page->OnDebugPanelAwake();
    Engine::Debug::Log("shown in a row");
    Step();
    ASSERT_FALSE(page->views.empty());
    auto* row = page->views[0].Get();
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->message->text, "shown in a row");
    row->selectButton->onClick.Invoke();
    EXPECT_EQ(page->selectedView->message->text, "shown in a row");
    page->clearButton->onClick.Invoke();
    EXPECT_TRUE(LogsCapturer::instance().capturedLogs().empty());
}

TEST_F(DebugToolsPagesTest, PerformancePageShowsTheBudgetState)
{
    GameObject* root = Page(PerformanceDebugPage::kTemplateName);
    Step(1.0f / 30, 2);
    auto* state = root->GetComponentInChildren<PerformanceBudgetDebugView>();
    ASSERT_NE(state, nullptr);
    EXPECT_NE(state->stateLabel->text.find("CPU speed = 1000 items/sec"), std::string::npos);
    EXPECT_NE(state->stateLabel->text.find("fps = 30"), std::string::npos);
    auto* scripts = root->GetComponentInChildren<DebugScriptsPerformance>();
    EXPECT_TRUE(scripts->disableButton->gameObject()->activeSelf());
    EXPECT_FALSE(scripts->enableButton->gameObject()->activeSelf());
}

} // namespace
