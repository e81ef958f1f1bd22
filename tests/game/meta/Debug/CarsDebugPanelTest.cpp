#include "HalvornTools/debug/DebugPanelFixture.h"
#include "game/meta/Debug/CarsDebugPanel.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::DebugTools::DebugPanel;
using Roadix::CarsDebugPanel;

// The game's panel with its own page listed, at the 60 frames per second the game starts with.
class CarsDebugPanelTest : public Tests::DebugPanelFixture {
protected:
    CarsDebugPanelTest()
    {
        CarsDebugPanel::RegisterTemplate();
        settings().itemViews = {"CarsDebugPanel"};
        Engine::Time::SetTargetFrameRate(60);
    }
    ~CarsDebugPanelTest() override { Engine::Time::SetTargetFrameRate(-1); }

    CarsDebugPanel& Page()
    {
        for (const auto& tab : panel_->shownTabs)
            for (const auto& item : *tab->items)
                if (auto* page = dynamic_cast<CarsDebugPanel*>(item.Get())) return *page;
        throw std::logic_error("page not shown");
    }
};

TEST_F(CarsDebugPanelTest, TheToggleSwitchesBetweenSixtyAndThirtyFramesPerSecond)
{
    CreatePanel().SetShown(true);
    Frame();
    CarsDebugPanel& page = Page();
    EXPECT_EQ(page.whereToShow().tab, "custom");
    EXPECT_EQ(page.whereToShow().module, "custom");
    EXPECT_FALSE(page.wholeTab());
    EXPECT_EQ(page.sortPriority(), 0);
    // Opening the panel changes nothing; the toggle shows its template's state.
    EXPECT_TRUE(page.is60FPStoggle->isOn());
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);

    page.is60FPStoggle->SetIsOn(false);
    EXPECT_EQ(Engine::Time::targetFrameRate(), 30);
    page.is60FPStoggle->SetIsOn(true);
    EXPECT_EQ(Engine::Time::targetFrameRate(), 60);

    // Never read back: a rate set elsewhere stays until the toggle changes.
    Engine::Time::SetTargetFrameRate(30);
    panel_->SetShown(false);
    Frame();
    panel_->SetShown(true);
    Frame();
    EXPECT_TRUE(page.is60FPStoggle->isOn());
    EXPECT_EQ(Engine::Time::targetFrameRate(), 30);
}

} // namespace
