/*
 * Keeps a process-wide list of enabled mesh renderers, which OnEnable and OnDisable maintain, and
 * turns each Submit into one DrawMesh call.
 */
#include "platform/engine/sdl/MeshRenderer.h"

#include "platform/engine/InstanceList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Renderer.h"

#include <algorithm>

namespace Engine {

namespace {

// A function-local static is built on first use, so it does not depend on static initialization
// order between source files.
InstanceList<MeshRenderer>& Enabled()
{
    static InstanceList<MeshRenderer> renderers;
    return renderers;
}

} // namespace

void MeshRenderer::OnEnable()
{
    Enabled().Add(this);
}

void MeshRenderer::OnDisable()
{
    Enabled().Remove(this);
}

std::vector<MeshRenderer*> MeshRenderer::enabledRenderers() { return Enabled().Live(); }

void MeshRenderer::Submit(Renderer& renderer) const
{
    if (!mesh || !material || !transform()) return;
    renderer.DrawMesh(*mesh, transform()->localToWorldMatrix(), *material, gameObject() ? gameObject()->layer : 0);
}

} // namespace Engine
