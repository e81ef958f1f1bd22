/*
 * Shared comparison helpers for the math tests: vectors are compared per component within a
 * tolerance, rotations by the angle between them.
 */
#pragma once

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <gtest/gtest.h>

namespace Engine::Testing {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    // EXPECT checks do not stop the test, so each component that is off gets reported, with both
    // whole vectors for context.
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "actual " << actual << ", expected " << expected;
}

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "actual " << actual << ", expected " << expected;
}

// Same rotation (q and -q alike), within degrees.
inline void ExpectSameRotation(Quaternion actual, Quaternion expected, float degrees = 0.01f)
{
    // An upper bound is enough for an angle, and a NaN result fails too because it compares false.
    EXPECT_LE(Quaternion::Angle(actual, expected), degrees) << "actual " << actual << ", expected " << expected;
}

} // namespace Engine::Testing
