/*
 * Turns the frame just drawn into a PNG: Capture reads the pixels back, and WritePng checks them,
 * makes the folder and encodes. WritePng only fills in its error text; Capture does the logging.
 */
#include "engine/render/Screenshot.h"

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

#include <stb/stb_image_write.h>

#include <filesystem>

namespace eng {

bool Screenshot::WritePng(const FramePixels& pixels, const std::string& path, std::string& error) {
    // Widened to size_t before multiplying, so a large frame does not overflow int.
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgba.size() < size_t(pixels.width) * size_t(pixels.height) * 4) {
        error = "no pixels";
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // With ec there is no exception for a folder that cannot be made; the write below fails
    // instead.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    int stride = pixels.width * 4;
    // For 2 x 3 pixels the stride is 8, so rows are read from bytes 16, 8 and 0.
    const uint8_t* lastRow = pixels.rgba.data() + size_t(pixels.height - 1) * size_t(stride);
    // A negative stride walks the rows from the last one up: top to bottom in the image.
    if (!stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, lastRow, -stride)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool Screenshot::Capture(Renderer& renderer, const std::string& path) {
    FramePixels px;
    if (!renderer.ReadPixels(px)) {
        Log::Error("render", "screenshot '{}' not written: the frame cannot be read", path);
        return false;
    }
    std::string error;
    if (!WritePng(px, path, error)) {
        Log::Error("render", "screenshot '{}' not written: {}", path, error);
        return false;
    }
    Log::Info("render", "screenshot written to {} ({}x{})", path, px.width, px.height);
    return true;
}

}  // namespace eng
