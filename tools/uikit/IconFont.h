#pragma once
// Renders single glyphs of an icon font into alpha masks, fitted to a square.

#include <memory>
#include <string>
#include <vector>

namespace uikit {

struct GlyphMask {
    int width = 0, height = 0;
    std::vector<unsigned char> alpha;
};

class IconFont {
public:
    explicit IconFont(const std::string& path);
    ~IconFont();
    IconFont(const IconFont&) = delete;
    IconFont& operator=(const IconFont&) = delete;

    bool Loaded() const { return loaded; }
    // The glyph scaled so its larger side is box pixels; empty when the font lacks it.
    GlyphMask Render(unsigned codePoint, int box);

private:
    struct Library;
    std::unique_ptr<Library> lib;
    bool loaded = false;
};

}  // namespace uikit
