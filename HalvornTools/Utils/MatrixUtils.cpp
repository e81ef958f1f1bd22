/*
 * Takes each part straight from the matrix columns without a full decomposition: the axes reach
 * LookRotation with their scale still in them, and a mirrored matrix still gives lengths that are
 * not negative.
 */
#include "HalvornTools/Utils/MatrixUtils.h"

namespace HalvornTools::MatrixUtils {

Engine::Vector3 ExtractPosition(const Engine::Matrix4x4& m)
{
    return {m.m03, m.m13, m.m23};
}

Engine::Quaternion ExtractRotation(const Engine::Matrix4x4& m)
{
    return Engine::Quaternion::LookRotation({m.m02, m.m12, m.m22}, {m.m01, m.m11, m.m21});
}

Engine::Vector3 ExtractScale(const Engine::Matrix4x4& m)
{
    return {m.GetColumn(0).magnitude(), m.GetColumn(1).magnitude(), m.GetColumn(2).magnitude()};
}

} // namespace HalvornTools::MatrixUtils
