/*
 * Draws a sprite, or a plain coloured area without one, into the graphic's rect as quads or a
 * triangle fan. Draw first settles placement, colour, texture and texture coordinates, then takes
 * one path: nine quads for Sliced, a cropped quad or DrawRadial for Filled, and otherwise a single
 * quad. Sliced returns before preserveAspect is looked at, so that setting affects only the other
 * paths.
 */
#include "platform/engine/ui/Image.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine::UI {

namespace {

// The smaller ratio wins, so the whole size fits and is centred. An area of 200 x 100 with a 50 x
// 50 sprite has ratios 4 and 2 and gives 100 x 100, with 50 free on either side.
Rect Fit(const Rect& area, Vector2 size)
{
    if (size.x <= 0.0f || size.y <= 0.0f || area.width <= 0.0f || area.height <= 0.0f) return area;
    const float scale = std::min(area.width / size.x, area.height / size.y);
    const Vector2 fitted(size.x * scale, size.y * scale);
    return Rect(area.center().x - fitted.x / 2.0f, area.center().y - fitted.y / 2.0f, fitted.x, fitted.y);
}

// A point on the square's outline in the direction of the angle (radians), in -1 .. 1.
Vector2 OnSquare(float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    // Dividing by the larger part puts that coordinate on -1 or 1: 45 degrees gives (1, 1), not a
    // point on the circle. It cannot be zero, as sine and cosine never vanish together.
    const float m = std::max(std::fabs(c), std::fabs(s));
    return Vector2(c / m, s / m);
}

// Fills a pie slice as triangles around the centre. The amount must be above 0, since the code
// divides by the sweep; Draw returns earlier otherwise.
void DrawRadial(UIPainter& painter, const Matrix4x4& toWorld, const Rect& r, const Texture* texture, Color color,
                const Rect& uv, float amount, int origin, bool clockwise)
{
    // Origins 0 to 3 start at the bottom, right, top and left, with y pointing up.
    static constexpr float kStartAngles[4] = {-Mathf::PI / 2.0f, 0.0f, Mathf::PI / 2.0f, Mathf::PI};
    const float start = kStartAngles[std::clamp(origin, 0, 3)];
    const float sweep = amount * 2.0f * Mathf::PI * (clockwise ? -1.0f : 1.0f);
    // Break the sweep at the square's corners so its outline stays straight.
    std::vector<float> angles{start};
    for (int k = -8; k <= 8; ++k) {
        const float corner = Mathf::PI / 4.0f + k * Mathf::PI / 2.0f;
        // Share of the sweep at which the corner is reached. A clockwise quarter from the top runs
        // from 90 to 0 degrees, so the corner at 45 gives 0.5 and is kept, making two triangles.
        const float t = (corner - start) / sweep;
        if (t > 0.0f && t < 1.0f) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    // Sorted by progress along the sweep, because clockwise angles fall while counter-clockwise
    // ones rise.
    std::sort(angles.begin(), angles.end(), [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });

    auto local = [&](Vector2 unit) {
        return Vector2(r.center().x + unit.x * r.width / 2.0f, r.center().y + unit.y * r.height / 2.0f);
    };
    auto texel = [&](Vector2 unit) {
        return Vector2(uv.x + (unit.x + 1.0f) / 2.0f * uv.width, uv.y + (unit.y + 1.0f) / 2.0f * uv.height);
    };
    std::vector<Vector2> points, uvs;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vector2 a = OnSquare(angles[i]), b = OnSquare(angles[i + 1]);
        points.insert(points.end(), {local(Vector2::zero), local(a), local(b)});
        uvs.insert(uvs.end(), {texel(Vector2::zero), texel(a), texel(b)});
    }
    painter.Triangles(toWorld, points, uvs, texture, color);
}

} // namespace

// Without a sprite this is 0, not negative, so SetNativeSize shrinks the rect to nothing instead
// of leaving it.
float Image::preferredWidth() const { return sprite ? sprite->rect().width : 0.0f; }

float Image::preferredHeight() const { return sprite ? sprite->rect().height : 0.0f; }

void Image::Draw(UIPainter& painter)
{
    RectTransform* rt = rectTransform();
    rt->SyncChain();
    Rect r = rt->rect();
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Color c = drawColor();
    // The local shared pointer keeps the texture alive while the raw pointer is used below.
    std::shared_ptr<Texture> texture = sprite ? sprite->texture() : nullptr;
    const Texture* tex = texture && texture->IsValid() ? texture.get() : nullptr;
    const Rect uv = sprite ? sprite->uv() : Rect(0.0f, 0.0f, 1.0f, 1.0f);

    if (type == Type::Sliced && sprite && tex) {
        const Vector4 b = sprite->border();
        const Vector2 ts = sprite->textureSize();
        // Borders shrink together when the rect is smaller than both of them.
        const float sx = (b.x + b.z) > r.width && (b.x + b.z) > 0.0f ? r.width / (b.x + b.z) : 1.0f;
        // With borders of 30 and 30 in a height of 40 the scale is 2/3: each becomes 20 and the
        // middle row has no height.
        const float sy = (b.y + b.w) > r.height && (b.y + b.w) > 0.0f ? r.height / (b.y + b.w) : 1.0f;
        const float xs[4] = {r.xMin(), r.xMin() + b.x * sx, r.xMax() - b.z * sx, r.xMax()};
        const float ys[4] = {r.yMin(), r.yMin() + b.y * sy, r.yMax() - b.w * sy, r.yMax()};
        const Rect sr = sprite->rect();
        // Texture cuts use the unscaled borders, so a shrunken border still shows its whole
        // artwork, squeezed.
        const float us[4] = {sr.xMin() / ts.x, (sr.xMin() + b.x) / ts.x, (sr.xMax() - b.z) / ts.x, sr.xMax() / ts.x};
        const float vs[4] = {sr.yMin() / ts.y, (sr.yMin() + b.y) / ts.y, (sr.yMax() - b.w) / ts.y, sr.yMax() / ts.y};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                painter.Quad(toWorld, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]), tex, c,
                             Rect::MinMaxRect(us[i], vs[j], us[i + 1], vs[j + 1]));
        return;
    }

    if (preserveAspect && sprite) r = Fit(r, sprite->rect().size());

    if (type == Type::Filled) {
        const float amount = Mathf::Clamp01(fillAmount);
        if (amount <= 0.0f) return;
        if (fillMethod == FillMethod::Radial360) {
            DrawRadial(painter, toWorld, r, tex, c, uv, amount, fillOrigin, fillClockwise);
            return;
        }
        // Rect and texture part are cut by the same share, so the picture is uncovered, not
        // squashed. A width of 200 at 0.25 draws 50, at the left, or at the right edge for origin
        // 1.
        Rect part = r, partUv = uv;
        if (fillMethod == FillMethod::Horizontal) {
            part.width = r.width * amount;
            partUv.width = uv.width * amount;
            if (fillOrigin == 1) {
                part.x = r.xMax() - part.width;
                partUv.x = uv.xMax() - partUv.width;
            }
        } else {
            // Every method other than Radial360 and Horizontal fills vertically, from the bottom
            // or, for origin 1, from the top.
            part.height = r.height * amount;
            partUv.height = uv.height * amount;
            if (fillOrigin == 1) {
                part.y = r.yMax() - part.height;
                partUv.y = uv.yMax() - partUv.height;
            }
        }
        painter.Quad(toWorld, part, tex, c, partUv);
        return;
    }
    painter.Quad(toWorld, r, tex, c, uv);
}

} // namespace Engine::UI
