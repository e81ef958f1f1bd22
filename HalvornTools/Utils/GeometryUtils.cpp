/*
 * Measures points against lines, segments and rectangles; both distance functions place the
 * projection with GetProjectionBarycentric and return squared lengths, which need no square root.
 */
#include "HalvornTools/Utils/GeometryUtils.h"

#include "HalvornTools/Utils/UtilsMath.h"

#include <algorithm>
#include <cmath>

namespace HalvornTools::GeometryUtils {

using Engine::Vector2;
using Engine::Vector3;

float GetProjectionBarycentric(Vector3 pt, Vector3 linePt1, Vector3 linePt2)
{
    Vector3 line = linePt2 - linePt1;
    // Dividing by the squared length gives a fraction without normalizing: (1, 3, 0) on the line
    // from (0, 0, 0) to (4, 0, 0) gives 4 / 16 = 0.25.
    return Vector3::Dot(pt - linePt1, line) / Vector3::Dot(line, line);
}

float CalcDistSqrToLine(Vector3 pt, Vector3 linePt1, Vector3 linePt2)
{
    float t = GetProjectionBarycentric(pt, linePt1, linePt2);
    return (pt - (linePt1 + (linePt2 - linePt1) * t)).sqrMagnitude();
}

float CalcDistSqrToSegment(Vector3 pt, Vector3 segmPt1, Vector3 segmPt2)
{
    // A degenerate segment's not-a-number passes through to the result.
    float t = GetProjectionBarycentric(pt, segmPt1, segmPt2);
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    return (pt - (segmPt1 + (segmPt2 - segmPt1) * t)).sqrMagnitude();
}

Vector2 GetClosestPtFromPtToSquare(Vector2 pt, Vector2 squareCenter, Vector2 squareSize)
{
    Vector2 d(pt.x - squareCenter.x, pt.y - squareCenter.y);
    float k = 1;
    // A zero offset along an axis makes the ratio infinite or not-a-number, hence the IsSane
    // check. For size (2, 2) round the origin and pt (4, 1), kx is 0.25 and ky is 1, giving (1,
    // 0.25).
    float kx = squareSize.x * 0.5f / std::fabs(d.x);
    if (Utils::IsSane(kx)) k = std::min(1.0f, kx);
    float ky = squareSize.y * 0.5f / std::fabs(d.y);
    if (Utils::IsSane(ky)) k = std::min(k, ky);
    return Vector2(squareCenter.x + d.x * k, squareCenter.y + d.y * k);
}

Vector3 Project(Vector3 vector, Vector3 projectOn)
{
    return projectOn * Vector3::Dot(vector, projectOn) / projectOn.sqrMagnitude();
}

} // namespace HalvornTools::GeometryUtils
