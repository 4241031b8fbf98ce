#pragma once
// An RGBA8 image for the renderer, from a PNG file or made in code. The GL renderer uploads it
// on first use and again after each change.

#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class TextureFilter : uint8_t { Point, Bilinear };
enum class TextureWrap : uint8_t { Clamp, Repeat };

class Texture {
public:
    Texture() = default;
    Texture(int width, int height, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string name;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;

    int width() const { return w; }
    int height() const { return h; }
    // Rows top to bottom, 4 bytes per pixel.
    const std::vector<uint8_t>& Pixels() const { return pixels; }
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    void SetPixel(int x, int y, const Color& c);
    Color GetPixel(int x, int y) const;
    // Call after changing pixels, filter or wrap in place.
    void Apply() { ++version; }
    uint32_t Version() const { return version; }

    // The AssetStore loader for "png".
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& path, std::string& error);
    static std::shared_ptr<Texture> FromPngMemory(const uint8_t* data, size_t size, std::string& error);
    // A 1x1 white texture, what materials sample when a texture is missing.
    static const std::shared_ptr<Texture>& White();

    struct Gpu {
        uint32_t name = 0;
        uint32_t generation = 0;
        uint32_t version = 0;
    };
    Gpu& GpuState() const { return gpu; }

private:
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;
    uint32_t version = 1;
    mutable Gpu gpu;
};

}  // namespace eng
