#pragma once
// The GL work under the renderer: compiling shaders (with the fallback on failure), uploading
// meshes and textures when they change, applying material values to a program, and caching the
// fixed-function state. Needs a current GL 3.3 context.

#include "engine/render/FaceVertices.h"
#include "engine/render/Shader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Mesh;
class Texture;
class Material;
class MaterialProperties;

class GlDevice {
public:
    bool Init(std::string& error);
    void Shutdown();

    // The shader's variant for these keywords, compiled on first use; the fallback's when it
    // does not compile, and null only when even that fails.
    const Shader::Gpu* Program(const Shader& shader, uint32_t keywords = 0);
    // Compiles sources now; false with the driver's log.
    static bool Compile(const Shader& shader, uint32_t keywords, Shader::Gpu& gpu, std::string& error);
    static bool Compile(const Shader& shader, Shader::Gpu& gpu, std::string& error) { return Compile(shader, 0, gpu, error); }
    // The keywords a draw needs: the frame's (spots, fog) and the material's (texture, panorama).
    static uint32_t KeywordsFor(const Material& material, const MaterialProperties* overrides, uint32_t frameKeywords);

    void UseProgram(uint32_t program);
    void BindMesh(const Mesh& mesh);
    void BindVertexArray(uint32_t vao);
    uint32_t TextureName(const Texture* texture);
    uint32_t WhiteTexture() const { return white; }
    // A software rasteriser: every pass that reads another's output is a full stop there, so a
    // read back costs little and some passes choose their pixels from it.
    bool SoftwareRaster() const { return software; }
    void SetState(const RenderState& state);

    // Sets every uniform of the program from, in order of precedence, the overrides, the
    // material, the shader's defaults, and plain defaults.
    void ApplyMaterial(const Shader::Gpu& gpu, const Shader& shader, const Material& material,
                       const MaterialProperties* overrides);
    // One uniform by name, when the program has it.
    static void SetFloat(const Shader::Gpu& gpu, std::string_view name, float v);
    static void SetVector(const Shader::Gpu& gpu, std::string_view name, float x, float y, float z, float w);
    void SetTextureUnit(const Shader::Gpu& gpu, std::string_view name, uint32_t textureName);

    // Forgets cached state (after outside code such as the debug GUI touched GL).
    void InvalidateState();

private:
    uint32_t white = 0;
    uint32_t currentProgram = 0;
    uint32_t currentVao = 0;
    RenderState current;
    bool stateKnown = false;
    bool software = false;
    // Mesh uploads build their GPU copy here (kept, so a mesh that changes often allocates once).
    std::vector<FaceVertex> uploadVertices;
    std::vector<uint32_t> uploadIndices;
    std::vector<uint8_t> uploadScratch;
};

}  // namespace eng
