#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

// Boxes and thick lines as gizmos (see Gizmos in DebugDraw.h). DrawCube leaves the gizmo
// colour and matrix set to its own, as the engine's gizmo state does.
namespace HalvornTools::GizmosUtils {

void DrawCube(Engine::Vector3 pos, Engine::Vector3 size, Engine::Quaternion rotation, Engine::Color col,
              bool wire = false);
void DrawCube(Engine::Vector3 pos, Engine::Vector3 size, Engine::Color col, bool wire = false);
void DrawWireCube(Engine::Vector3 pos, Engine::Vector3 size, Engine::Color col);
// A solid width × width box whose depth runs from pt1 to pt2.
void DrawLine(Engine::Vector3 pt1, Engine::Vector3 pt2, float width, Engine::Color col);

} // namespace HalvornTools::GizmosUtils

// A three-axis cross of timed debug lines.
namespace HalvornTools::DebugDrawUtils {

// Lines through pos along x, then y, then z, each from pos + size to pos − size, shown for
// duration seconds (0: one frame).
void DrawCross(Engine::Vector3 pos, float size, Engine::Color col, float duration = 0);

} // namespace HalvornTools::DebugDrawUtils
