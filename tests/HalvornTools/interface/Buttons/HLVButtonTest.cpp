/*
 * Checks that pressing a button vibrates, sounds, does both or does neither, as set on its
 * HLVButton. Both effects are seen indirectly: vibrations as lines in the captured log, sounds as
 * one-shots on the sound player's source. Some tests click through the canvas and others invoke
 * onClick directly.
 */
#include "HalvornTools/Haptic/HapticSettings.h"
#include "HalvornTools/interface/Audio/SoundManager.h"
#include "HalvornTools/interface/Buttons/HLVButton.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;
using HalvornTools::HapticSettings;
using HalvornTools::Audio::SoundManager;
using HalvornTools::UI::HLVButton;

class HLVButtonTest : public Tests::UIFixture {
protected:
    HLVButtonTest()
    {
        // Lets SDL audio open without a sound device; the final 0 keeps a driver already chosen in
        // the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The settings are shared by the whole process, so they are reset before the log switch is
        // set and again in the destructor, which keeps the switch from reaching other tests.
        HapticSettings::ResetInstance();
        HapticSettings::instance().log = true; // every vibration request leaves a line
        clip = std::make_shared<AudioClip>("Click", 8000, std::vector<float>(800));
    }
    ~HLVButtonTest() override { HapticSettings::ResetInstance(); }

    HLVButton* MakeButton(bool haptic, bool withSound)
    {
        UI::Button* button = UI::DefaultControls::CreateButton("Press", root(), "Go");
        // The object is inactive while the component is added and filled in, so that it first
        // wakes with haptic and sound already set.
        button->gameObject()->SetActive(false);
        auto* hlv = button->gameObject()->AddComponent<HLVButton>();
        hlv->haptic = haptic;
        if (withSound) hlv->sound = clip;
        button->gameObject()->SetActive(true);
        return hlv;
    }
    SoundManager* MakeSoundPlayer() { return GameObject::Create("Sound")->AddComponent<SoundManager>(); }
    int OneShots(const SoundManager* player) const
    {
        const AudioSource* source = player->source.Get();
        return source ? source->oneShotCount() : 0;
    }
    int Vibrations() const { return logs.CountContaining(LogType::Log, "Haptic.Vibrate(Medium)"); }

    std::shared_ptr<AudioClip> clip;
};

} // namespace

TEST_F(HLVButtonTest, APressVibratesAndSoundsAsSet)
{
    struct Case {
        bool haptic, sound;
        int vibrations, oneShots;
    };
    const Case cases[] = {{true, false, 1, 0}, {false, true, 0, 1}, {true, true, 1, 1}, {false, false, 0, 0}};
    SoundManager* player = MakeSoundPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "haptic " << c.haptic << " sound " << c.sound);
        // Vibrations are counted over the whole log, so it is emptied for each case. The sound
        // player lives through all of them, so its one-shots are compared with the count before.
        logs.Clear();
        const int before = OneShots(player);
        HLVButton* hlv = MakeButton(c.haptic, c.sound);
        EXPECT_EQ(hlv->button.Get(), hlv->GetComponent<UI::Button>());
        Click(CentreOf(hlv));
        EXPECT_EQ(Vibrations(), c.vibrations);
        EXPECT_EQ(OneShots(player) - before, c.oneShots);
        // The next button is created in the same place, so this one has to be gone before the next
        // click.
        Object::DestroyImmediate(hlv->gameObject());
    }
}

TEST_F(HLVButtonTest, TheVibrationComesBeforeTheSound)
{
    SoundManager* player = MakeSoundPlayer();
    HLVButton* hlv = MakeButton(true, true);
    // Stays at -1 if no vibration is logged, so a missing vibration cannot pass for one that came
    // first.
    int oneShotsAtVibration = -1;
    // The listener runs while the vibration's line is being logged, so it reads the one-shot count
    // of that very moment.
    const EventToken token = Debug::AddListener([&](const std::string& message, const std::string&, LogType) {
        if (message.find("Haptic.Vibrate") != std::string::npos) oneShotsAtVibration = OneShots(player);
    });
    hlv->button->onClick.Invoke();
    // The listener refers to locals of this test, so it must not outlive them.
    Debug::RemoveListener(token);
    EXPECT_EQ(oneShotsAtVibration, 0);
    EXPECT_EQ(OneShots(player), 1);
}

TEST_F(HLVButtonTest, ASoundWithoutASoundPlayerIsAnErrorAndTheVibrationStillRuns)
{
    // No sound player is made in this test, though the button has a clip to play.
    HLVButton* hlv = MakeButton(true, true);
    hlv->button->onClick.Invoke();
    EXPECT_EQ(Vibrations(), 1);
    EXPECT_EQ(logs.CountContaining(LogType::Error, "no sound player"), 1);
}

TEST_F(HLVButtonTest, WithoutAButtonOnItsObjectItSaysSo)
{
    GameObject* object = UI::DefaultControls::CreateUIObject("Plain", root());
    auto* hlv = object->AddComponent<HLVButton>();
    EXPECT_FALSE(hlv->button);
    EXPECT_EQ(logs.CountContaining(LogType::Error, "has no button"), 1);
}
