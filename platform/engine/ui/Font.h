#pragma once

#include "platform/engine/math/Vector2.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace Engine::UI {

// A TrueType font file, opened at each pixel size it is asked for (SDL2_ttf). Shared between
// text labels; a font that cannot be opened measures as empty and draws nothing, with one
// error in the log.
class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // The shipped font.
    static std::shared_ptr<Font> Default();
    // One shared font per path.
    static std::shared_ptr<Font> Load(const std::string& path);

    explicit Font(std::string path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    // The file name without folder and extension ("DejaVuSans").
    std::string name() const;

    // Size in pixels of one line of text; (0, 0) when the font cannot be opened.
    Vector2 Measure(std::string_view utf8, int pixelSize) const;
    // Distance between baselines of consecutive lines.
    int LineSkip(int pixelSize) const;
    // The text in white on transparent (the caller owns the surface); null for empty text.
    SDL_Surface* Render(std::string_view utf8, int pixelSize) const;
    // The text as it is drawn: tabs become spaces.
    static std::string Printable(std::string_view utf8);

private:
    TTF_Font* AtSize(int pixelSize) const;

    std::string path_;
    mutable std::map<int, TTF_Font*> sizes_;
    mutable bool failed_ = false;
};

} // namespace Engine::UI
