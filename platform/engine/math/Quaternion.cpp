/*
 * Builds, converts and blends rotations. Inputs are widened to double, and most results leave
 * through ToFloatNormalized, which narrows them to a unit float quaternion or gives the identity
 * when there is no usable length. LookRotation builds an orthonormal basis for FromBasis and falls
 * back on FromToRotation when the up direction is no help. RotateTowards combines Angle and
 * SlerpUnclamped, and the clamped blends forward to their unclamped forms.
 */
#include "platform/engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Intermediate results in double: rotations are compared against float tolerances after
// several chained operations, and the extra precision is free here.
struct Quat64 {
    double x, y, z, w;
};

Quaternion ToFloatNormalized(Quat64 q)
{
    double mag = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // Too short to carry a direction; dividing by it could give NaN or meaningless components.
    if (mag < 1e-30) return Quaternion::identity;
    return {static_cast<float>(q.x / mag), static_cast<float>(q.y / mag), static_cast<float>(q.z / mag),
            static_cast<float>(q.w / mag)};
}

struct Vec64 {
    double x, y, z;
};

// With this order of terms x cross y is z, so swapping the arguments flips the sign of the result;
// the callers depend on that.
Vec64 Cross(Vec64 a, Vec64 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(Vec64 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vec64 Scaled(Vec64 v, double f) { return {v.x * f, v.y * f, v.z * f}; }
Vec64 ToVec64(Vector3 v) { return {v.x, v.y, v.z}; }

// Rotation whose matrix has the orthonormal columns r, u, f.
Quaternion FromBasis(Vec64 r, Vec64 u, Vec64 f)
{
    double m00 = r.x, m10 = r.y, m20 = r.z;
    double m01 = u.x, m11 = u.y, m21 = u.z;
    double m02 = f.x, m12 = f.y, m22 = f.z;
    double trace = m00 + m11 + m22;
    Quat64 q{};
    // trace + 1 equals 4w², so this branch is used when w is well away from zero. Otherwise the
    // largest diagonal element picks the largest of x, y and z, which keeps the divisor s large. A
    // half turn about x has the diagonal (1, -1, -1) and trace -1: the next branch gets s = 4 and
    // x = 1.
    if (trace > 0.0) {
        double s = 0.5 / std::sqrt(trace + 1.0);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25 / s};
    } else if (m00 > m11 && m00 > m22) {
        double s = 2.0 * std::sqrt(1.0 + m00 - m11 - m22);
        q = {0.25 * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        double s = 2.0 * std::sqrt(1.0 + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25 * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        double s = 2.0 * std::sqrt(1.0 + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25 * s, (m10 - m01) / s};
    }
    return ToFloatNormalized(q);
}

// Keeps tiny negative angles (rounding noise around 0) as they are, like the engine does.
float MakePositive(double degrees)
{
    // About -0.0057 degrees. So -90 becomes 270 and -0.001 stays, while 359.999 turns into -0.001.
    constexpr double negativeFlip = -0.0001 * Mathf::Rad2Deg;
    constexpr double positiveFlip = 360.0 + negativeFlip;
    if (degrees < negativeFlip)
        degrees += 360.0;
    else if (degrees > positiveFlip)
        degrees -= 360.0;
    return static_cast<float>(degrees);
}

// Double versions of the conversion factors, since those in Mathf are floats and would limit the
// precision here.
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z)
{
    // A quaternion stores the sine and cosine of half the turn, hence the 0.5.
    double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // Ry * Rx * Rz: z is applied first, then x, then y.
    return ToFloatNormalized({cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                              cy * cx * cz + sy * sx * sz});
}

Vector3 Quaternion::eulerAngles() const
{
    // Normalizing first lets a scaled quaternion give the same angles; a zero one has no rotation
    // to read and gives zero angles.
    double n = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (n < 1e-30) return Vector3::zero;
    double qx = x / n, qy = y / n, qz = z / n, qw = w / n;
    double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    double m02 = 2.0 * (qx * qz + qw * qy);
    double m10 = 2.0 * (qx * qy + qw * qz);
    double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    double m12 = 2.0 * (qy * qz - qw * qx);
    double m20 = 2.0 * (qx * qz - qw * qy);
    double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    // M = Ry Rx Rz gives m12 = -sin(x), (m02, m22) = cos(x) (sin y, cos y), (m10, m11) = cos(x) (sin z, cos z).
    double cosX = std::hypot(m02, m22);
    // cosX is never negative, so x lies in -90..90 and a steeper pitch moves into the other two
    // angles: Euler(100, 0, 0) reads back as about (80, 180, 180), the same rotation.
    double ex = std::atan2(-m12, cosX);
    double ey, ez;
    // Below this limit the matrix elements that y and z are read from are nearly zero, and atan2
    // would return noise.
    if (cosX > 1e-5) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        ey = std::atan2(-m20, m00);
        // With z fixed at 0 the first matrix column is (cos y, 0, -sin y), which is why y is read
        // from m20 and m00.
        ez = 0.0;
    }
    return {MakePositive(ex * kRad2Deg), MakePositive(ey * kRad2Deg), MakePositive(ez * kRad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards)
{
    Vec64 f = ToVec64(forward);
    double fLength = Length(f);
    if (fLength < Vector3::kEpsilon) return identity;
    f = Scaled(f, 1.0 / fLength);
    // Up cross forward gives right: +y cross +z is +x. The reverse order would mirror the basis.
    Vec64 r = Cross(ToVec64(upwards), f);
    double rLength = Length(r);
    // Reached when upwards is parallel to forward or is zero, because no right axis can be derived
    // then.
    if (rLength < 1e-6) return FromToRotation(Vector3::forward, forward);
    r = Scaled(r, 1.0 / rLength);
    // The up axis is recomputed from f and r, so upwards need not be perpendicular to forward.
    return FromBasis(r, Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to)
{
    Vec64 a = ToVec64(from), b = ToVec64(to);
    double aLength = Length(a), bLength = Length(b);
    if (aLength < 1e-12 || bLength < 1e-12) return identity;
    a = Scaled(a, 1.0 / aLength);
    b = Scaled(b, 1.0 / bLength);
    double dot = a.x * b.x + a.y * b.y + a.z * b.z;
    if (dot > 1.0 - 1e-12) return identity;
    // Here both the cross product and 1 + dot approach zero, so the general formula below would
    // lose its axis.
    if (dot < -1.0 + 1e-7) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vec64 axis = Cross(a, {1.0, 0.0, 0.0});
        // from lies along x, so its cross product with x vanishes and y is used instead.
        if (Length(axis) < 1e-6) axis = Cross(a, {0.0, 1.0, 0.0});
        return ToFloatNormalized({axis.x, axis.y, axis.z, 0.0});
    }
    Vec64 axis = Cross(a, b);
    // The axis has length sin(angle) and w is 1 + cos(angle); normalizing that yields the
    // half-angle form without trigonometry. From +x to +y this is (0, 0, 1, 1), which becomes a
    // quarter turn about z.
    return ToFloatNormalized({axis.x, axis.y, axis.z, 1.0 + dot});
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    double length = Length(ToVec64(axis));
    if (length < Vector3::kEpsilon) return identity;
    double half = angle * kDeg2Rad * 0.5;
    // Dividing by the length here normalizes the axis as well: 90 degrees about (0, 2, 0) gives y
    // and w of about 0.707.
    double s = std::sin(half) / length;
    return ToFloatNormalized({axis.x * s, axis.y * s, axis.z * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const
{
    Quaternion q = normalized();
    // Rounding can push w just past 1, where acos and the square root below would return NaN.
    double qw = std::clamp(double(q.w), -1.0, 1.0);
    angle = static_cast<float>(2.0 * std::acos(qw) * kRad2Deg);
    double s = std::sqrt(1.0 - qw * qw);
    // At 0 or 360 degrees the vector part vanishes and the axis is arbitrary, so a fixed unit axis
    // is returned.
    if (s < 1e-6)
        axis = Vector3::right;
    else
        axis = Vector3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s));
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // The absolute value treats q and -q as one rotation, and the cap keeps acos in its domain.
    // Rotations closer than about 0.16 degrees count as equal and give 0.
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - kEpsilon ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Inverse(Quaternion q)
{
    float norm = Dot(q, q);
    if (norm == 0.0f) return identity;
    // Dividing the conjugate by the squared length gives the true inverse for non-unit input too:
    // (0, 0, 0, 2) gives w = 0.5.
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

Quaternion Quaternion::Normalize(Quaternion q) { return ToFloatNormalized({q.x, q.y, q.z, q.w}); }

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t)
{
    // Along the shorter arc: q and -q are the same rotation.
    double sign = Dot(a, b) < 0.0f ? -1.0 : 1.0;
    double s0 = 1.0 - t, s1 = sign * t;
    // A weighted sum brought back to unit length: cheaper than Slerp, but the turning speed varies
    // along the way.
    return ToFloatNormalized({a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    Quat64 qa{a.x, a.y, a.z, a.w}, qb{b.x, b.y, b.z, b.w};
    double na = std::sqrt(qa.x * qa.x + qa.y * qa.y + qa.z * qa.z + qa.w * qa.w);
    double nb = std::sqrt(qb.x * qb.x + qb.y * qb.y + qb.z * qb.z + qb.w * qb.w);
    if (na < 1e-30 || nb < 1e-30) return identity;
    qa = {qa.x / na, qa.y / na, qa.z / na, qa.w / na};
    qb = {qb.x / nb, qb.y / nb, qb.z / nb, qb.w / nb};
    double cosOmega = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
    // A negative dot means the long way round; negating qb keeps its rotation and selects the
    // shorter arc.
    if (cosOmega < 0.0) {
        cosOmega = -cosOmega;
        qb = {-qb.x, -qb.y, -qb.z, -qb.w};
    }
    double s0, s1;
    // For nearly equal rotations sinOmega approaches zero, so plain linear weights replace the
    // division.
    if (cosOmega < 1.0 - 1e-9) {
        double omega = std::acos(std::min(cosOmega, 1.0));
        double sinOmega = std::sin(omega);
        s0 = std::sin((1.0 - t) * omega) / sinOmega;
        s1 = std::sin(t * omega) / sinOmega;
    } else {
        s0 = 1.0 - t;
        s1 = t;
    }
    return ToFloatNormalized({qa.x * s0 + qb.x * s1, qa.y * s0 + qb.y * s1, qa.z * s0 + qb.z * s1,
                              qa.w * s0 + qb.w * s1});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    float angle = Angle(from, to);
    // Avoids dividing by zero below, and snaps to the target when Angle sees no difference.
    if (angle == 0.0f) return to;
    // The allowed part of the arc becomes t: 30 degrees out of 90 gives 1/3. The cap at 1 prevents
    // overshoot; a negative maxDegreesDelta turns away from to.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

} // namespace Engine
