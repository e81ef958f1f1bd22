/*
 * Chooses sprite frames from time or progress and writes them to images, renderers or picture and
 * shadow pairs. The start-time forms wrap the clock into a loop, the process forms map progress
 * onto the list or ask a storyboard, and the icon forms run through appear, loop and disappear
 * phases. CreateAnimProcess makes the processes whose progress the process forms read. Index
 * helpers may return values outside the list, so a bounds check stands between them and the sprite
 * access.
 */
#include "HalvornTools/interface/Effects/Sprites.h"

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace HalvornTools {

using Engine::Mathf;

// Start and change times passed to the other methods must be readings of this same clock, as they
// are subtracted from it.
float Sprites::Clock() { return Engine::Time::time(); }

bool Sprites::CheckIndex(int index, int count)
{
    if (index >= 0 && index < count) return true;
    Engine::Debug::LogError(Engine::Format("sprite index {0} is outside the {1} sprites; nothing shown", index, count));
    return false;
}

// Progress 0 is the first sprite and 1 the last: with 5 sprites, 0.5 gives round(4 * 0.5) = 2.
// Reverse mirrors the index afterwards, so progress 1 gives 0.
int Sprites::AnimInd(float progress, int spritesCount, bool reverse)
{
    return AnimInd(Mathf::RoundToInt(static_cast<float>(spritesCount - 1) * progress), spritesCount, reverse);
}

// Reverse turns index 1 of 5 into 5 - 1 - 1 = 3. An index outside the list is logged but returned
// unchanged, so callers must check it before use.
int Sprites::AnimInd(int ind, int spritesCount, bool reverse)
{
    // Mirrored in 64 bits: a clamped extreme index must not overflow.
    const long long wide = reverse ? static_cast<long long>(spritesCount) - ind - 1 : ind;
    const int r = static_cast<int>(std::clamp<long long>(wide, INT_MIN, INT_MAX));
    if (r < 0 || r > spritesCount - 1)
        Engine::Debug::Log(Engine::Format("hi, AnimInd is bad, ind = {0}, spritesCount = {1}", r, spritesCount));
    return r;
}

// Both end frames are included: frames 10 to 14 are 5 sprites, and progress 0.5 gives 10 + 2 = 12.
int Sprites::AnimInd(float progress, int startFrame, int endFrame, bool reverse)
{
    return startFrame + AnimInd(progress, endFrame - startFrame + 1, reverse);
}

namespace {

// Frame of the clock since startTime, wrapped by count; -1 when there is none.
int FrameByStartTime(float clock, float startTime, float speed, int count)
{
    if (count <= 0) {
        Engine::Debug::LogError("an animation by start time has no sprites; nothing shown");
        return -1;
    }
    const int i = Mathf::RoundToInt((clock - startTime) * Sprites::FPS * speed);
    // At 30 frames per second and speed 1, 0.5 seconds is frame 15, which in a list of 12 wraps to
    // 3. The remainder keeps the sign, so a start time still ahead can give a negative index.
    return i % count;
}

} // namespace

void Sprites::ShowAnimProcess(ImgAndShadow& pic, float startTime, const PairList& sprites, float speed)
{
    const int count = static_cast<int>(sprites.size());
    const int i = FrameByStartTime(Clock(), startTime, speed, count);
    // The count is tested first because an empty list has already been logged; CheckIndex would
    // log it again.
    if (count <= 0 || !CheckIndex(i, count)) return;
    pic.Show(sprites[static_cast<std::size_t>(i)], false);
}

void Sprites::ShowAnimProcess(float startTime, Engine::UI::Image* pic, const SpriteList& sprites)
{
    if (!pic) return;
    const int count = static_cast<int>(sprites.size());
    const int i = FrameByStartTime(Clock(), startTime, 1.0f, count);
    if (count <= 0 || !CheckIndex(i, count)) return;
    pic->sprite = sprites[static_cast<std::size_t>(i)];
}

void Sprites::ShowAnimProcess(float startTime, Engine::UI::SpriteRenderer* pic, const SpriteList& sprites)
{
    if (!pic) return;
    const int count = static_cast<int>(sprites.size());
    const int i = FrameByStartTime(Clock(), startTime, 1.0f, count);
    // This form leaves the sprite as it is for an index outside the list.
    if (i >= 0 && i < count) pic->SetSprite(sprites[static_cast<std::size_t>(i)]);
}

void Sprites::ShowAnimProcess(ECSGame::DurableProcess process, ImgAndShadow& pic, const PairList& sprites,
                              bool reverse)
{
    const int count = static_cast<int>(sprites.size());
    // An empty list is passed over silently here, before AnimInd could log an index for it.
    if (count == 0) return;
    const int i = AnimInd(process.progress(), count, reverse);
    if (!CheckIndex(i, count)) return;
    pic.Show(sprites[static_cast<std::size_t>(i)], false);
}

void Sprites::ShowAnimProcess(ECSGame::DurableProcess process, Engine::UI::Image* pic, const SpriteList& sprites,
                              bool reverse)
{
    const int count = static_cast<int>(sprites.size());
    if (count == 0 || !pic) return;
    const int i = AnimInd(process.progress(), count, reverse);
    if (!CheckIndex(i, count)) return;
    pic->sprite = sprites[static_cast<std::size_t>(i)];
}

void Sprites::ShowAnimProcess(ECSGame::DurableProcess process, Engine::UI::SpriteRenderer* pic,
                              const SpriteList& sprites, bool reverse)
{
    const int count = static_cast<int>(sprites.size());
    if (count == 0 || !pic) return;
    const int i = AnimInd(process.progress(), count, reverse);
    if (!CheckIndex(i, count)) return;
    pic->SetSprite(sprites[static_cast<std::size_t>(i)]);
}

// The storyboard decides the frame instead of an even spread over the list. Its index is returned
// even when it lies outside the sprites and nothing was shown.
int Sprites::ShowAnimProcess(ECSGame::DurableProcess process, ImgAndShadow& pic, const PairList& sprites,
                             ECSGame::AnimationStoryboard& storyboard, bool reverse)
{
    const int i = storyboard.GetFrame(process.progress(), reverse);
    if (CheckIndex(i, static_cast<int>(sprites.size()))) pic.Show(sprites[static_cast<std::size_t>(i)], false);
    return i;
}

int Sprites::ShowAnimProcess(ECSGame::DurableProcess process, Engine::UI::Image* pic, const SpriteList& sprites,
                             ECSGame::AnimationStoryboard& storyboard, bool reverse)
{
    const int i = storyboard.GetFrame(process.progress(), reverse);
    if (pic && CheckIndex(i, static_cast<int>(sprites.size()))) pic->sprite = sprites[static_cast<std::size_t>(i)];
    return i;
}

namespace {

// Starts at the beginning, unpaused, with offline ticking off.
ECSGame::DurableProcess NewProcess(float duration, float speed)
{
    ECSGame::DurableProcess process;
    process.elapsed = 0;
    process.duration = duration;
    process.paused = false;
    process.ticksOffline = false;
    process.SetSpeed(speed);
    return process;
}

// count / FPS / speed; a speed of 0 would last for ever, so it counts as 1 in the length.
float FramesDuration(int frames, float speed)
{
    // Guards the division below. 60 frames at speed 2 give 60 / 30 / 2 = 1 second.
    if (speed == 0.0f) {
        Engine::Debug::LogError("an animation process of speed 0 never ends; its length is taken at speed 1");
        speed = 1.0f;
    }
    return static_cast<float>(frames) / Sprites::FPS / speed;
}

} // namespace

ECSGame::DurableProcess Sprites::CreateAnimProcess(const PairList& animSprites)
{
    return NewProcess(static_cast<float>(animSprites.size()) / FPS, 1.0f);
}

ECSGame::DurableProcess Sprites::CreateAnimProcess(const PairList& animSprites, float speed)
{
    return NewProcess(static_cast<float>(animSprites.size()) / FPS, speed);
}

ECSGame::DurableProcess Sprites::CreateAnimProcess(int spritesCount, float speed)
{
    return NewProcess(FramesDuration(spritesCount, speed), speed);
}

ECSGame::DurableProcess Sprites::CreateAnimProcess(ECSGame::AnimationStoryboard& storyBoard, float speed)
{
    return NewProcess(FramesDuration(storyBoard.framesCount(), speed), speed);
}

// The wait comes first in a round and holds frame 0, then the frames run. With 10 frames and a 1
// second wait a round is 40 long: 75 frames after appearing, 75 % 40 = 35, which gives frame 5.
// The count passed in must not be negative.
int Sprites::LoopFrame(int framesSinceAppear, int loopFramesCount, float loopWaitingDuration)
{
    const int w = Mathf::RoundToInt(loopWaitingDuration * FPS);
    const int length = loopFramesCount + w;
    // A zero length would make the remainder below divide by zero.
    if (length <= 0) {
        Engine::Debug::LogError(
            Engine::Format("an animated icon's loop has no length ({0} frames, {1} waiting); nothing shown",
                           loopFramesCount, w));
        return -1;
    }
    const int k = framesSinceAppear % length;
    return k < w ? 0 : k - w;
}

int Sprites::GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearStartFrame,
                                     int appearFramesCount, int loopStartFrame, int loopFramesCount,
                                     float loopWaitingDuration, int disappearStartFrame, int disappearFramesCount)
{
    const auto a = Mathf::ToIntSaturated((Clock() - lastShownChangeTime) * FPS);
    // A change time later than the clock shows nothing yet. It also keeps negative counts away
    // from LoopFrame.
    if (a < 0) return -1;
    // Hiding starts at the first disappear frame, whatever frame was showing; -1 means nothing is
    // to be shown.
    if (!shown) return a < disappearFramesCount ? disappearStartFrame + a : -1;
    if (a < appearFramesCount) return appearStartFrame + a;
    const int k = LoopFrame(a - appearFramesCount, loopFramesCount, loopWaitingDuration);
    return k < 0 ? -1 : loopStartFrame + k;
}

// For one list holding the phases in the order appear, loop, disappear. Counts of 10, 20 and 5
// place them at 0 to 9, 10 to 29 and 30 to 34.
int Sprites::GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearFramesCount,
                                     int loopFramesCount, float loopWaitingDuration, int disappearFramesCount)
{
    return GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, 0, appearFramesCount, appearFramesCount,
                                   loopFramesCount, loopWaitingDuration, appearFramesCount + loopFramesCount,
                                   disappearFramesCount);
}

void Sprites::ShowAnimatedIco(Engine::UI::Image* pic, const SpriteList& sprites, bool shown,
                              float lastShownChangeTime, int appearFramesCount, int loopFramesCount,
                              float loopWaitingDuration, int disappearFramesCount)
{
    if (!pic) return;
    const int i = GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, appearFramesCount, loopFramesCount,
                                          loopWaitingDuration, disappearFramesCount);
    // -1 is the normal hidden state, so it switches the object off and is kept from CheckIndex,
    // which would log it as an error.
    pic->gameObject()->SetActive(i != -1);
    if (i != -1 && CheckIndex(i, static_cast<int>(sprites.size()))) pic->sprite = sprites[static_cast<std::size_t>(i)];
}

void Sprites::ShowAnimatedIco(Engine::UI::Image* pic, Engine::GameObject* parent, bool shown, bool& prevShown,
                              float& lastShownChangeTime, float loopWaitingDuration, const SpriteList& appearPics,
                              const SpriteList& loopPics, const SpriteList& disappearPics)
{
    const float clock = Clock();
    // The caller keeps prevShown and lastShownChangeTime between calls. On a change both are
    // updated here, and since the same clock reading is used below, the new phase starts at frame
    // 0.
    if (shown != prevShown) {
        lastShownChangeTime = clock;
        prevShown = shown;
    }
    const auto a = Mathf::ToIntSaturated((clock - lastShownChangeTime) * FPS);
    auto setParentActive = [parent](bool active) {
        if (parent) parent->SetActive(active);
    };
    if (a < 0) {
        setParentActive(false);
        return;
    }
    const SpriteList* list = nullptr;
    int index = -1;
    if (shown) {
        setParentActive(true);
        const int appearCount = static_cast<int>(appearPics.size());
        if (a < appearCount) {
            list = &appearPics;
            index = a;
        } else {
            list = &loopPics;
            index = LoopFrame(a - appearCount, static_cast<int>(loopPics.size()), loopWaitingDuration);
            // LoopFrame has already logged a loop without length; the parent stays active and the
            // picture keeps its last sprite.
            if (index < 0) return;
        }
    } else {
        // With no disappear sprites this holds at frame 0 already, so the parent goes off at once.
        if (a >= static_cast<int>(disappearPics.size())) {
            setParentActive(false);
            return;
        }
        setParentActive(true);
        list = &disappearPics;
        index = a;
    }
    if (pic && CheckIndex(index, static_cast<int>(list->size()))) pic->sprite = (*list)[static_cast<std::size_t>(index)];
}

} // namespace HalvornTools
