#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

// Point-to-line distances and projections, in single precision. Degenerate input (a line of
// two equal points, a zero vector to project on) gives not-a-number, unguarded.
namespace HalvornTools::GeometryUtils {

// Position of pt's projection along the line: 0 at linePt1, 1 at linePt2.
float GetProjectionBarycentric(Engine::Vector3 pt, Engine::Vector3 linePt1, Engine::Vector3 linePt2);
// Squared distance from pt to the infinite line.
float CalcDistSqrToLine(Engine::Vector3 pt, Engine::Vector3 linePt1, Engine::Vector3 linePt2);
// Squared distance from pt to the segment.
float CalcDistSqrToSegment(Engine::Vector3 pt, Engine::Vector3 segmPt1, Engine::Vector3 segmPt2);
// pt when inside or on the axis-aligned rectangle, else where the line from the centre to pt
// crosses its border.
Engine::Vector2 GetClosestPtFromPtToSquare(Engine::Vector2 pt, Engine::Vector2 squareCenter, Engine::Vector2 squareSize);
Engine::Vector3 Project(Engine::Vector3 vector, Engine::Vector3 projectOn);

} // namespace HalvornTools::GeometryUtils
