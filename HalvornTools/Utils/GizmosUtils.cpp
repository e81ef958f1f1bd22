/*
 * Builds oriented boxes, box-shaped lines and crosses from the shapes in DebugDraw. The box and
 * line functions end in the rotation overload of DrawCube, while DrawCross bypasses the gizmo
 * state and records timed lines.
 */
#include "HalvornTools/Utils/GizmosUtils.h"

#include "HalvornTools/Utils/DebugDraw.h"
#include "HalvornTools/Utils/MatrixUtils.h"

#include "platform/engine/math/Matrix4x4.h"

namespace HalvornTools::GizmosUtils {

using Engine::Vector3;

void DrawCube(Vector3 pos, Vector3 size, Engine::Quaternion rotation, Engine::Color col, bool wire)
{
    Gizmos::color = col;
    // The scale stays 1 because size goes to the shape itself; pos is in the matrix, so the shape
    // is centred on the origin.
    Gizmos::matrix = Engine::Matrix4x4::TRS(pos, rotation, Vector3(1, 1, 1));
    if (wire)
        Gizmos::DrawWireCube(Vector3(0, 0, 0), size);
    else
        Gizmos::DrawCube(Vector3(0, 0, 0), size);
}

void DrawCube(Vector3 pos, Vector3 size, Engine::Color col, bool wire)
{
    DrawCube(pos, size, Engine::Quaternion::identity, col, wire);
}

void DrawWireCube(Vector3 pos, Vector3 size, Engine::Color col)
{
    DrawCube(pos, size, Engine::Quaternion::identity, col, true);
}

void DrawLine(Vector3 pt1, Vector3 pt2, float width, Engine::Color col)
{
    Vector3 direction = pt2 - pt1;
    Vector3 centre = (pt1 + pt2) * 0.5f;
    Vector3 size(width, width, direction.magnitude());
    // The length is the box's z size, so the rotation has to turn z onto direction; centre
    // supplies the position.
    auto rotation = MatrixUtils::ExtractRotation(Engine::Matrix4x4::LookAt(Vector3(0, 0, 0), direction, Vector3(0, 1, 0)));
    DrawCube(centre, size, rotation, col, false);
}

} // namespace HalvornTools::GizmosUtils

namespace HalvornTools::DebugDrawUtils {

using Engine::Vector3;

void DrawCross(Vector3 pos, float size, Engine::Color col, float duration)
{
    DrawDebugLine(pos + Vector3(size, 0, 0), pos - Vector3(size, 0, 0), col, duration);
    DrawDebugLine(pos + Vector3(0, size, 0), pos - Vector3(0, size, 0), col, duration);
    DrawDebugLine(pos + Vector3(0, 0, size), pos - Vector3(0, 0, size), col, duration);
}

} // namespace HalvornTools::DebugDrawUtils
