/*
 * Holds an RGBA8 image in CPU memory and fills it from code or from encoded image data. Both
 * routes go through SetPixels, which keeps the buffer at exactly w * h * 4 bytes; SetPixel and
 * GetPixel index it relying on that. The version counter marks changes for the renderer.
 */
#include "engine/render/Texture.h"

#include "engine/render/GpuResources.h"

#include <stb/stb_image.h>

#include <fstream>
#include <iterator>

namespace eng {

// A new image starts opaque white; negative sizes count as zero.
Texture::Texture(int width, int height, std::string textureName) : name(std::move(textureName)) {
    SetPixels(width, height, std::vector<uint8_t>(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4, 255));
}

Texture::~Texture() { GpuResources::Release(GpuKind::Texture, gpu.name, gpu.generation); }

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    w = std::max(width, 0);
    h = std::max(height, 0);
    // Too short a buffer is padded with 255, too long a one is cut.
    rgba.resize(size_t(w) * size_t(h) * 4, 255);
    pixels = std::move(rgba);
    ++version;
}

// Leaves the version alone, so many pixels can be written before one Apply. Positions outside the
// image are ignored.
void Texture::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    uint8_t* p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
    const float v[4] = {c.r, c.g, c.b, c.a};
    // Rounds to the nearest step: 0.5 becomes 127.5 and is stored as 128, which GetPixel reads
    // back as about 0.502.
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(std::lround(math::Clamp01(v[i]) * 255.0f));
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return Color::Clear();
    const uint8_t* p = &pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
    return {float(p[0]) / 255.0f, float(p[1]) / 255.0f, float(p[2]) / 255.0f, float(p[3]) / 255.0f};
}

std::shared_ptr<Texture> Texture::FromPngMemory(const uint8_t* data, size_t size, std::string& error) {
    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the source has; channels receives the
    // source's own count and goes unused.
    stbi_uc* decoded = stbi_load_from_memory(data, int(size), &width, &height, &channels, 4);
    if (!decoded) {
        error = std::string("not a readable image: ") + stbi_failure_reason();
        return nullptr;
    }
    auto tex = std::make_shared<Texture>();
    // The pixels are copied because the decoded block belongs to stb and is freed next.
    tex->SetPixels(width, height, std::vector<uint8_t>(decoded, decoded + size_t(width) * size_t(height) * 4));
    stbi_image_free(decoded);
    return tex;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto tex = FromPngMemory(bytes.data(), bytes.size(), error);
    // Named after the file without folder or extension: "signs/stop.png" becomes "stop".
    if (tex) tex->name = path.stem().string();
    return tex;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1, "White");
    return white;
}

}  // namespace eng
