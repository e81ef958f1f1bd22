/*
 * Opens the what's-new window in a drawn scene, samples pixels of the rendered frame, and closes
 * it through its button, after a plain check of the default settings and prefab values. The
 * fixture supplies a canvas and the object that carries the window registry, and the test puts a
 * window on it from the prefab's template. State is asserted twice, on the window itself and on
 * the static registry, so that opening and closing must keep the two in step.
 */
#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/NewVersionWindow.h"

#include "HalvornTools/ECSGame/ECS_SAVE_MIGRATION/MigrationSettings.h"
#include "HalvornTools/interface/Windows.h"
#include "platform/engine/Template.h"
#include "platform/engine/sdl/PngWriter.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace Engine;
using namespace HalvornTools::ECSGame::DataMigration;
namespace HUI = HalvornTools::UI;

namespace {

class NewVersionWindowTest : public Tests::UIFixture {
protected:
    NewVersionWindowTest() : UIFixture(1080, 1920)
    {
        // The reference resolution equals the fixture's screen size, so the pixel positions
        // sampled below can be written directly in the card's own units.
        canvas->referenceResolution = Vector2(1080, 1920);
        UI::DefaultControls::CreateUIObject("Windows", root())->AddComponent<HUI::Windows>();
    }
};

} // namespace

TEST(MigrationSettings, DefaultsHoldWithoutAResource)
{
    const MigrationSettings& settings = MigrationSettings::instance();
    EXPECT_TRUE(settings.metaDatas.empty());
    EXPECT_EQ(settings.debugShowMigrationFrom, -1);
    const MigrationSettings::VersionMetaData entry;
    EXPECT_EQ(entry.version, -1);
    EXPECT_TRUE(entry.metaData.empty() && entry.whatsNew.empty() && entry.testSave.empty() && entry.dontForget.empty());
    EXPECT_FALSE(entry.noWhatsNewOk || entry.noTestSaveOk);

    const WhatsNewPrefab prefab;
    EXPECT_EQ(prefab.title(), "What's new window");
    EXPECT_EQ(prefab.defaultPath(), "Assets/HalvornTools/ECSGame/ECS_SAVE_MIGRATION/NewVersionWindow.prefab");
    // The drawing test passes this template straight to Show, so it has to exist without an asset
    // being set up first.
    EXPECT_NE(prefab.windowTemplateOrNone(), nullptr);
}

TEST_F(NewVersionWindowTest, ShowsWhatIsNewAndClosesWithItsButton)
{
    OpenWindow();
    const Color background(0.1f, 0.3f, 0.2f, 1.0f);
    const WhatsNewPrefab prefab;
    NewVersionWindow* window = HUI::Window::Show<NewVersionWindow>(prefab.windowTemplateOrNone());
    ASSERT_NE(window, nullptr);
    window->title->text = "Version 1.2";
    window->whatsNew->text = "Timed matches\nA garage of 24 colours";
    EXPECT_TRUE(window->shown());
    EXPECT_TRUE(HUI::Windows::anyShown());

    const Engine::Image frame = DrawFrame(background);
    const auto path = temp / "new_version_window.png";
    ASSERT_TRUE(PngWriter::Write(frame, path.string()));
    // When the variable names a folder, the picture is copied there, replacing an earlier one. The
    // folder must exist, because this form of copy_file throws on failure.
    if (const char* keep = std::getenv("ROADIX_KEEP_PICTURES"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / "new_version_window.png",
                                   std::filesystem::copy_options::overwrite_existing);

    // The 760 x 900 card is centred; its heading band is orange, its body light, with dark text.
    auto at = [&](int x, int y) { return Pixel(frame, x, y); };
    // The card covers x 160 to 920 and y 510 to 1410. This point, (240, 1390), is 80 inside the
    // left edge and 20 inside the edge that carries the band, so y grows towards the heading.
    const auto band = at(540 - 300, 960 + 450 - 20);
    EXPECT_GT(band[0], 200);
    EXPECT_LT(band[2], 80);
    const auto body = at(540 + 300, 960);
    EXPECT_GT(body[0], 200);
    EXPECT_GT(body[2], 200);
    // Outside the card the backdrop dims the background.
    EXPECT_LT(at(60, 60)[1], static_cast<int>(0.3f * 255));
    // Glyph edges are blended, so the text is checked by counting dark and white pixels against a
    // low minimum instead of comparing exact shapes.
    int ink = 0, white = 0;
    for (int y = 960 - 450; y < 960 + 450; ++y)
        for (int x = 540 - 380; x < 540 + 380; ++x) {
            const auto p = at(x, y);
            ink += p[0] < 100 && p[1] < 100 && p[2] < 100;
            // White counts only above y 1290, within the band, because the light body could
            // otherwise pass for the title.
            white += y > 960 + 330 && p[0] > 240 && p[1] > 240 && p[2] > 240;
        }
    EXPECT_GT(ink, 300) << "the what's-new text";
    EXPECT_GT(white, 200) << "the title on the band";

    // The close button hides the window.
    auto* close = window->transform()->Find("Window/CloseButton");
    ASSERT_NE(close, nullptr);
    // Invoking onClick directly tests what the button is wired to, without depending on pointer
    // input or hit testing.
    close->gameObject()->GetComponent<UI::Button>()->onClick.Invoke();
    EXPECT_FALSE(window->shown());
    EXPECT_FALSE(HUI::Windows::anyShown());
}
