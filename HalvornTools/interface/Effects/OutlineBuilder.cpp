/*
 * Makes enlarged copies of meshes and hangs them under the source renderers as inactive outline
 * objects. Build walks the renderers and asks CachedOutlineMesh for a mesh, which calls
 * BuildOutlineMesh when the settings hold no match. The cache is shared through the settings
 * instance, so equal meshes with the same width and weld distance share one outline mesh.
 */
#include "HalvornTools/interface/Effects/OutlineBuilder.h"

#include "HalvornTools/interface/Effects/Outlinable.h"
#include "HalvornTools/interface/Effects/OutlinableSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/MeshRenderer.h"

#include <bit>
#include <cstring>
#include <vector>

namespace HalvornTools::Outline {

using Engine::Vector3;

Engine::Mesh OutlineBuilder::BuildOutlineMesh(const Engine::Mesh& mesh, float width, float weldDist)
{
    Engine::Mesh outline = mesh;
    outline.colors.clear();
    const std::size_t count = mesh.vertices.size();
    // An empty or invalid mesh comes back as a plain copy without colours; the averaging and
    // indexing below need vertices and valid triangles.
    if (count == 0 || !mesh.IsValid()) return outline;

    Vector3 centre = Vector3::zero;
    for (const Vector3& v : mesh.vertices) centre += v;
    centre = centre * (1.0f / static_cast<float>(count));

    // Each vertex joins the first earlier one within the weld distance.
    std::vector<std::size_t> group(count);
    // Compares with group heads only, so welding does not chain. At a distance of 0.01, vertices
    // at x = 0, 0.008 and 0.016 give two groups: the second joins the first, while the third is
    // too far from 0 and the second is no head. The cost can grow with the square of the vertex
    // count.
    for (std::size_t i = 0; i < count; ++i) {
        group[i] = i;
        for (std::size_t j = 0; j < i; ++j)
            if (group[j] == j && Vector3::Distance(mesh.vertices[i], mesh.vertices[j]) <= weldDist) {
                group[i] = j;
                break;
            }
    }

    std::vector<Vector3> normals(count, Vector3::zero);
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const auto a = static_cast<std::size_t>(mesh.triangles[t]);
        const auto b = static_cast<std::size_t>(mesh.triangles[t + 1]);
        const auto c = static_cast<std::size_t>(mesh.triangles[t + 2]);
        // Normalized before summing, so a large face does not outweigh a small one.
        const Vector3 n = Vector3::Normalize(
            Vector3::Cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]));
        // Summed at the group head, so vertices split along a hard edge get one common direction.
        for (std::size_t corner : {a, b, c}) normals[group[corner]] += n;
    }

    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 position = mesh.vertices[i];
        Vector3 n = normals[group[i]];
        const Vector3 outward = mesh.vertices[group[i]] - centre;
        // Winding differs between meshes: outwards is away from the centre.
        if (Vector3::Dot(n, outward) < 0.0f) n = n * -1.0f;
        // Opposite faces can cancel out to no normal; the direction from the centre then stands
        // in. A group whose head is also at the centre has no direction and stays where it is.
        if (n.sqrMagnitude() < 1e-12f) n = outward;
        if (n.sqrMagnitude() < 1e-12f) continue;
        outline.vertices[i] = position + Vector3::Normalize(n) * width;
    }
    return outline;
}

namespace {

// FNV-1a over the mesh and the outline's width.
std::int64_t HashOf(const Engine::Mesh& mesh, float width)
{
    std::uint64_t hash = 14695981039346656037ull;
    auto add = [&hash](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ull;
        }
    };
    // Takes just the three coordinates of a vertex.
    for (const Vector3& v : mesh.vertices) add(&v, sizeof(float) * 3);
    if (!mesh.triangles.empty()) add(mesh.triangles.data(), mesh.triangles.size() * sizeof(int));
    add(&width, sizeof width);
    return std::bit_cast<std::int64_t>(hash);
}

} // namespace

std::shared_ptr<const Engine::Mesh> OutlineBuilder::CachedOutlineMesh(const Engine::Mesh& mesh, float width,
                                                                      float weldDist)
{
    auto& cache = OutlinableSettings::instance().outlinables;
    const std::int64_t hash = HashOf(mesh, width);
    // The weld distance is not part of the hash, so it is compared separately. Entries loaded from
    // the resource have no mesh and are passed over.
    for (const auto& entry : cache)
        if (entry.hash == hash && entry.weld == weldDist && entry.mesh) return entry.mesh;
    auto built = std::make_shared<const Engine::Mesh>(BuildOutlineMesh(mesh, width, weldDist));
    cache.push_back({hash, built, weldDist});
    return built;
}

int OutlineBuilder::Build(Outlinable& outlinable, float width)
{
    OutlinableSettings& settings = OutlinableSettings::instance();
    std::shared_ptr<Engine::Material> base = outlinable.outlineMat ? outlinable.outlineMat : settings.material;
    if (!base) base = std::make_shared<Engine::Material>(Engine::Material{"Outline", Engine::Color::black, nullptr});

    // Listed first: the outline objects added below carry renderers of their own.
    const auto renderers = outlinable.GetComponentsInChildren<Engine::MeshRenderer>(true);
    int made = 0;
    for (const Engine::MeshRenderer* source : renderers) {
        if (!source->mesh || !source->material) continue;
        auto* object = Engine::GameObject::Create("Outline", source->transform());
        object->layer = source->gameObject()->layer;
        // A material of its own for this outline, because the queue depends on the source: a mesh
        // at 2000 gets an outline at 1999. Changing the shared base would affect the other
        // outlines.
        auto material = std::make_shared<Engine::Material>(*base);
        material->renderQueue = source->material->renderQueue - 1;
        auto* renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->mesh = CachedOutlineMesh(*source->mesh, width, outlinable.weldDist);
        renderer->material = material;
        object->SetActive(false);
        outlinable.outlinables.emplace_back(object);
        ++made;
    }
    return made;
}

} // namespace HalvornTools::Outline
