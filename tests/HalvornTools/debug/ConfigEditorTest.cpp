/*
 * Checks that the config page shows a reflected balance object as rows and that edits reach the
 * live object. CarBalance supplies one member of many types; the page is built from its template,
 * and the helpers Rows and Row read it back by row title. The first tests invoke a control's event
 * directly, while ConfigPageButtonsTest opens a real panel and feeds mouse events to the save,
 * load, copy, paste and clear buttons. The balance object is created before the page in these
 * tests, and the balance state is reset before and after each one.
 */
#include "HalvornTools/debug/ConfigDebugView.h"
#include "HalvornTools/debug/ConfigExportImport.h"
#include "HalvornTools/debug/DebugPanel.h"
#include "HalvornTools/debug/DebugPanelFixture.h"
#include "HalvornTools/interface/TabView.h"
#include "platform/engine/Files.h"
#include "platform/engine/Template.h"
#include "platform/engine/sdl/Clipboard.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace Tests {

enum class DriveMode { Calm, Wild };

struct Wave {
    int count = 1;
    float delay = 0.5f;
};

// Covers the row kinds the editor must handle, from plain numbers to a list of records, along with
// members that must give no row. The tests compare row titles and texts with these initial values:
// steps has two elements, so its heading reads "steps(2)". Change a value or a size here and the
// expected rows change too.
class CarBalance : public HalvornTools::DebugTools::BalanceSettings<CarBalance> {
public:
    float speed = 5;
    double grip = 0.25;
    int lives = 3;
    bool boost = true;
    DriveMode mode = DriveMode::Wild;
    std::vector<int> steps{10, 20};
    // The first wave keeps the defaults, count 1 and delay 0.5; the second has count 4 and delay
    // 2.
    std::vector<Wave> waves{Wave{}, Wave{4, 2}};
    Wave firstWave;
    std::int64_t seed = 7;  // no row for 64-bit integers
    float scratch = 0;      // not serialized: no row
    // Registered as a property rather than a field; the expected rows have no entry for it, so a
    // computed value must stay out of the editor.
    float twiceSpeed() const { return speed * 2; }

    static void RegisterType(Reflect::Registry& r)
    {
        // The enum and the record are registered before the class whose fields use them. Each is
        // looked up first, so a registry that already knows the type gets no second entry.
        if (!r.Find<DriveMode>())
            r.Enum<DriveMode>("Tests.DriveMode").Value("Calm", DriveMode::Calm).Value("Wild", DriveMode::Wild);
        if (!r.Find<Wave>())
            r.Record<Wave>("Tests.Wave", Reflect::Kind::SerializableRecord)
                .Field("count", &Wave::count)
                .Field("delay", &Wave::delay);
        // The fields stand in the same order as the rows the first test expects, from speed to
        // firstWave. Keep the two lists in step when a field is added or moved.
        r.Class<CarBalance>("Tests.Game.CarBalance")
            .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
            .Property("twiceSpeed", &CarBalance::twiceSpeed)
            .Field("speed", &CarBalance::speed)
            .Field("grip", &CarBalance::grip)
            .Field("lives", &CarBalance::lives)
            .Field("boost", &CarBalance::boost)
            .Field("mode", &CarBalance::mode)
            .Field("steps", &CarBalance::steps)
            .Field("waves", &CarBalance::waves)
            .Field("firstWave", &CarBalance::firstWave)
            .Field("seed", &CarBalance::seed)
            .Field("scratch", &CarBalance::scratch, {.nonSerialized = true});
    }
};

} // namespace Tests

namespace {

using HalvornTools::DebugTools::BalanceSettingsBase;
using HalvornTools::DebugTools::ConfigDebugView;
using HalvornTools::DebugTools::ConfigEditorFromComponent;
using HalvornTools::DebugTools::ConfigExportImport;
using HalvornTools::DebugTools::DebugPanel;
using HalvornTools::DebugTools::DebugPanelParamEditorLabel;
using Tests::CarBalance;

// Puts one CarBalance on an object named Cars; the page is left to the tests, so that they can add
// more objects or settings first.
class ConfigEditorTest : public Tests::DebugPanelFixture {
protected:
    ConfigEditorTest()
    {
        // The reset precedes AddComponent, so the new balance doesn't meet state from an earlier
        // test; the destructor repeats it for the test that follows.
        BalanceSettingsBase::ResetForTests();
        // CreatePage instantiates "ConfigDebugView" by name, so the templates have to be
        // registered by then.
        DebugPanel::RegisterTemplates();
        car = Engine::GameObject::Create("Cars")->AddComponent<CarBalance>();
    }
    ~ConfigEditorTest() override { BalanceSettingsBase::ResetForTests(); }

    ConfigDebugView& CreatePage()
    {
        auto* canvas = Engine::UI::DefaultControls::CreateCanvas("Canvas", Engine::Vector2(1000, 800));
        Engine::GameObject* root = Engine::Templates::Instantiate("ConfigDebugView", canvas->transform());
        return *root->GetComponent<ConfigDebugView>();
    }

    // Each row under the editor as "name|left margin".
    static std::vector<std::string> Rows(const ConfigEditorFromComponent& editor)
    {
        std::vector<std::string> rows;
        // Walks the direct children in sibling order, which is the order on the page. Nested
        // groups therefore have to be laid out flat under this one parent, and their depth shows
        // in the title's margin alone.
        Engine::Transform* parent = editor.parent.Get();
        for (int i = 0; i < parent->childCount(); ++i) {
            Engine::GameObject* child = parent->GetChild(i)->gameObject();
            Engine::UI::Text* title = nullptr;
            // Labels hold their title in a field, while editor rows are recognised by their
            // interface and keep it in a child named "Title". A child that is neither leaves title
            // null and adds no entry.
            if (auto* label = child->GetComponent<DebugPanelParamEditorLabel>()) title = label->title.Get();
            else if (child->GetComponent<HalvornTools::DebugTools::IDebugPanelParamEditor>())
                title = child->transform()->Find("Title")->gameObject()->GetComponent<Engine::UI::Text>();
            if (title) rows.push_back(title->text + "|" + std::to_string(static_cast<int>(title->margin.x)));
        }
        return rows;
    }

    // Returns the first row that has both the type TRow and the given title, or null. Titles
    // repeat: "delay" names three rows, and the search stops at the one of waves[0]. A row with
    // the right title but another editor type isn't found, since the dynamic_cast yields null for
    // it.
    template <class TRow>
    TRow* Row(const ConfigEditorFromComponent& editor, const std::string& name)
    {
        for (const auto& row : editor.editors)
            if (auto* typed = dynamic_cast<TRow*>(row.Get()); typed && typed->title->text == name) return typed;
        return nullptr;
    }

    // Points at the component on the Cars object without owning it; a test that restarts the
    // runtime must assign it again.
    CarBalance* car = nullptr;
};

TEST_F(ConfigEditorTest, RowsFollowTheMembersWithIndentedGroups)
{
    ConfigDebugView& page = CreatePage();
    ASSERT_EQ(page.configEditors.size(), 1u);
    EXPECT_EQ(page.tabsView->tabs[0]->name(), "Cars");

    // The left margin grows by 30 with each level: "waves(2)" stands at 5, its element "0" at 35
    // and that element's count at 65. Elements of the int list carry the list's name, as in
    // "steps[0]", while records in a list are titled by index. Neither seed nor scratch may
    // appear.
    EXPECT_EQ(Rows(*page.configEditors[0]), (std::vector<std::string>{
                                                "speed|5", "grip|5", "lives|5", "boost|5", "mode = Wild|5",
                                                "steps(2)|5", "steps[0]|35", "steps[1]|35",
                                                "waves(2)|5", "0|35", "count|65", "delay|65", "1|35", "count|65", "delay|65",
                                                "firstWave|5", "count|35", "delay|35",
                                            }));
}

TEST_F(ConfigEditorTest, SubTabsFollowObjectNamesEachWithItsOwnRows)
{
    // Arena is created after Cars and still has to take tab 0, which tells sorting by name from
    // creation order.
    CarBalance* arena = Engine::GameObject::Create("Arena")->AddComponent<CarBalance>();
    ConfigDebugView& page = CreatePage();
    ASSERT_EQ(page.configEditors.size(), 2u);
    EXPECT_EQ(page.tabsView->tabs[0]->name(), "Arena");
    EXPECT_EQ(page.tabsView->tabs[1]->name(), "Cars");
    EXPECT_EQ(page.tabsView->tabButtons[0]->gameObject()->name(), "ArenaTabButton");
    // Editors and tabs share their index: editor 0 must edit the object named on tab 0.
    EXPECT_EQ(page.configEditors[0]->config.Get(), arena);
    EXPECT_NE(page.configEditors[0]->parent.Get(), page.configEditors[1]->parent.Get());
    EXPECT_EQ(Rows(*page.configEditors[0]).size(), 18u);
    EXPECT_EQ(Rows(*page.configEditors[1]).size(), 18u);

    // Both objects have the same type and start with 3 lives. Setting 8 on Arena's row must leave
    // Cars at 3, so a row is bound to its object and not to the class.
    Row<HalvornTools::DebugTools::DebugPanelIntEditor>(*page.configEditors[0], "lives")->input->onEndEdit.Invoke("8");
    EXPECT_EQ(arena->lives, 8);
    EXPECT_EQ(car->lives, 3);
}

TEST_F(ConfigEditorTest, EditsWriteStraightIntoTheLiveObject)
{
    ConfigDebugView& page = CreatePage();
    ConfigEditorFromComponent& editor = *page.configEditors[0];

    auto* speed = Row<HalvornTools::DebugTools::DebugPanelFloatEditor>(editor, "speed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->input->text(), "5");
    // A decimal comma is accepted: "1,5" stores 1.5, and the box is then rewritten with a point.
    speed->input->onEndEdit.Invoke("1,5");
    EXPECT_EQ(car->speed, 1.5f);
    EXPECT_EQ(speed->input->text(), "1.5");

    auto* lives = Row<HalvornTools::DebugTools::DebugPanelIntEditor>(editor, "lives");
    // Empty text is no number. The field keeps 3, the box stays empty instead of jumping back to
    // the old value, and a single error naming the field is logged.
    lives->input->SetText("");
    lives->input->onEndEdit.Invoke("");
    EXPECT_EQ(car->lives, 3);
    EXPECT_EQ(lives->input->text(), "");
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "lives"), 1);

    // Spaces around the number are ignored, and the write goes to one element of the list.
    Row<HalvornTools::DebugTools::DebugPanelIntEditor>(editor, "steps[1]")->input->onEndEdit.Invoke(" -4 ");
    EXPECT_EQ(car->steps[1], -4);
    Row<HalvornTools::DebugTools::DebugPanelFloatEditor>(editor, "delay")->input->onEndEdit.Invoke("3");
    EXPECT_EQ(car->waves[0].delay, 3);

    Row<HalvornTools::DebugTools::DebugPanelBoolEditor>(editor, "boost")->toggle->SetIsOn(false);
    EXPECT_FALSE(car->boost);
}

TEST_F(ConfigEditorTest, ImportedValuesShowAtOnceAndReplacedListsAreNotTouchedStale)
{
    ConfigDebugView& page = CreatePage();
    ConfigEditorFromComponent& editor = *page.configEditors[0];
    // The text names the class, then gives a JSON object with just two of its fields. The page is
    // already open, so the grip row has to pick up 0.75 without being built again.
    ASSERT_TRUE(ConfigExportImport::Import("CarBalance:\n{\"grip\":0.75,\"steps\":[1]}\n\n"));
    EXPECT_EQ(Row<HalvornTools::DebugTools::DebugPanelDoubleEditor>(editor, "grip")->input->text(), "0.75");

    // The list shrank: its second row no longer reaches an element.
    auto* gone = Row<HalvornTools::DebugTools::DebugPanelIntEditor>(editor, "steps[1]");
    // Index 1 now lies past the end of a one-element vector. The edit must be dropped: writing
    // would go out of bounds, and growing the list would undo the import.
    gone->input->onEndEdit.Invoke("9");
    EXPECT_EQ(car->steps, std::vector<int>{1});
}

TEST_F(ConfigEditorTest, ConfigTabOfThePanelEditsTheBalance)
{
    // Chosen before the panel is created, so the panel is built with this page as its one item.
    settings().itemViews = {"ConfigDebugView"};
    DebugPanel& panel = CreatePanel();
    panel.SetShown(true);
    ASSERT_EQ(panel.shownTabs.size(), 1u);
    EXPECT_EQ(panel.shownTabs[0]->gameObject()->name(), "Config");
    ASSERT_EQ(panel.shownTabs[0]->items->size(), 1u);
    // The page reached through instance() must be the very one shown in the tab, because the edits
    // below go through instance().
    EXPECT_EQ(ConfigDebugView::instance().Get(), (*panel.shownTabs[0]->items)[0].Get());

    ConfigEditorFromComponent& editor = *ConfigDebugView::instance()->configEditors.at(0);
    EXPECT_EQ(Rows(editor).size(), 18u);
    Row<HalvornTools::DebugTools::DebugPanelFloatEditor>(editor, "speed")->input->onEndEdit.Invoke("2,25");
    EXPECT_EQ(car->speed, 2.25f);
    // Covers building the page as well as the edit with the decimal comma.
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

// The Config page of a real panel with the clipboard of SDL's window-less video driver.
class ConfigPageButtonsTest : public ConfigEditorTest {
protected:
    ConfigPageButtonsTest()
    {
        // SDL picks its video driver when the subsystem starts, so the variable has to be set
        // before SDL_InitSubSystem.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        settings().itemViews = {"ConfigDebugView"};
        // Removes a save file left by an earlier run, so that saveExists() in the test speaks for
        // its own press of Save.
        ConfigExportImport::ClearSave();
    }
    ~ConfigPageButtonsTest() override
    {
        // SDL counts the starts of a subsystem, so the quit is paired with a start that succeeded.
        if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Opens a new panel on its Config tab; the page's button row.
    ConfigExportImport& OpenConfigPage()
    {
        CreatePanel().SetShown(true);
        Frame();
        ConfigExportImport* buttons = ConfigDebugView::instance()->gameObject()->GetComponentInChildren<ConfigExportImport>();
        EXPECT_NE(buttons, nullptr);
        return *buttons;
    }

    // A tap in the middle of the button, as a tester presses it.
    void Press(const Engine::Ref<Engine::UI::Button>& button)
    {
        // A failed ASSERT here returns from this helper alone; the calling test goes on with its
        // next line.
        ASSERT_TRUE(button);
        const auto corners = Engine::UI::RectTransform::Of(button.Get())->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, bottom left and top right, so their mean is the
        // centre: (100, 20) and (180, 60) give (140, 40). Tap takes its y from the bottom too.
        const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        Tap(middle.x, middle.y);
        Frame(); // the release arrives a frame after the press
    }

    // Looks the row up through the current page on each call, so it also works after the restart
    // has replaced the page. The row must exist, as the result is dereferenced.
    HalvornTools::DebugTools::DebugPanelIntEditor& LivesRow()
    {
        return *Row<HalvornTools::DebugTools::DebugPanelIntEditor>(*ConfigDebugView::instance()->configEditors.at(0),
                                                                   "lives");
    }

    bool videoStarted_ = false;
};

TEST_F(ConfigPageButtonsTest, ButtonsKeepTheLiveBalanceInTheSaveFileAndOnTheClipboard)
{
    ASSERT_TRUE(videoStarted_) << SDL_GetError();
    ConfigExportImport& buttons = OpenConfigPage();
    const std::vector<std::pair<Engine::Ref<Engine::UI::Button>, std::string>> captions = {
        {buttons.saveButton, "Save"}, {buttons.loadButton, "Load"}, {buttons.copyButton, "Copy"},
        {buttons.pasteButton, "Paste"}, {buttons.clearSaveButton, "Clear save"}};
    for (const auto& [button, caption] : captions) {
        ASSERT_TRUE(button) << caption;
        EXPECT_EQ(button->GetComponentInChildren<Engine::UI::Text>()->text, caption);
    }

    // Goes through the row rather than the field, so the saved file has to contain a value entered
    // on the page.
    LivesRow().input->onEndEdit.Invoke("8");
    ASSERT_EQ(car->lives, 8);
    Press(buttons.saveButton);
    ASSERT_TRUE(ConfigExportImport::saveExists());
    // Export() is called now and compared with what the press wrote, so the balance must not
    // change between the two.
    EXPECT_EQ(Engine::Files::ReadAllText(ConfigExportImport::path()), ConfigExportImport::Export());

    // The next run: the saved tuning is applied when the balance settings are created.
    RestartRuntime();
    BalanceSettingsBase::ResetForTests();
    // The old pointer is replaced after the restart. A fresh CarBalance would have 3 lives; 8
    // shows that the file was applied during creation, without pressing Load.
    car = Engine::GameObject::Create("Cars")->AddComponent<CarBalance>();
    EXPECT_EQ(car->lives, 8);

    // From here on the buttons of the new page are used; the earlier reference belongs to the page
    // from before the restart.
    ConfigExportImport& again = OpenConfigPage();
    // Changes memory but not the file, so Load has something to bring back: 1 must become 8 again,
    // in the object and in its row.
    car->lives = 1;
    Press(again.loadButton);
    EXPECT_EQ(car->lives, 8);
    EXPECT_EQ(LivesRow().input->text(), "8");

    // The file still says 8 while the clipboard gets 5. After the change to 2, a result of 5 can
    // therefore come from the clipboard but not from the file.
    car->lives = 5;
    Press(again.copyButton);
    EXPECT_EQ(Engine::Clipboard::GetText(), ConfigExportImport::Export());
    car->lives = 2;
    Press(again.pasteButton);
    EXPECT_EQ(car->lives, 5);
    EXPECT_EQ(LivesRow().input->text(), "5");

    Press(again.clearSaveButton);
    EXPECT_FALSE(ConfigExportImport::saveExists());
    // Had the file survived, this press would bring back 8; lives staying at 5 and no logged error
    // show that a missing save is treated as normal.
    Press(again.loadButton); // no file: nothing to apply
    EXPECT_EQ(car->lives, 5);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

} // namespace
