#pragma once
// GLSL vertex and fragment sources with the properties they read (and their defaults) and the
// render state materials start from. The engine's shaders are built in (ShaderLibrary); others
// load from ".shader" files. Both get the shared prelude: the frame block, bending, fog and light.

#include "engine/render/MaterialProperties.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class BlendMode : uint8_t { Opaque, Alpha, Additive };
enum class CullMode : uint8_t { Back, Front, Off };

// Draw order buckets: opaque first, then the sky, then transparent back to front.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

// Features a shader is compiled with or without ("#define TEXTURE" ...), so no draw pays for
// what it does not use: the software rasteriser runs both sides of every branch.
namespace ShaderKeyword {
constexpr uint32_t Texture = 1u << 0;   // the material has a _MainTex
constexpr uint32_t Spots = 1u << 1;     // spot or point lights reach the view
constexpr uint32_t Fog = 1u << 2;       // fog is on (and the material's _UseFog is not 0)
constexpr uint32_t Panorama = 1u << 3;  // the sky samples its _MainTex as a panorama
constexpr uint32_t Count = 4;           // keywords a shader file can name
// With Spots, how many lights the draw shades (1 to 4) as count - 1 in two bits: a variant per
// count, so a draw reached by one light pays for one. Shaders with Spots have them all.
constexpr uint32_t SpotCountShift = 4;
constexpr uint32_t SpotCountBits = 3u << SpotCountShift;
constexpr uint32_t VariantBits = 6;
// The keywords of a draw shading `lights` spot or point lights (0 to 4).
constexpr uint32_t ForSpots(int lights) {
    return lights <= 0 ? 0u : Spots | (uint32_t(std::min(lights, 4) - 1) << SpotCountShift);
}
constexpr int SpotCount(uint32_t keywords) {
    return (keywords & Spots) ? int((keywords & SpotCountBits) >> SpotCountShift) + 1 : 0;
}
}  // namespace ShaderKeyword

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool zWrite = true;
    bool zTest = true;
    int queue = RenderQueue::Geometry;
};

class Shader {
public:
    Shader(std::string name, std::string vertexSource, std::string fragmentSource, MaterialProperties defaults = {},
           RenderState state = {}, uint32_t keywords = 0);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return shaderName; }
    const std::string& VertexSource() const { return vertex; }
    const std::string& FragmentSource() const { return fragment; }
    const MaterialProperties& Defaults() const { return defaults; }
    const RenderState& DefaultState() const { return state; }
    // The ShaderKeyword bits this shader has variants for.
    uint32_t Keywords() const { return keywordMask; }

    // A built-in shader by name ("Lit", "Unlit", "Sky", "Particle"...), else null.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // The AssetStore loader for "shader" files:
    //   #property color _Color 1 1 1 1      (color, float, vector, texture)
    //   #state blend alpha cull off zwrite off queue 3000
    //   #keywords TEXTURE SPOTS FOG PANORAMA
    //   #vertex ... #fragment ...
    static std::shared_ptr<Shader> Load(const std::filesystem::path& path, std::string& error);
    static std::shared_ptr<Shader> Parse(const std::string& text, const std::string& name, std::string& error);

    struct Uniform {
        std::string name;
        int location = -1;
        uint32_t glType = 0;
        int textureUnit = -1;
    };
    // One compiled variant (a set of keywords).
    struct Gpu {
        uint32_t program = 0;
        uint32_t generation = 0;
        bool failed = false;  // compile or link failed; draws use the fallback
        std::vector<Uniform> uniforms;
        int drawSpots = -1;  // the per-draw light array, set by the renderer (not a material value)
    };
    Gpu& GpuState(uint32_t keywords = 0) const { return variants[keywords & keywordMask & ((1u << ShaderKeyword::VariantBits) - 1)]; }

private:
    std::string shaderName, vertex, fragment;
    MaterialProperties defaults;
    RenderState state;
    uint32_t keywordMask = 0;
    mutable Gpu variants[1u << ShaderKeyword::VariantBits];
};

}  // namespace eng
