#include "platform/engine/sdl/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Renderer.h"

#include <algorithm>

namespace Engine {

namespace {

// Left in OnDisable, which runs before destruction: never a dead renderer here.
std::vector<MeshRenderer*>& Enabled()
{
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

} // namespace

void MeshRenderer::OnEnable()
{
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void MeshRenderer::OnDisable()
{
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<MeshRenderer*> MeshRenderer::enabledRenderers() { return Enabled(); }

void MeshRenderer::Submit(Renderer& renderer) const
{
    if (!mesh || !material || !transform()) return;
    renderer.DrawMesh(*mesh, transform()->localToWorldMatrix(), *material, gameObject() ? gameObject()->layer : 0);
}

} // namespace Engine
