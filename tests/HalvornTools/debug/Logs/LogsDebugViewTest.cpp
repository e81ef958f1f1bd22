#include "HalvornTools/CoreFixture.h"

#include "HalvornTools/debug/Logs/LogsDebugView.h"
#include "HalvornTools/debug/Performance/PerformanceDebugView.h"
#include "HalvornTools/debug/SceneBrowser/ChromaKeyDebugView.h"
#include "HalvornTools/debug/Tweaks/TargetFrameRateDebugView.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

using namespace HalvornTools::DebugTools;
using Engine::GameObject;
using Engine::LogType;

namespace {

class LogsDebugViewTest : public Tests::CoreFixture {
protected:
    LogsDebugViewTest()
    {
        auto* object = GameObject::Create("Logs page");
        object->SetActive(false);
        page = object->AddComponent<LogsDebugView>();
        rows = GameObject::Create("rows", object->transform());
        page->itemsParent = rows->transform();
        page->entryTemplate = Row("entry template", object);
        page->selectedView = Row("selected", object);
        page->emailingStatus = GameObject::Create("status", object->transform())->AddComponent<Engine::UI::Text>();
        page->buildInfo = GameObject::Create("build", object->transform())->AddComponent<Engine::UI::Text>();
        page->OnDebugPanelAwake();
    }

    LogEntryView* Row(const std::string& name, GameObject* parent)
    {
        auto* object = GameObject::Create(name, parent->transform());
        auto* row = object->AddComponent<LogEntryView>();
        row->message = GameObject::Create("message", object->transform())->AddComponent<Engine::UI::Text>();
        row->selectedParent = GameObject::Create("selected", object->transform());
        row->generalErrorParent = GameObject::Create("error", object->transform());
        return row;
    }

    std::vector<LogEntryView*> ActiveRows()
    {
        std::vector<LogEntryView*> active;
        for (const auto& view : page->views)
            if (view->gameObject()->activeSelf()) active.push_back(view.Get());
        return active;
    }

    LogsDebugView* page;
    GameObject* rows;
};

TEST_F(LogsDebugViewTest, PageStartsBlankAndListsCapturedEntries)
{
    Engine::Debug::Log("before the page is shown");
    page->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(page->entryTemplate->gameObject()->activeSelf());
    EXPECT_EQ(page->selectedView->message->text, "");
    EXPECT_EQ(page->buildInfo->text, HalvornTools::BuildInfoManager::buildInfo());

    Engine::Debug::Log("second");
    Step();
    auto active = ActiveRows();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->message->text, "before the page is shown");
    EXPECT_EQ(active[1]->message->text, "second");
    EXPECT_EQ(active[0]->transform()->parent(), rows->transform());
    EXPECT_FALSE(active[0]->selectedParent->activeSelf());
}

TEST_F(LogsDebugViewTest, SelectingMarksExactlyTheRowOfThatEntry)
{
    page->gameObject()->SetActive(true);
    Engine::Debug::Log("same");
    Engine::Debug::Log("same");
    Step();
    auto active = ActiveRows();
    ASSERT_EQ(active.size(), 2u);
    active[1]->OnSelected();
    EXPECT_FALSE(active[0]->selectedParent->activeSelf());
    EXPECT_TRUE(active[1]->selectedParent->activeSelf());
    EXPECT_EQ(page->selectedView->log(), active[1]->log());
    Step(); // rebinding keeps the marker
    EXPECT_TRUE(active[1]->selectedParent->activeSelf());
    page->selectedView->OnSelected(); // the full view has no callback
    EXPECT_TRUE(active[1]->selectedParent->activeSelf());
}

TEST_F(LogsDebugViewTest, ClearHidesRowsAndTheNextEntryReusesTheFirst)
{
    page->gameObject()->SetActive(true);
    Engine::Debug::Log("one");
    Engine::Debug::Log("two");
    Step();
    const auto before = page->views;
    page->ClearLogs();
    Step();
    EXPECT_TRUE(ActiveRows().empty());
    EXPECT_TRUE(before[0].IsAlive());
    Engine::Debug::Log("three");
    Step();
    ASSERT_EQ(ActiveRows().size(), 1u);
    EXPECT_EQ(ActiveRows()[0], before[0].Get());
    EXPECT_EQ(ActiveRows()[0]->message->text, "three");
}

TEST_F(LogsDebugViewTest, MailStatusShowsTheResult)
{
    for (const char* name : {"ROADIX_MAIL_SERVER", "ROADIX_MAIL_USER", "ROADIX_MAIL_PASSWORD", "ROADIX_MAIL_RECEIVER"})
        if (std::getenv(name)) GTEST_SKIP() << "mail is configured here";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = config ? config : "";
    setenv("XDG_CONFIG_HOME", (temp / "no-config").c_str(), 1);
    page->gameObject()->SetActive(true);
    page->EmailLogs();
    Step();
    config ? setenv("XDG_CONFIG_HOME", saved.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(page->emailingStatus->text, "Error - can't send a message");
}

TEST_F(LogsDebugViewTest, ToolkitPagesArePlacedByTabAndModule)
{
    auto* object = GameObject::Create("pages");
    object->SetActive(false);
    struct Case {
        HLVModuleDebugPanel* page;
        std::string tab;
        std::string module;
        bool wholeTab;
    } cases[] = {{object->AddComponent<LogsDebugView>(), "Logs", "DEBUG_LOGS", true},
                 {object->AddComponent<PerformanceDebugView>(), "Performance", "DEBUG_PERFORMANCE", true},
                 {object->AddComponent<ChromaKeyDebugView>(), "ChromaKey", "CHROMA_KEY", true},
                 {object->AddComponent<TargetFrameRateDebugView>(), "common", "EDITOR_TOOLS", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.page->whereToShow().tab, c.tab);
        EXPECT_EQ(c.page->whereToShow().module, c.module);
        EXPECT_EQ(c.page->wholeTab(), c.wholeTab) << c.tab;
        EXPECT_EQ(c.page->sortPriority(), -1);
    }
}

} // namespace
