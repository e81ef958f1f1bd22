#pragma once

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

// Placement read back from a 4x4 transform matrix (translation in column 3).
namespace HalvornTools::MatrixUtils {

Engine::Vector3 ExtractPosition(const Engine::Matrix4x4& matrix);
// The look rotation with forward along column 2 and up along column 1.
Engine::Quaternion ExtractRotation(const Engine::Matrix4x4& matrix);
// Lengths of columns 0, 1 and 2, each taken with all four rows.
Engine::Vector3 ExtractScale(const Engine::Matrix4x4& matrix);

} // namespace HalvornTools::MatrixUtils
