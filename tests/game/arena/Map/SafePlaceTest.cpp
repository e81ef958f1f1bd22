#include "game/arena/Map/SafePlace.h"

#include "platform/engine/math/Random.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <deque>

using Engine::Vector3;
using Roadix::SafePlace;

namespace {

// Candidates from a fixed list, then the origin.
struct Scripted {
    std::deque<Vector3> points;
    int drawn = 0;
    Vector3 operator()()
    {
        ++drawn;
        if (points.empty()) return Vector3::zero;
        const Vector3 p = points.front();
        points.pop_front();
        return p;
    }
};

} // namespace

TEST(SafePlaceTest, TheFirstPointInTheInnerSquareAndFarFromPropsIsTaken)
{
    const std::vector<SafePlace::Prop> props = {{Vector3(0, 0, 0), 1.0f}};
    SafePlace::Rules rules;
    // Outside the square (x = 50 is outside, x = -50 is inside; z = 50 is inside), then too
    // near the prop, then fine.
    struct Case {
        Vector3 p;
        bool safe;
    };
    for (const Case c : {Case{{50, 0, 0}, false}, Case{{-50, 0, 0}, true}, Case{{0, 0, 50}, true},
                         Case{{0, 0, 50.01f}, false}, Case{{30, 0, 30}, false}, Case{{40, 0, 40}, true}}) {
        EXPECT_EQ(SafePlace::IsSafe(c.p, props, rules), c.safe) << c.p.x << ", " << c.p.z;
    }
    Scripted draws{{Vector3(60, 0, 0), Vector3(10, 0, 10), Vector3(-40, 0, 45), Vector3(45, 0, 45)}};
    EXPECT_EQ(SafePlace::Find(props, rules, std::ref(draws)), Vector3(-40, 0, 45));
    EXPECT_EQ(draws.drawn, 3);
}

TEST(SafePlaceTest, WhenEveryTryFailsTheClearestTriedPointIsTaken)
{
    const std::vector<SafePlace::Prop> props = {{Vector3(0, 0, 0), 2.0f}, {Vector3(20, 0, 0), 2.0f}};
    SafePlace::Rules rules;
    rules.tries = 4;
    // None is safe (all within 50 of a prop); the clearest is 8 - 2 = 6 from the nearer prop.
    Scripted draws{{Vector3(1, 0, 0), Vector3(10, 0, 8), Vector3(60, 0, 0), Vector3(3, 0, 0)}};
    EXPECT_EQ(SafePlace::Find(props, rules, std::ref(draws)), Vector3(60, 0, 0)); // outside the square, 38 clear
    EXPECT_EQ(draws.drawn, 4);

    // The last point drawn (which the plain rule would return) lies on a prop here.
    Scripted onProps{{Vector3(10, 0, 12), Vector3(0.5f, 0, 0)}};
    rules.tries = 2;
    EXPECT_EQ(SafePlace::Find(props, rules, std::ref(onProps)), Vector3(10, 0, 12));
}

TEST(SafePlaceTest, TheClearestPointKeepsAwayFromTheBorderWallsToo)
{
    const std::vector<SafePlace::Prop> props = {{Vector3(0, 0, 0), 2.0f}};
    SafePlace::Rules rules;
    rules.tries = 2;
    // 95 clear of the prop but 3 from the wall at x = 100, against 26 clear of both.
    Scripted draws{{Vector3(97, 0, 0), Vector3(20, 0, 20)}};
    EXPECT_EQ(SafePlace::Find(props, rules, std::ref(draws)), Vector3(20, 0, 20));
    Scripted nearFarWall{{Vector3(0, 0, -98), Vector3(-15, 0, 15)}};
    EXPECT_EQ(SafePlace::Find(props, rules, std::ref(nearFarWall)), Vector3(-15, 0, 15));
}

TEST(SafePlaceTest, ItDrawsOnUntilTheHeadCannotTouchAProp)
{
    const std::vector<SafePlace::Prop> props = {{Vector3(0, 0, 0), 2.0f}};
    SafePlace::Rules rules;
    rules.tries = 2;
    // Both tries are too close (clearance below 3); the third draw is clear enough.
    Scripted draws{{Vector3(1, 0, 0), Vector3(4, 0, 0), Vector3(5.5f, 0, 0), Vector3(30, 0, 0)}};
    EXPECT_EQ(SafePlace::Find(props, rules, std::ref(draws)), Vector3(5.5f, 0, 0));
    EXPECT_EQ(draws.drawn, 3);

    // A map with no room at all: the clearest point, with an error.
    Tests::LogCapture logs;
    rules.extraTries = 5;
    Scripted none{{Vector3(0.5f, 0, 0), Vector3(1, 0, 0)}};
    EXPECT_EQ(SafePlace::Find(props, rules, std::ref(none)), Vector3(1, 0, 0));
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 1);
}

TEST(SafePlaceTest, NoSeededSpawnAmongEightyPropsLetsTheHeadTouchOne)
{
    Engine::Random random(2024);
    auto randomPos = [&] { return Vector3(random.Range(-85.0f, 85.0f), 0, random.Range(-85.0f, 85.0f)); };
    std::vector<SafePlace::Prop> props;
    for (int i = 0; i < 80; ++i) props.push_back({randomPos(), random.Range(1.0f, 2.5f)});
    SafePlace::Rules rules;
    for (int spawn = 0; spawn < 10000; ++spawn) {
        const Vector3 p = SafePlace::Find(props, rules, randomPos);
        ASSERT_GE(SafePlace::Clearance(p, props), rules.minClearance) << "spawn " << spawn;
    }
}
