/*
 * Checks how shaders and property values take part in drawing, by rendering to a headless window
 * and looking at single pixels. A small test shader moves and colours the instances from named
 * values, and the fixture's orthographic camera shows 10 units over 200 pixels, so world positions
 * turn easily into pixels. The tests run from a block with a shader, to a block without one, to a
 * single mesh that uses the material's own values.
 */
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/MaterialPropertyBlock.h"
#include "platform/engine/sdl/Mesh.h"
#include "platform/engine/sdl/ProceduralSprite.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Shader.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"

#include "SdlFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace {

constexpr int W = 200;
constexpr int H = 200;

// Places instance i at x = "_Spacing" * i and paints it "_Color"; vertices of instances at
// or past "_Visible" are folded onto one point.
class RowShader : public Shader {
public:
    // The output holds one copy of the mesh after another, so vertex v of instance i belongs at i
    // * n + v. With a four-vertex quad, vertex 1 of instance 2 is entry 9.
    void Shade(const ShaderDraw& draw, std::span<ShadedVertex> out) const override
    {
        ++calls;
        const float spacing = draw.properties.GetFloat("_Spacing", 1);
        // The fallback of 1000 keeps all instances of these small tests visible when the value is
        // not set.
        const auto visible = static_cast<std::size_t>(draw.properties.GetFloat("_Visible", 1000));
        const std::size_t n = draw.mesh.vertices.size();
        for (std::size_t i = 0; i < draw.matrices.size(); ++i)
            for (std::size_t v = 0; v < n; ++v) {
                ShadedVertex& s = out[i * n + v];
                const Vector3 p = draw.mesh.vertices[v] + Vector3(spacing * static_cast<float>(i), 0, 0);
                // Giving hidden vertices one shared position leaves triangles without area, which
                // the renderer then drops.
                s.position = i < visible ? draw.matrices[i].MultiplyPoint3x4(p) : Vector3::zero;
                // A mesh may come without texture coordinates, and indexing the empty list would
                // be out of bounds.
                s.uv = draw.mesh.uv.empty() ? Vector2() : draw.mesh.uv[v];
                s.color = draw.properties.GetColor("_Color");
            }
    }
    // Mutable because Shade is const. Counting the calls lets a test tell one call per batch from
    // one per instance.
    mutable int calls = 0;
};

// Plain ints leave room for -1, which At uses for a pixel outside the image. The stream operator
// makes failed comparisons print readable colours.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c)
    {
        return out << "(" << c.r << "," << c.g << "," << c.b << ")";
    }
};

// Screen points count y from the bottom while image rows run from the top, hence the flip: y 0 is
// row 199 of 200. Fractions are cut off to get the pixel.
Rgb At(const Image& image, Vector3 screen)
{
    const auto* p = image.At(static_cast<int>(screen.x), image.height - 1 - static_cast<int>(screen.y));
    return p ? Rgb{p[0], p[1], p[2]} : Rgb{-1, -1, -1};
}

class RendererShaderTest : public SdlTest {
protected:
    void SetUp() override
    {
        SdlTest::SetUp();
        window = std::make_unique<Window>(WindowOptions{.width = W, .height = H, .headless = true});
        camera.position = Vector3(0, 0, -10);
        camera.orthographic = true;
        camera.orthographicSize = 5; // 10 units over 200 pixels
    }
    void TearDown() override
    {
        // The window has to go before the base class tears down, since it was created after the
        // base class set up.
        window.reset();
        SdlTest::TearDown();
    }
    // The order matters: Render turns the submitted draws into pixels, Present finishes the frame,
    // and LastFrame returns what was presented.
    Image Frame()
    {
        window->renderer().Render(camera);
        window->Present();
        return window->LastFrame();
    }
    std::unique_ptr<Window> window;
    CameraView camera;
    std::shared_ptr<RowShader> shader = std::make_shared<RowShader>();
};

TEST_F(RendererShaderTest, TheShaderPlacesEveryInstanceOfOneCallAndFoldedTrianglesAreDropped)
{
    Material material;
    material.shader = shader;
    MaterialPropertyBlock block;
    block.SetFloat("_Spacing", 1.5f);
    block.SetFloat("_Visible", 3);
    block.SetColor("_Color", Color::green);
    // Identical matrices put the five quads on one spot, so any spread in the picture is the
    // shader's work.
    const std::vector<Matrix4x4> identities(5, Matrix4x4::identity);
    window->BeginFrame(Color::black);
    window->renderer().DrawMeshInstanced(Mesh::Quad(), material, identities, block);
    // Already counted before a camera has rendered, so the shader runs when the draw is submitted,
    // once for the five instances.
    EXPECT_EQ(shader->calls, 1);
    EXPECT_EQ(window->renderer().submittedDrawCalls(), 1);
    // Five instances of two triangles, two of them folded away.
    EXPECT_EQ(window->renderer().submittedTriangles(), 6);
    const Image frame = Frame();
    EXPECT_EQ(window->renderer().lastStats().triangles, 6);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(frame, camera.WorldToScreenPoint(Vector3(1.5f * static_cast<float>(i), 0, 0), W, H)), (Rgb{0, 255, 0})) << i;
    // Where instance 3 would stand, and between instances: background.
    EXPECT_EQ(At(frame, camera.WorldToScreenPoint(Vector3(4.5f, 0, 0), W, H)), (Rgb{0, 0, 0}));
    // x 0.75 lies halfway between instance 0 at 0 and instance 1 at 1.5.
    EXPECT_EQ(At(frame, camera.WorldToScreenPoint(Vector3(0.75f, 0, 0), W, H)), (Rgb{0, 0, 0}));
}

TEST_F(RendererShaderTest, BlockValuesReachAPlainMaterialToo)
{
    // No shader: the matrices place the instances, "_Color" tints, "_MainTex" replaces the
    // material's texture.
    Material material;
    material.color = Color::white;
    // The red texture is there to be replaced. Blue times white stays blue, while blue times red
    // would be black, so a blue pixel proves that both the texture and the colour of the block
    // arrived.
    material.texture = Texture::FromImage(*window, ProceduralSprite::Solid(4, 4, Color::red));
    MaterialPropertyBlock block;
    block.SetTexture("_MainTex", Texture::FromImage(*window, ProceduralSprite::Solid(4, 4, Color::white)));
    block.SetColor("_Color", Color::blue);
    const std::vector<Matrix4x4> at = {Matrix4x4::Translate(Vector3(-2, 0, 0)), Matrix4x4::Translate(Vector3(2, 0, 0))};
    window->BeginFrame(Color::black);
    window->renderer().DrawMeshInstanced(Mesh::Quad(), material, at, block);
    const Image frame = Frame();
    EXPECT_EQ(At(frame, camera.WorldToScreenPoint(Vector3(-2, 0, 0), W, H)), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(frame, camera.WorldToScreenPoint(Vector3(2, 0, 0), W, H)), (Rgb{0, 0, 255}));
    EXPECT_EQ(At(frame, camera.WorldToScreenPoint(Vector3(0, 0, 0), W, H)), (Rgb{0, 0, 0}));
}

TEST_F(RendererShaderTest, ASingleMeshWithAShaderMaterialReadsTheMaterialsOwnValues)
{
    Material material;
    material.shader = shader;
    // This call passes no block, so the colour has to come from the material. "_Spacing" falls
    // back to 1 but is multiplied by instance 0, and the quad stays at the centre.
    material.properties.SetColor("_Color", Color::red);
    window->BeginFrame(Color::black);
    window->renderer().DrawMesh(Mesh::Quad(), Matrix4x4::identity, material);
    EXPECT_EQ(shader->calls, 1);
    const Image frame = Frame();
    EXPECT_EQ(At(frame, camera.WorldToScreenPoint(Vector3::zero, W, H)), (Rgb{255, 0, 0}));
}

} // namespace
