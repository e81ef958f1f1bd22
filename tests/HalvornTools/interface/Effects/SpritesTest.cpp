/*
 * Checks how sprite animations choose their frame, first through the Sprites helpers and then
 * through the AnimatedEffect component. The helpers turn a progress, a change time or a start time
 * into a frame index, and the image forms then put that sprite on the image. Times convert at 30
 * frames per second. An index with no sprite is expected to be logged and to leave the old picture
 * in place. The effect tests play a whole animation step by step and check what remains when its
 * task ends.
 */
#include "HalvornTools/interface/Effects/AnimatedEffect.h"
#include "HalvornTools/interface/Effects/Sprites.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/ProceduralSprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Sprite.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <climits>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using HalvornTools::ImgAndShadow;
using HalvornTools::SpriteAndShadow;
using HalvornTools::Sprites;
using HalvornTools::ECSGame::AnimationStoryboard;
using HalvornTools::ECSGame::DurableProcess;
using Engine::GameObject;
using Engine::LogType;

namespace {

// Names carry the prefix and the index, such as f0 and f1, so a second list needs its own prefix
// to be told apart. The tests compare sprites by pointer, so the 1x1 picture does not matter.
Sprites::SpriteList MakeSprites(int count, const std::string& prefix = "f")
{
    Sprites::SpriteList list;
    for (int i = 0; i < count; ++i)
        list.push_back(Engine::UI::Sprite::FromImage(prefix + std::to_string(i), Engine::ProceduralSprite::Solid(1, 1)));
    return list;
}

class SpritesTest : public Tests::EngineFixture {
protected:
    SpritesTest() { Step(0.1f, 10); } // a clock well past 0

    // A change time that many frames (and half a frame, clear of rounding) before now.
    static float FramesAgo(int frames) { return Engine::Time::time() - (static_cast<float>(frames) + 0.5f) / 30.0f; }

    Engine::UI::Image* NewImage(const std::string& name = "pic")
    {
        return GameObject::Create(name)->AddComponent<Engine::UI::Image>();
    }
    static int IndexOf(const Sprites::SpriteList& list, const std::shared_ptr<Engine::UI::Sprite>& sprite)
    {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == sprite) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(SpritesTest, AnimIndPicksAndMirrorsTheFrame)
{
    // Progress spans the gaps between frames, so 0.5 of 4 sprites is 0.5 * 3 = 1.5. Mirroring
    // counts back from the last index: 3 - 2 = 1.
    EXPECT_EQ(Sprites::AnimInd(0.5f, 4, false), 2); // 1.5 to the even 2
    EXPECT_EQ(Sprites::AnimInd(0.5f, 4, true), 1);
    EXPECT_EQ(Sprites::AnimInd(1.0f, 4, true), 0);
    EXPECT_EQ(Sprites::AnimInd(0.0f, 4, false), 0);
    // This form takes a first and a last index, both included: halfway from 10 to 13 is 11.5,
    // which goes to 12.
    EXPECT_EQ(Sprites::AnimInd(0.5f, 10, 13, false), 12);
    EXPECT_EQ(logs.Count(LogType::Log), 0);

    // An int first argument selects the overload that takes a ready index instead of a progress.
    // An index beyond the sprites comes back unchanged, with a plain log entry rather than an
    // error.
    EXPECT_EQ(Sprites::AnimInd(5, 4, false), 5);
    EXPECT_EQ(logs.CountContaining(LogType::Log, "hi, AnimInd is bad, ind = 5, spritesCount = 4"), 1);

    // A huge progress is clamped to the int range; mirroring it must not overflow.
    EXPECT_EQ(Sprites::AnimInd(-1e30f, 4, true), INT_MAX);
}

TEST_F(SpritesTest, AnAnimatedIconAppearsThenHoldsAndPlaysItsLoop)
{
    // 3 appear frames, 4 loop frames from 3, 15 waiting frames, 2 disappear frames from 7.
    std::vector<int> expected = {0, 1, 2};
    // The wait of 0.5 s is 15 frames at 30 per second, and during it the first loop frame is held.
    // Each later round is 15 + 4 = 19 frames, so the loop plays at frames 18 to 21 and again from
    // 37. The list ends two frames into that second loop, at frame 38.
    for (int i = 0; i < 15; ++i) expected.push_back(3);
    for (int f : {3, 4, 5, 6}) expected.push_back(f);
    for (int i = 0; i < 15; ++i) expected.push_back(3);
    for (int f : {3, 4}) expected.push_back(f);
    for (std::size_t a = 0; a < expected.size(); ++a)
        EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(true, FramesAgo(static_cast<int>(a)), 3, 4, 0.5f, 2), expected[a])
            << "frame " << a;

    // Hiding starts after the appear and loop frames, at 3 + 4 = 7. It has two frames, 7 and 8,
    // and from the third on the result is -1, which means nothing to show.
    EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(false, FramesAgo(0), 3, 4, 0.5f, 2), 7);
    EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(false, FramesAgo(1), 3, 4, 0.5f, 2), 8);
    EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(false, FramesAgo(2), 3, 4, 0.5f, 2), -1);
    EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(false, FramesAgo(50), 3, 4, 0.5f, 2), -1);
    // A change in the future.
    EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(true, Engine::Time::time() + 1.0f, 3, 4, 0.5f, 2), -1);
    EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(SpritesTest, ALoopWithoutLengthIsLoggedAndShowsNothing)
{
    // Frame 5 is past the 3 appear frames, so the loop is reached. With no loop frames and no wait
    // the round has length 0, and a position within it cannot be computed.
    EXPECT_EQ(Sprites::GetAnimatedIcoSpriteInd(true, FramesAgo(5), 3, 0, 0.0f, 2), -1);
    EXPECT_EQ(logs.CountContaining(LogType::Error, "loop has no length"), 1);

    bool prevShown = false;
    float changed = 0;
    Engine::UI::Image* image = NewImage();
    // The first call notes the change and still has an appear frame to show, so it logs nothing.
    // Half a second later that single frame is over and the empty loop is reached, which brings
    // the total to 2.
    Sprites::ShowAnimatedIco(image, image->gameObject(), true, prevShown, changed, 0.0f, MakeSprites(1), {}, {});
    Step(0.5f);
    Sprites::ShowAnimatedIco(image, image->gameObject(), true, prevShown, changed, 0.0f, MakeSprites(1), {}, {});
    EXPECT_EQ(logs.CountContaining(LogType::Error, "loop has no length"), 2);
}

TEST_F(SpritesTest, ShowAnimatedIcoShowsTheFrameOnlyWhileThereIsOne)
{
    // Nine sprites cover 3 appear, 4 loop and 2 disappear frames exactly.
    const auto sprites = MakeSprites(9);
    Engine::UI::Image* image = NewImage();
    Sprites::ShowAnimatedIco(image, sprites, true, FramesAgo(1), 3, 4, 0.5f, 2);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->sprite, sprites[1]);
    Sprites::ShowAnimatedIco(image, sprites, false, FramesAgo(5), 3, 4, 0.5f, 2);
    EXPECT_FALSE(image->gameObject()->activeSelf());

    // A list shorter than the frames: logged, the sprite stays.
    const auto shortList = MakeSprites(7, "s");
    // Hide frame 1 is index 3 + 4 + 1 = 8, which the 7 sprites do not reach. There is a frame to
    // show, so the object is switched on again, but the picture from the earlier call remains.
    Sprites::ShowAnimatedIco(image, shortList, false, FramesAgo(1), 3, 4, 0.5f, 2);
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->sprite, sprites[1]);
    EXPECT_EQ(logs.CountContaining(LogType::Error, "sprite index 8 is outside the 7 sprites"), 1);
}

TEST_F(SpritesTest, TheListFormTracksShowAndHideAndSwitchesItsParent)
{
    const auto appear = MakeSprites(2, "a"), loop = MakeSprites(2, "l"), disappear = MakeSprites(2, "d");
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    Engine::UI::Image* image = NewImage();
    // The caller keeps these two between calls. The function takes them by reference, compares
    // shown with prevShown, and on a difference stores the new state and the current time. The
    // start value of -100 makes that write visible.
    bool prevShown = false;
    float changed = -100.0f;

    auto show = [&](bool shown) {
        Sprites::ShowAnimatedIco(image, parent, shown, prevShown, changed, 0.0f, appear, loop, disappear);
    };
    show(true);
    EXPECT_TRUE(prevShown);
    EXPECT_EQ(changed, Engine::Time::time());
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_EQ(image->sprite, appear[0]);
    // Moving the change time back stands in for waiting. Two appear frames come first and the wait
    // is 0, so frame 3 is the loop's index 1.
    changed = FramesAgo(3); // the loop's second frame
    show(true);
    EXPECT_EQ(image->sprite, loop[1]);

    // The change of state overwrites the time set above, so hiding starts at its own first frame.
    // The parent stays on until the two disappear frames are over.
    show(false);
    EXPECT_FALSE(prevShown);
    EXPECT_TRUE(parent->activeSelf());
    EXPECT_EQ(image->sprite, disappear[0]);
    changed = FramesAgo(2);
    show(false);
    // The parent is switched off but the image keeps its last sprite.
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_EQ(image->sprite, disappear[0]);
}

TEST_F(SpritesTest, AnimationProcessesLastAsLongAsTheirFrames)
{
    // The pairs hold no pictures; the duration depends on their count alone.
    std::vector<SpriteAndShadow> pairs(60);
    AnimationStoryboard storyboard;
    // An item gives a first frame, a last frame and a repeat count, both ends included: 0 to 29 is
    // 30 frames, played twice makes 60.
    storyboard.items = {{0, 29, 2}};
    struct Case {
        DurableProcess process;
        float duration;
        float speed;
    };
    // Sixty frames last 60 / 30 = 2 s. The plain count and the storyboard divide that by the
    // speed, giving 1 s at speed 2, while the pair form keeps 2 s and just carries the speed. Code
    // that changes one form must not assume that the others follow.
    const Case cases[] = {
        {Sprites::CreateAnimProcess(60, 2.0f), 1.0f, 2.0f},
        {Sprites::CreateAnimProcess(pairs, 2.0f), 2.0f, 2.0f},
        {Sprites::CreateAnimProcess(pairs), 2.0f, 1.0f},
        {Sprites::CreateAnimProcess(storyboard, 2.0f), 1.0f, 2.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.process.duration, c.duration, 1e-6f);
        EXPECT_EQ(c.process.speed(), c.speed);
        EXPECT_EQ(c.process.elapsed, 0.0f);
        EXPECT_FALSE(c.process.paused);
        EXPECT_FALSE(c.process.ticksOffline);
    }
    EXPECT_EQ(logs.Count(LogType::Error), 0);
    // A speed of 0 cannot divide the length. It is logged as an error and the duration is that of
    // speed 1: 30 / 30 = 1 s.
    EXPECT_NEAR(Sprites::CreateAnimProcess(30, 0.0f).duration, 1.0f, 1e-6f);
    EXPECT_EQ(logs.Count(LogType::Error), 1);
}

TEST_F(SpritesTest, ProcessFormsShowTheFrameOfTheProgress)
{
    const auto sprites = MakeSprites(4);
    Engine::UI::Image* image = NewImage();
    DurableProcess process;
    process.duration = 1.0f;
    process.elapsed = 0.5f;
    // Half of the 1 s duration is progress 0.5, which picks index 2 of the 4 sprites, or 1 when
    // mirrored.
    Sprites::ShowAnimProcess(process, image, sprites, false);
    EXPECT_EQ(image->sprite, sprites[2]);
    Sprites::ShowAnimProcess(process, image, sprites, true);
    EXPECT_EQ(image->sprite, sprites[1]);

    // Pairs show the picture and its shadow.
    std::vector<SpriteAndShadow> pairs;
    const auto shadows = MakeSprites(4, "sh");
    for (int i = 0; i < 4; ++i) pairs.push_back({sprites[i], shadows[i]});
    ImgAndShadow pair{NewImage("p"), NewImage("s"), {}, {}};
    Sprites::ShowAnimProcess(process, pair, pairs, false);
    EXPECT_EQ(pair.pic->sprite, sprites[2]);
    EXPECT_EQ(pair.shadow->sprite, shadows[2]);

    // The storyboard picks the frame; one beyond the list is logged and not shown.
    AnimationStoryboard storyboard;
    // A first frame above the last one runs backwards, so these items make five frames. At
    // progress 0.25 the position is 0.25 * 4 = 1, which holds frame 2.
    storyboard.items = {{3, 0, 1}, {6, 6, 1}};
    process.elapsed = 0.25f; // index 1 of 3, 2, 1, 0, 6
    EXPECT_EQ(Sprites::ShowAnimProcess(process, image, sprites, storyboard, false), 2);
    EXPECT_EQ(image->sprite, sprites[2]);
    process.elapsed = 1.0f;
    // The storyboard's frame is returned even when the list has no such sprite, so the result
    // alone does not tell that the picture changed.
    EXPECT_EQ(Sprites::ShowAnimProcess(process, image, sprites, storyboard, false), 6);
    EXPECT_EQ(image->sprite, sprites[2]);
    EXPECT_EQ(logs.CountContaining(LogType::Error, "sprite index 6 is outside the 4 sprites"), 1);
}

TEST_F(SpritesTest, StartTimeFormsWrapTheFramesAndCheckTheIndex)
{
    const auto sprites = MakeSprites(4);
    Engine::UI::Image* image = NewImage();
    const float now = Engine::Time::time();
    Sprites::ShowAnimProcess(now - 6.0f / 30.0f, image, sprites); // frame 6 wraps to 2
    EXPECT_EQ(image->sprite, sprites[2]);
    // A start in the future: logged, the sprite stays.
    Sprites::ShowAnimProcess(now + 1.0f / 30.0f, image, sprites);
    EXPECT_EQ(image->sprite, sprites[2]);
    EXPECT_EQ(logs.CountContaining(LogType::Error, "sprite index -1"), 1);
    // An empty list has no length to wrap by, so it gets its own error instead of an index
    // message.
    Sprites::ShowAnimProcess(now, image, Sprites::SpriteList{});
    EXPECT_EQ(logs.CountContaining(LogType::Error, "no sprites"), 1);
    // A null image must be accepted without a crash. The cast gives the null a type for choosing
    // the overload.
    Sprites::ShowAnimProcess(now, static_cast<Engine::UI::Image*>(nullptr), sprites);
}

class AnimatedEffectTest : public Tests::EngineFixture {
protected:
    HalvornTools::UI::AnimatedEffect* NewEffect(int frames, bool looped)
    {
        GameObject* object = GameObject::Create("effect");
        auto* image = object->AddComponent<Engine::UI::Image>();
        auto* effect = object->AddComponent<HalvornTools::UI::AnimatedEffect>();
        // The component plays on the image it is given here, and both sit on one object, so
        // removing the object ends both.
        effect->pic = image;
        effect->sprites = MakeSprites(frames);
        effect->looped = looped;
        return effect;
    }
};

TEST_F(AnimatedEffectTest, AOneShotEffectShowsItsFramesOnceThenRemovesItself)
{
    auto* effect = NewEffect(10, false);
    // Copied because the effect is destroyed with its object while the list is still needed for
    // comparison. The Ref handles below turn false on destruction, where raw pointers would
    // dangle.
    const auto sprites = effect->sprites;
    Engine::Ref<GameObject> object(effect->gameObject());
    Engine::Ref<Engine::UI::Image> image(effect->pic);
    Engine::Task<> play = effect->Play(30.0f);
    // Play shows the first frame at once, before any step.
    EXPECT_EQ(image->sprite, sprites[0]);

    std::vector<int> shown;
    int frames = 0;
    // The limit of 100 makes an effect that is not removed fail the checks below instead of
    // hanging the test.
    while (object && frames < 100) {
        Step(1.0f / 60.0f);
        ++frames;
        // The image goes away with the object, so it is tested after each step. A sprite missing
        // from the list would be recorded as 10, the list's size.
        if (image) shown.push_back(static_cast<int>(std::find(sprites.begin(), sprites.end(), image->sprite) - sprites.begin()));
    }
    // 1/3 s at 60 frames per second, then one more frame with the last picture.
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 22);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    // Sorted indexes show that the animation did not jump back to an earlier frame.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(AnimatedEffectTest, ALoopedEffectCyclesUntilDestroyed)
{
    auto* effect = NewEffect(4, true);
    Engine::Ref<GameObject> object(effect->gameObject());
    // This overload places the effect before playing it.
    Engine::Task<> play = effect->Play(Engine::Vector3(1, 2, 3), 30.0f);
    EXPECT_EQ(effect->transform()->position(), Engine::Vector3(1, 2, 3));
    std::set<Engine::UI::Sprite*> seen;
    // Sixty steps of one frame each are 15 rounds of the 4 sprites, enough to see each one and to
    // show that the effect outlives its first round.
    for (int i = 0; i < 60; ++i) {
        Step(1.0f / 30.0f);
        seen.insert(effect->pic->sprite.get());
    }
    EXPECT_TRUE(object);
    EXPECT_EQ(seen.size(), 4u);
    Engine::Object::Destroy(object);
    Step();
    Step();
    // Destroying a looped effect ends its task as a success, so code awaiting it carries on
    // normally. The two steps before this leave time for the destruction and the end of the loop.
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(AnimatedEffectTest, PlayInstanceLeavesTheTemplateAndMissingShadowFramesAreLogged)
{
    auto* effect = NewEffect(3, false);
    auto* shadow = GameObject::Create("shadow", effect->transform())->AddComponent<Engine::UI::Image>();
    effect->shadow = shadow;
    // One shadow for three pictures: frames 1 and 2 have no shadow, which must be logged without
    // stopping the animation.
    effect->shadows = MakeSprites(1, "sh");
    GameObject* parent = GameObject::Create("parent");
    Engine::Task<> play = effect->PlayInstance(Engine::Vector3(5, 0, 0), parent->transform());
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0)->position(), Engine::Vector3(5, 0, 0));
    // Three frames take 0.1 s, so ten steps are ample for the copy to finish and remove itself
    // from the parent, while the template stays alive.
    Step(1.0f / 30.0f, 10);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
    EXPECT_TRUE(effect->IsAlive());
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_GE(logs.CountContaining(LogType::Error, "outside the 1 shadows"), 1);
}

} // namespace
