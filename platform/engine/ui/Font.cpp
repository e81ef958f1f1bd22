/*
 * Opens a font file once per pixel size through SDL_ttf and measures and renders single lines with
 * it. Load shares one Font per path, and Measure, LineSkip and Render all get their handle from
 * AtSize, which fills the cache sizes_. Measure and Render both pass text through Printable, so
 * the measured size fits what is drawn.
 */
#include "platform/engine/ui/Font.h"

#include "platform/engine/Log.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

namespace Engine::UI {

namespace {

bool EnsureTtf()
{
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        Debug::LogError(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    return true;
}

// Sizes beyond this are clamped: a huge scale would ask the rasteriser for enormous glyphs.
constexpr int kMaxPixelSize = 512;

} // namespace

std::shared_ptr<Font> Font::Default() { return Load(kDefaultPath); }

std::shared_ptr<Font> Font::Load(const std::string& path)
{
    // The map holds a reference itself, so a loaded font stays open until the program ends. Keys
    // are plain strings: two spellings of one path give two fonts.
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    auto& entry = fonts[path];
    if (!entry) entry = std::make_shared<Font>(path);
    return entry;
}

Font::Font(std::string path) : path_(std::move(path)) {}

Font::~Font()
{
    // Once SDL_ttf has shut down, its fonts may no longer be closed.
    if (TTF_WasInit() <= 0) return;
    for (auto& [size, font] : sizes_)
        if (font) TTF_CloseFont(font);
}

std::string Font::name() const { return std::filesystem::path(path_).stem().string(); }

TTF_Font* Font::AtSize(int pixelSize) const
{
    // Clamped before the lookup, so 0 shares the entry of 1 and 900 that of 512.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second;
    if (failed_ || !EnsureTtf()) return nullptr;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!font) {
        // Stops further attempts at any new size; sizes already open keep working.
        failed_ = true;
        Debug::LogError("Font " + path_ + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    sizes_[pixelSize] = font;
    return font;
}

Vector2 Font::Measure(std::string_view utf8, int pixelSize) const
{
    TTF_Font* font = AtSize(pixelSize);
    if (!font) return Vector2::zero;
    int w = 0, h = 0;
    const std::string text = Printable(utf8);
    // Empty text is 0 wide but keeps the height of a line.
    if (text.empty())
        h = TTF_FontHeight(font);
    else if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return Vector2::zero;
    return Vector2(static_cast<float>(w), static_cast<float>(h));
}

int Font::LineSkip(int pixelSize) const
{
    TTF_Font* font = AtSize(pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

// The font has no glyph for a tab: it is drawn (and measured) as four spaces.
std::string Font::Printable(std::string_view utf8)
{
    std::string text;
    text.reserve(utf8.size());
    // Going byte by byte is fine in UTF-8, where no part of a multi-byte character equals a tab.
    for (char c : utf8) {
        if (c == '\t')
            text += "    ";
        else
            text += c;
    }
    return text;
}

SDL_Surface* Font::Render(std::string_view utf8, int pixelSize) const
{
    if (utf8.empty()) return nullptr;
    TTF_Font* font = AtSize(pixelSize);
    if (!font) return nullptr;
    const std::string text = Printable(utf8);
    return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
}

} // namespace Engine::UI
