#pragma once

#include "HalvornTools/ECSGame/Shared/AnimationStoryboard.h"
#include "HalvornTools/ECSGame/Shared/DurableProcess.h"
#include "HalvornTools/interface/Effects/ImgAndShadow.h"
#include "HalvornTools/interface/Effects/SpriteAndShadow.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Sprite;
class SpriteRenderer;
}

namespace HalvornTools {

// Flip-book animation at FPS frames per second: the frame for a moment of the clock (the
// engine's scaled time, still while paused) or for a timed process's progress, animated
// icons (appear, waiting loop, disappear) and timed processes as long as a frame sequence.
// An index outside a sprite list is logged as an error and nothing is shown.
class Sprites {
public:
    using SpriteList = std::vector<std::shared_ptr<Engine::UI::Sprite>>;
    using PairList = std::vector<SpriteAndShadow>;

    static constexpr float FPS = 30.0f;

    // (spritesCount - 1) × progress, halves to even, then the index form.
    static int AnimInd(float progress, int spritesCount, bool reverse);
    // Mirrored when reverse; an index outside the list is logged (information level) and
    // still returned.
    static int AnimInd(int ind, int spritesCount, bool reverse);
    static int AnimInd(float progress, int startFrame, int endFrame, bool reverse);

    // By start time: frame (clock - startTime) × FPS × speed, halves to even, wrapped by
    // the list's count.
    static void ShowAnimProcess(ImgAndShadow& pic, float startTime, const PairList& sprites, float speed);
    static void ShowAnimProcess(float startTime, Engine::UI::Image* pic, const SpriteList& sprites);
    static void ShowAnimProcess(float startTime, Engine::UI::SpriteRenderer* pic, const SpriteList& sprites);

    // By a process's progress; nothing for an empty list.
    static void ShowAnimProcess(ECSGame::DurableProcess process, ImgAndShadow& pic, const PairList& sprites,
                                bool reverse);
    static void ShowAnimProcess(ECSGame::DurableProcess process, Engine::UI::Image* pic, const SpriteList& sprites,
                                bool reverse);
    static void ShowAnimProcess(ECSGame::DurableProcess process, Engine::UI::SpriteRenderer* pic,
                                const SpriteList& sprites, bool reverse);
    // The storyboard picks the sprite index, which is returned; a progress outside the
    // storyboard throws its std::out_of_range.
    static int ShowAnimProcess(ECSGame::DurableProcess process, ImgAndShadow& pic, const PairList& sprites,
                               ECSGame::AnimationStoryboard& storyboard, bool reverse);
    static int ShowAnimProcess(ECSGame::DurableProcess process, Engine::UI::Image* pic, const SpriteList& sprites,
                               ECSGame::AnimationStoryboard& storyboard, bool reverse);

    // A fresh process (elapsed 0, not paused, not ticking offline) lasting the frames.
    static ECSGame::DurableProcess CreateAnimProcess(const PairList& animSprites);
    static ECSGame::DurableProcess CreateAnimProcess(const PairList& animSprites, float speed);
    static ECSGame::DurableProcess CreateAnimProcess(int spritesCount, float speed);
    static ECSGame::DurableProcess CreateAnimProcess(ECSGame::AnimationStoryboard& storyBoard, float speed);

    // The frame of an animated icon shown or hidden since lastShownChangeTime, or -1 for
    // hidden: the appear frames once, then the first loop frame held loopWaitingDuration
    // seconds, the loop once, held again and so on; after hiding, the disappear frames once.
    static int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearStartFrame,
                                       int appearFramesCount, int loopStartFrame, int loopFramesCount,
                                       float loopWaitingDuration, int disappearStartFrame, int disappearFramesCount);
    // The three sequences one after another in one list.
    static int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearFramesCount,
                                       int loopFramesCount, float loopWaitingDuration, int disappearFramesCount);
    // The image's object is active exactly while a frame is shown.
    static void ShowAnimatedIco(Engine::UI::Image* pic, const SpriteList& sprites, bool shown,
                                float lastShownChangeTime, int appearFramesCount, int loopFramesCount,
                                float loopWaitingDuration, int disappearFramesCount);
    // The sequences in three lists; the caller keeps prevShown and lastShownChangeTime, and
    // parent is the object switched on and off.
    static void ShowAnimatedIco(Engine::UI::Image* pic, Engine::GameObject* parent, bool shown, bool& prevShown,
                                float& lastShownChangeTime, float loopWaitingDuration, const SpriteList& appearPics,
                                const SpriteList& loopPics, const SpriteList& disappearPics);

private:
    static float Clock();
    // Logs an error for an index outside count.
    static bool CheckIndex(int index, int count);
    // Frames of the waiting loop: -1 (logged) when the loop has no length.
    static int LoopFrame(int framesSinceAppear, int loopFramesCount, float loopWaitingDuration);
};

} // namespace HalvornTools
