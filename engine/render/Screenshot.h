#pragma once
// Frame captures as PNG files.

#include <string>

namespace eng {

class Renderer;
struct FramePixels;

class Screenshot {
public:
    // Reads the frame the renderer just drew and writes it; false with a log line on failure.
    static bool Capture(Renderer& renderer, const std::string& path);
    // Rows come bottom to top (as GL reads them) and are written top to bottom.
    static bool WritePng(const FramePixels& pixels, const std::string& path, std::string& error);
};

}  // namespace eng
