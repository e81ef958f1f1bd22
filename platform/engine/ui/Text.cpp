/*
 * Lays out a string into lines, renders them to textures and paints them as quads inside the rect.
 * Text passes through displayedText, which strips tags, then Wrap, which splits at newlines and
 * breaks long paragraphs at spaces. The preferred sizes measure at the plain font size, while Draw
 * works in scaled pixels and divides back to local units. Draw keeps its lines in a cache and
 * rebuilds them when their inputs or the window change.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UIPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::UI {

namespace {

// Stands for no wrapping. Wrap compares against it as a float, so a width converted from it, or
// infinity, turns wrapping off.
constexpr int kUnlimited = std::numeric_limits<int>::max();

// Carriage returns are dropped, so both newline styles split alike. Blank lines are kept and the
// result has at least one entry: empty text gives one empty line, and a trailing newline adds one.
std::vector<std::string> Paragraphs(const std::string& text)
{
    std::vector<std::string> result;
    std::string current;
    for (char c : text) {
        if (c == '\n') {
            result.push_back(current);
            current.clear();
        } else if (c != '\r') {
            current += c;
        }
    }
    result.push_back(current);
    return result;
}

} // namespace

// The line cache is not copied, so the copy lays out its own lines when first drawn.
Text::Text(const Text& other)
    : Graphic(other), text(other.text), font(other.font), fontSize(other.fontSize), alignment(other.alignment),
      richText(other.richText), wrap(other.wrap), lineSpacing(other.lineSpacing), margin(other.margin)
{
}

std::shared_ptr<Font> Text::usedFont() const { return font ? font : Font::Default(); }

std::string Text::displayedText() const
{
    if (!richText) return text;
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            const std::size_t reopen = text.find('<', i + 1);
            // A '<' opens a tag only if a '>' comes before the next '<'. So "<<b>x" shows "<x",
            // and a lone '<' stays as text. Tag names are not checked.
            if (close != std::string::npos && (reopen == std::string::npos || reopen > close)) {
                i = close;
                continue;
            }
        }
        shown += text[i];
    }
    return shown;
}

std::vector<std::string> Text::Wrap(const std::string& shown, float widthPixels, int pixelSize) const
{
    const auto f = usedFont();
    std::vector<std::string> lines;
    for (const std::string& paragraph : Paragraphs(shown)) {
        if (!wrap || !(widthPixels < static_cast<float>(kUnlimited)) || f->Measure(paragraph, pixelSize).x <= widthPixels) {
            lines.push_back(paragraph);
            continue;
        }
        // Greedy by words; a word wider than the line stays whole on its own line.
        std::string line;
        std::size_t i = 0;
        while (i < paragraph.size()) {
            std::size_t end = paragraph.find(' ', i);
            if (end == std::string::npos) end = paragraph.size();
            const std::string word = paragraph.substr(i, end - i);
            const std::string candidate = line.empty() ? word : line + " " + word;
            // The test for an empty line lets a too-wide word through, and avoids pushing a blank
            // line ahead of it.
            if (!line.empty() && f->Measure(candidate, pixelSize).x > widthPixels) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            // Skips one space. A second space in a row yields an empty word, which puts that space
            // back into the line.
            i = end + 1;
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Text::Lines(float width) const
{
    const int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    return Wrap(displayedText(), width, px);
}

float Text::preferredWidth() const
{
    // At least one pixel, so a tiny or zero font size still gives the font a usable size.
    const int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    float widest = 0.0f;
    const auto f = usedFont();
    // Uses unwrapped paragraphs, so this is the width at which no line would need to break.
    for (const auto& line : Paragraphs(displayedText())) widest = std::max(widest, f->Measure(line, px).x);
    return widest + margin.x + margin.z;
}

float Text::preferredHeight() const
{
    const int px = std::max(1, static_cast<int>(std::lround(fontSize)));
    const float width = rectTransform()->rect().width - margin.x - margin.z;
    const auto lines = Wrap(displayedText(), wrap ? width : std::numeric_limits<float>::infinity(), px);
    // Three lines with a skip of 20, spacing 1.5 and margins of 5 above and below come to 3 * 20 *
    // 1.5 + 10 = 100.
    return static_cast<float>(lines.size()) * static_cast<float>(usedFont()->LineSkip(px)) * lineSpacing + margin.y +
           margin.w;
}

void Text::Draw(UIPainter& painter)
{
    RectTransform* rt = rectTransform();
    // The scale and matrix read below depend on the rects above, so they are brought up to date
    // first.
    rt->SyncChain();
    const Rect r = rt->rect();
    // Margin is left, top, right, bottom; y grows upwards, so the bottom margin moves the origin.
    const Rect inner(r.x + margin.x, r.y + margin.w, r.width - margin.x - margin.z, r.height - margin.y - margin.w);
    const float scale = std::fabs(transform()->lossyScale().y);
    // Written as a negation so NaN is turned away too; the scale is a divisor below.
    if (!(scale > 1e-4f)) return;
    // Glyphs are rendered at their final size to stay sharp: font size 20 at scale 1.5 is rendered
    // at 30, and a 300 pixel line becomes 200 local units.
    const int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    const int wrapPixels = wrap ? std::max(1, static_cast<int>(std::lround(inner.width * scale))) : kUnlimited;
    const auto f = usedFont();
    const std::string shown = displayedText();

    Window* window = Window::Current();
    // A texture belongs to one window, so an invalid one or one owned by another window forces a
    // rebuild.
    const bool stale = !cache_.lines.empty() && cache_.lines.front().texture &&
                       (!cache_.lines.front().texture->IsValid() ||
                        (window && cache_.lines.front().texture->owner() != window->sdl()));
    // Colour, alignment and line spacing are not compared because they are applied afresh below.
    if (stale || cache_.text != shown || cache_.font != f.get() || cache_.pixelSize != px ||
        cache_.wrapPixels != wrapPixels) {
        cache_ = Cache{shown, f.get(), px, wrapPixels, {}};
        for (const std::string& line : Wrap(shown, static_cast<float>(wrapPixels), px)) {
            Line laid;
            const Vector2 size = f->Measure(line, px);
            laid.width = size.x;
            laid.height = size.y;
            if (window) {
                if (SDL_Surface* surface = f->Render(line, px)) {
                    laid.texture = Texture::FromSurface(*window, surface);
                    // The surface's size replaces the measured one, so the quad matches its
                    // texture without stretching.
                    laid.width = static_cast<float>(surface->w);
                    laid.height = static_cast<float>(surface->h);
                    SDL_FreeSurface(surface);
                }
            }
            cache_.lines.push_back(std::move(laid));
        }
    }
    if (cache_.lines.empty()) return;

    const float skip = static_cast<float>(f->LineSkip(px)) * lineSpacing / scale;
    const float total = skip * static_cast<float>(cache_.lines.size());
    const float v = VerticalFraction(alignment);
    // The fraction shares out the spare height: with 100 available, 40 used and v at 0.5, the
    // block starts 30 below the top. Text taller than the rect overhangs it by the same rule.
    float top = inner.yMax() - (inner.height - total) * v;
    const float h = HorizontalFraction(alignment);
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Color c = drawColor();
    for (const Line& line : cache_.lines) {
        const float w = line.width / scale;
        const float lh = line.height / scale;
        if (line.texture) {
            const float x = inner.x + (inner.width - w) * h;
            painter.Quad(toWorld, Rect(x, top - lh, w, lh), line.texture.get(), c);
        }
        // Outside the texture check, so a line without a texture still takes up its row.
        top -= skip;
    }
}

} // namespace Engine::UI
