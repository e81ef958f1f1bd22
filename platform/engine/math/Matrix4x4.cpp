/*
 * Implements indexing, products, inversion and the transform factories of a column-major 4x4
 * matrix. Row/column and flat access both go through a bounds check into the kElements table, and
 * the row, column, transpose and product code builds on that access. determinant and inverse share
 * one double-precision routine, Invert. The factories start from the identity and overwrite what
 * differs, except Perspective, which starts from zero; LookAt is TRS with a computed rotation.
 */
#include "platform/engine/math/Matrix4x4.h"

#include "platform/engine/math/MathFormat.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// Element pointers in storage order, so indexing needs no pointer arithmetic over fields.
constexpr float Matrix4x4::* kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

// Row and column are checked separately because a bad pair can still form a valid index: (4, 0)
// would map to 4, which is m01. A valid example is (1, 2), giving 9, the slot of m12.
int CheckedIndex(int row, int column)
{
    if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid matrix index");
    return row + column * 4;
}

int CheckedIndex(int index)
{
    if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index");
    return index;
}

} // namespace

// The index selects a pointer to member, which is then applied to this object, so the table's
// order must match row + column * 4.
float& Matrix4x4::operator()(int row, int column) { return this->*kElements[CheckedIndex(row, column)]; }
float Matrix4x4::operator()(int row, int column) const { return this->*kElements[CheckedIndex(row, column)]; }
float& Matrix4x4::operator[](int index) { return this->*kElements[CheckedIndex(index)]; }
float Matrix4x4::operator[](int index) const { return this->*kElements[CheckedIndex(index)]; }

Vector4 Matrix4x4::GetColumn(int index) const
{
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int index) const
{
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int index, Vector4 column)
{
    // A bad index throws on the first pass, before any element has changed. SetRow behaves the
    // same way.
    for (int row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int index, Vector4 row)
{
    for (int column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const
{
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // For an affine matrix w is 1 and the division changes nothing. The caller must avoid points
    // whose w is 0, since the result is then not finite.
    float inverseW = 1.0f / w;
    return {x * inverseW, y * inverseW, z * inverseW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const
{
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// The last column is left out, so translation has no effect on a direction.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const
{
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

namespace {

// Cofactor expansion in double; a[row][column].
struct Inverse64 {
    double det;
    double inv[4][4];
};

Inverse64 Invert(const Matrix4x4& m)
{
    double a[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) a[r][c] = m(r, c);

    double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
    double s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
    double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
    double s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
    double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
    double s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
    double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
    double c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
    double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
    double c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
    double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
    double c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];

    Inverse64 result{};
    result.det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // inv is still all zeros at this point, and det keeps its value for determinant(). Leaving now
    // avoids dividing by zero or by a non-finite number.
    if (result.det == 0.0 || !std::isfinite(result.det)) return result;
    double k = 1.0 / result.det;
    double(&b)[4][4] = result.inv;
    // From here on the adjugate, meaning the transposed cofactors, is scaled by 1 / det.
    b[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * k;
    b[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * k;
    b[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * k;
    b[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * k;
    b[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * k;
    b[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * k;
    b[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * k;
    b[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * k;
    b[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * k;
    b[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * k;
    b[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * k;
    b[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * k;
    b[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * k;
    b[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * k;
    b[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * k;
    b[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * k;
    return result;
}

} // namespace

// Narrowing to float can give 0 for an invertible matrix: a uniform scale of 1e-16 has a
// determinant near 1e-48, below float range. That is why inverse() tests the double instead.
float Matrix4x4::determinant() const { return static_cast<float>(Invert(*this).det); }

Matrix4x4 Matrix4x4::inverse() const
{
    Inverse64 result = Invert(*this);
    // Must remain the same condition as in Invert, which fills inv just when this test fails.
    if (result.det == 0.0 || !std::isfinite(result.det)) return zero;
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m(r, c) = static_cast<float>(result.inv[r][c]);
    return m;
}

Matrix4x4 Matrix4x4::transpose() const
{
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m(r, c) = (*this)(c, r);
    return m;
}

// Expects a unit quaternion and does not normalize it. For a quarter turn about z, q is about (0,
// 0, 0.707, 0.707), so zz and wz are 1, m00 is 0 and m10 is 1: +x lands on +y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q)
{
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 m;
    m.m00 = 1.0f - (yy + zz); m.m10 = xy + wz;          m.m20 = xz - wy;
    m.m01 = xy - wz;          m.m11 = 1.0f - (xx + zz); m.m21 = yz + wx;
    m.m02 = xz + wy;          m.m12 = yz - wx;          m.m22 = 1.0f - (xx + yy);
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 position)
{
    Matrix4x4 m;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale)
{
    Matrix4x4 m;
    m.m00 = scale.x;
    m.m11 = scale.y;
    m.m22 = scale.z;
    return m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale)
{
    Matrix4x4 m = Rotate(rotation);
    // Scaling the rotation's columns equals Rotate * Scale without a full matrix product. Scaling
    // rows instead would apply the scale after the rotation.
    m.m00 *= scale.x; m.m10 *= scale.x; m.m20 *= scale.x;
    m.m01 *= scale.y; m.m11 *= scale.y; m.m21 *= scale.y;
    m.m02 *= scale.z; m.m12 *= scale.z; m.m22 *= scale.z;
    m.m03 = position.x;
    m.m13 = position.y;
    m.m23 = position.z;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar)
{
    // The cotangent of half the vertical angle: a fov of 90 gives 1. aspect must not be 0 and
    // zNear must differ from zFar, as both are divided by.
    float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    float deltaZ = zNear - zFar;
    // Starting from the identity would leave m33 at 1 and spoil w = -z. With planes 1 and 3, m22
    // is -2 and m23 is -3, so z = -1 maps to -1 / 1 = -1 and z = -3 to 3 / 3 = 1.
    Matrix4x4 m = zero;
    m.m00 = cotangent / aspect;
    m.m11 = cotangent;
    m.m22 = (zFar + zNear) / deltaZ;
    m.m23 = 2.0f * zNear * zFar / deltaZ;
    m.m32 = -1.0f;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Matrix4x4 m;
    // Each axis is scaled to a span of 2 and then centred: for left 0 and right 10, m00 is 0.2 and
    // m03 is -1, so x = 10 maps to 1. Opposite bounds must differ.
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up)
{
    // When from equals to, the direction is zero and LookRotation gives the identity, leaving just
    // the translation.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

std::string Matrix4x4::ToString() const
{
    std::string text;
    for (int r = 0; r < 4; ++r) {
        Vector4 row = GetRow(r);
        // One line for each row, with a newline after the last one too.
        text += Detail::FormatComponents({row.x, row.y, row.z, row.w});
        text += "\n";
    }
    return text;
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs)
{
    // The result is built in a separate matrix, so the same matrix can be both operands and the
    // target, as in m = m * m. Applied to a vector, rhs acts first.
    Matrix4x4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m(r, c) = lhs(r, 0) * rhs(0, c) + lhs(r, 1) * rhs(1, c) + lhs(r, 2) * rhs(2, c) + lhs(r, 3) * rhs(3, c);
    return m;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v)
{
    // Keeps the resulting w and does not divide by it, unlike MultiplyPoint.
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Column by column with the vectors' tolerance, as the engine compares matrices.
bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    for (int c = 0; c < 4; ++c)
        if (!(a.GetColumn(c) == b.GetColumn(c))) return false;
    return true;
}

} // namespace Engine
