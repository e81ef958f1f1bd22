#pragma once

#include <vector>

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame {

// Sprite frames of an animation, authored as runs of frame numbers and expanded into one
// list of frames on first use. Editing items after that has no effect.
class AnimationStoryboard {
public:
    struct Item {
        int startFrame = 0;
        // Inclusive; below startFrame the run counts down.
        int endFrame = 0;
        // Values below 1 count as 1.
        int _repeats = 1;
    };

    std::vector<Item> items;

    // The number of expanded frames.
    int framesCount();
    // The frame at progress: index (framesCount - 1) × progress rounded half to even, mirrored
    // when reverse. An index outside the list throws std::out_of_range.
    int GetFrame(float progress, bool reverse);
    // The expanded frame at index ind (named apart from the progress form, which whole-number
    // progresses would otherwise call). Outside the list throws std::out_of_range.
    int GetFrameAt(int ind);

    // Describes the class and its item record unless they are described already.
    static void RegisterType(Reflect::Registry& registry);

private:
    void InitIfNeeded();

    std::vector<int> frames;
    bool inited = false;
};

} // namespace HalvornTools::ECSGame
