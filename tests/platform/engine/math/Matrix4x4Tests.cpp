/*
 * Checks 4x4 matrices for placement, inversion, element access, projection and looking at a point.
 * Expected values come from quaternion and vector arithmetic or from hand-worked numbers, so the
 * matrix code is not tested against itself alone. Points are treated as columns: the rightmost
 * factor applies first and the translation sits in the last column.
 */
#include "platform/engine/math/Matrix4x4.h"

#include "platform/engine/math/MathExpect.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Engine {
namespace {

using Testing::ExpectNear;

struct Placement {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Covers the identity, a plain turn, an uneven scale combined with three angles, and a mirrored x
// axis whose determinant is negative.
const Placement kPlacements[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-5, 0.5f, 10}, {30, 45, 60}, {2, 3, 0.5f}},
    {{0, 1.5f, 0}, {0, 0, 0}, {-1, 1, 1}},
};

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates)
{
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, -2, 3}};
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.position.ToString() + p.euler.ToString() + p.scale.ToString());
        Quaternion rotation = Quaternion::Euler(p.euler);
        Matrix4x4 m = Matrix4x4::TRS(p.position, rotation, p.scale);
        for (Vector3 point : points) {
            // Worked out without a matrix: scale, then rotate, then add the position.
            Vector3 expected = p.position + rotation * Vector3::Scale(p.scale, point);
            ExpectNear(m.MultiplyPoint3x4(point), expected);
            ExpectNear(m.MultiplyPoint(point), expected);
            // A vector has no place, so the position is left out of the expected value.
            ExpectNear(m.MultiplyVector(point), rotation * Vector3::Scale(p.scale, point));
        }
        ExpectNear(m.MultiplyPoint(Vector3::zero), p.position);
    }
}

TEST(Matrix4x4Test, ProductAppliesTheRightFactorFirst)
{
    Matrix4x4 t = Matrix4x4::Translate({10, 0, 0});
    Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Forward is first turned to (1, 0, 0), then moved to (11, 0, 0). With the factors swapped,
    // the moved point (10, 0, 1) is turned, giving (1, 0, -10).
    ExpectNear((t * r).MultiplyPoint(Vector3::forward), {11, 0, 0});
    ExpectNear((r * t).MultiplyPoint(Vector3::forward), {1, 0, -10});
    Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
    EXPECT_EQ(Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::Euler(10, 20, 30)) *
                  Matrix4x4::Scale({2, 2, 2}),
              trs);
    // With w = 1 the product picks up the translation, which makes it agree with transforming a
    // point.
    Vector4 v = trs * Vector4(1, 2, 3, 1);
    ExpectNear(static_cast<Vector3>(v), trs.MultiplyPoint3x4({1, 2, 3}));
}

TEST(Matrix4x4Test, InverseUndoesTheTransform)
{
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.position.ToString() + p.euler.ToString() + p.scale.ToString());
        Matrix4x4 m = Matrix4x4::TRS(p.position, Quaternion::Euler(p.euler), p.scale);
        Matrix4x4 inverse = m.inverse();
        // Both orders are checked, so the result is an inverse from the left and from the right.
        EXPECT_EQ(m * inverse, Matrix4x4::identity);
        EXPECT_EQ(inverse * m, Matrix4x4::identity);
        Vector3 point(3, -1, 2);
        ExpectNear(inverse.MultiplyPoint(m.MultiplyPoint(point)), point);
    }
    // A perspective matrix has a bottom row other than (0, 0, 0, 1), so inverting a placement
    // alone would not be enough here.
    Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
    EXPECT_EQ(projection * projection.inverse(), Matrix4x4::identity);
    // Singular: nothing to invert.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f);
}

TEST(Matrix4x4Test, ElementAccessIsRowThenColumn)
{
    // With no turn and unit scale, 7, 8 and 9 in the last column are the only values that differ
    // from the identity.
    Matrix4x4 m = Matrix4x4::TRS({7, 8, 9}, Quaternion::identity, Vector3::one);
    EXPECT_EQ(m(0, 3), 7.0f);
    EXPECT_EQ(m(2, 3), 9.0f);
    EXPECT_EQ(m.m13, 8.0f);
    // Row 1 of column 3 is at 3 * 4 + 1 = 13.
    EXPECT_EQ(m[13], 8.0f);  // column-major index
    // Element access returns a reference, so the write shows up in the named field m30.
    m(3, 0) = 5.0f;
    EXPECT_EQ(m.m30, 5.0f);
    EXPECT_EQ(m.GetRow(3), Vector4(5, 0, 0, 1));
    EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
    EXPECT_EQ(m.transpose()(3, 0), 7.0f);
    // Row and column are checked separately; neither is folded into a neighbouring element.
    EXPECT_THROW(m(4, 0), std::out_of_range);
    EXPECT_THROW(m(0, -1), std::out_of_range);
    EXPECT_THROW(m[16], std::out_of_range);
    // A default matrix is the identity, not all zeros.
    EXPECT_EQ(Matrix4x4(), Matrix4x4::identity);
}

TEST(Matrix4x4Test, ProjectionsMapTheViewVolumeToClipSpace)
{
    const float nearClip = 0.5f, farClip = 50.0f, fov = 90.0f, aspect = 2.0f;
    Matrix4x4 perspective = Matrix4x4::Perspective(fov, aspect, nearClip, farClip);
    // The view looks along -z, hence the negated distances; near maps to depth -1 and far to 1.
    // MultiplyPoint includes the division by w, without which these would not be clip positions.
    ExpectNear(perspective.MultiplyPoint({0, 0, -nearClip}), {0, 0, -1});
    ExpectNear(perspective.MultiplyPoint({0, 0, -farClip}), {0, 0, 1});
    // At fov 90 the frustum's top edge is at y = distance; its right edge at aspect times that.
    ExpectNear(perspective.MultiplyPoint({0, 10, -10}), {0, 1, perspective.MultiplyPoint({0, 0, -10}).z});
    // At distance 10 with aspect 2 the right edge lies at x = 20.
    EXPECT_NEAR(perspective.MultiplyPoint({20, 0, -10}).x, 1.0f, 1e-5f);

    Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0.1f, 10);
    // Opposite corners of the box map to opposite corners of the clip cube.
    ExpectNear(ortho.MultiplyPoint({-4, -2, -0.1f}), {-1, -1, -1});
    ExpectNear(ortho.MultiplyPoint({4, 2, -10}), {1, 1, 1});
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget)
{
    Vector3 from(0, 10, -10), to(0, 0, 5);
    Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up);
    float distance = Vector3::Distance(from, to);
    ExpectNear(m.MultiplyPoint(Vector3::zero), from);
    // Stepping forward by the full distance reaches the target only if the axis points at it and
    // the matrix adds no scale.
    ExpectNear(m.MultiplyPoint(Vector3::forward * distance), to);
    // Facing the target leaves the roll open; this rules out an upside-down result.
    EXPECT_GT(m.MultiplyVector(Vector3::up).y, 0.0f);
}

} // namespace
} // namespace Engine
