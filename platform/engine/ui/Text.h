#pragma once

#include "platform/engine/math/Vector4.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextAnchor.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Texture;
}

namespace Engine::UI {

class Font;

// A text label: UTF-8 text in one font and size (canvas units), wrapped to its rect's width,
// aligned in the rect inside its margins. Glyphs are rendered at the label's size on screen,
// so text stays sharp on a scaled canvas; the rendered lines are kept until the text, font,
// size or width changes (a new colour does not render again). With richText, markup tags
// ("<b>", "<color=#f00>") are left out of what is shown.
class Text : public Graphic {
public:
    std::string text;
    // None: the shipped font.
    std::shared_ptr<Font> font;
    float fontSize = 24.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = false;
    // False: lines longer than the rect run past it.
    bool wrap = true;
    float lineSpacing = 1.0f;
    // Left, top, right, bottom, in canvas units.
    Vector4 margin;

    // The text as shown: markup removed for rich text.
    std::string displayedText() const;
    // Lines as wrapped at the given width in canvas units (infinite width: paragraphs only).
    std::vector<std::string> Lines(float width) const;

    void Draw(UIPainter& painter) override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    Text() = default;
    // Rendered lines belong to one label.
    Text(const Text& other);

private:
    std::shared_ptr<Font> usedFont() const;
    std::vector<std::string> Wrap(const std::string& shown, float widthPixels, int pixelSize) const;

    struct Line {
        std::shared_ptr<Texture> texture;
        float width = 0.0f;
        float height = 0.0f;
    };
    struct Cache {
        std::string text;
        const Font* font = nullptr;
        int pixelSize = 0;
        int wrapPixels = 0;
        std::vector<Line> lines;
    };
    Cache cache_;
};

} // namespace Engine::UI
