/*
 * Checks that a RadioButtons group keeps at most one of its toggles on and reports the selected
 * index, with -1 for none. Changes made through a toggle raise onToggleIndChanged, while those
 * made through SetOnToggleInd switch the toggles silently. The fixture builds the group inactive
 * and records the raised indices, so the tests can compare the index, the toggles' own states and
 * the events.
 */
#include "HalvornTools/interface/Buttons/RadioButtons.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Engine;
using HalvornTools::UI::RadioButtons;

class RadioButtonsTest : public Tests::UIFixture {
protected:
    // A group of count toggles (all on, as new toggles are) made before the group is created.
    RadioButtons* Make(int count, int startInd, bool create = true)
    {
        group = UI::DefaultControls::CreateUIObject("Group", root(), Vector2(400, 300));
        // Holds back the group's initialisation until startInd, the toggles and the listener are
        // in place. With create false it stays that way, and the test decides what initialises the
        // group.
        group->SetActive(false);
        radio = group->AddComponent<RadioButtons>();
        radio->startInd = startInd;
        toggles.clear();
        for (int i = 0; i < count; ++i) {
            UI::Toggle* toggle = UI::DefaultControls::CreateToggle("Toggle" + std::to_string(i), group->transform(), "");
            // Places the toggles 50 units apart, at 100, 50 and 0 for three of them, so that a
            // click on the centre of one misses the others.
            UI::RectTransform::Of(toggle->gameObject())->SetAnchoredPosition(Vector2(0, 100.0f - 50.0f * i));
            toggles.push_back(toggle);
            radio->toggles.emplace_back(toggle);
        }
        // Added before the group wakes, so an event raised by the initial selection would be
        // recorded too.
        radio->onToggleIndChanged.Add([this](int ind) { raised.push_back(ind); });
        if (create) group->SetActive(true);
        return radio;
    }
    std::vector<bool> States() const
    {
        std::vector<bool> states;
        // Reads the toggles themselves rather than the group's index, so a mismatch between the
        // two shows up.
        for (UI::Toggle* toggle : toggles) states.push_back(toggle->isOn());
        return states;
    }

    GameObject* group = nullptr;
    RadioButtons* radio = nullptr;
    std::vector<UI::Toggle*> toggles;
    std::vector<int> raised;
};

} // namespace

TEST_F(RadioButtonsTest, ThePlayersChangesSelectOneOrNoneAndRaiseTheNewIndexOnce)
{
    // The toggles start out on, so a start index of -1 has to switch off all three, and without an
    // event.
    Make(3, -1);
    EXPECT_EQ(radio->onToggleInd(), -1);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(raised.empty());

    struct Step {
        int toggle;
        bool isOn;
        int selected;
        std::vector<bool> states;
        std::vector<int> raised;
    };
    // The steps build on one another, and the last column is the whole history of events so far,
    // not the events of that step.
    const Step steps[] = {
        {2, true, 2, {false, false, true}, {2}},
        {2, false, -1, {false, false, false}, {2, -1}},
        {2, true, 2, {false, false, true}, {2, -1, 2}},
        {0, true, 0, {true, false, false}, {2, -1, 2, 0}}, // 2 goes off without an event of its own
        {1, false, 0, {true, false, false}, {2, -1, 2, 0}}, // another toggle going off changes nothing
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "toggle " << step.toggle << " to " << step.isOn);
        toggles[step.toggle]->SetIsOn(step.isOn);
        EXPECT_EQ(radio->onToggleInd(), step.selected);
        EXPECT_EQ(States(), step.states);
        EXPECT_EQ(raised, step.raised);
    }
}

TEST_F(RadioButtonsTest, AClickOnAToggleSelectsIt)
{
    Make(3, 0);
    Click(CentreOf(toggles[1]));
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(raised, std::vector<int>{1});
    Click(CentreOf(toggles[1])); // clicking the selected one selects none
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(raised, (std::vector<int>{1, -1}));
}

TEST_F(RadioButtonsTest, SettingTheIndexInCodeSwitchesTogglesWithoutEvents)
{
    Make(3, 1);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    radio->SetOnToggleInd(1); // the current value: nothing
    radio->SetOnToggleInd(0);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    radio->SetOnToggleInd(-1);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    // Covers the initial selection of 1 as well as the three calls above.
    EXPECT_TRUE(raised.empty());
}

TEST_F(RadioButtonsTest, InitialisesOnceOnCreationOrOnTheFirstSet)
{
    Make(2, 1, false);
    EXPECT_EQ(radio->onToggleInd(), 0); // the stored default, not startInd
    EXPECT_FALSE(radio->inited);
    radio->SetOnToggleInd(0); // initialises first (selecting 1), then selects 0
    EXPECT_TRUE(radio->inited);
    EXPECT_EQ(States(), (std::vector<bool>{true, false}));
    group->SetActive(true); // creation does not initialise again
    // Initialising again would have brought back startInd, which is 1.
    EXPECT_EQ(radio->onToggleInd(), 0);
    EXPECT_EQ(States(), (std::vector<bool>{true, false}));
    toggles[1]->SetIsOn(true); // subscribed exactly once
    EXPECT_EQ(raised, std::vector<int>{1});
}

TEST_F(RadioButtonsTest, ACopyFollowsItsOwnToggles)
{
    Make(2, 0);
    // The original is already initialised and subscribed here, so the copy has to find its own
    // toggles and subscribe to them instead of reusing the original's.
    GameObject* copy = Object::Instantiate(group, root());
    auto* copied = copy->GetComponent<RadioButtons>();
    std::vector<int> copyRaised;
    copied->onToggleIndChanged.Add([&copyRaised](int ind) { copyRaised.push_back(ind); });
    copied->toggles[1]->SetIsOn(true);
    EXPECT_EQ(copied->onToggleInd(), 1);
    EXPECT_FALSE(copied->toggles[0]->isOn());
    EXPECT_EQ(copyRaised, std::vector<int>{1});
    EXPECT_EQ(radio->onToggleInd(), 0); // the original is not touched
    // The listener that Make added did not come along with the copy either, or the copy's change
    // would have put a 1 here.
    EXPECT_TRUE(raised.empty());
}
