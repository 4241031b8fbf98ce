/*
 * Turns shaders, meshes and textures into GL objects on first use and applies materials and render
 * state for drawing. Each cached object carries a generation, compared with
 * GpuResources::Generation() to decide whether it must be created again, while meshes and textures
 * also carry a version that triggers a new upload. The device mirrors the bound program, vertex
 * array and render state to skip redundant GL calls, so code that changes these directly must call
 * InvalidateState afterwards. Init comes first, with a context current; for a draw, the program
 * from Program must be in use before ApplyMaterial or the uniform setters run.
 */
#include "engine/render/GlDevice.h"

#include "engine/log/Log.h"
#include "engine/render/GpuResources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace {

// Assembles one stage's text and compiles it. The order matters: #version has to come first, and
// the defines must precede the prelude and source that test them. On failure the shader object is
// deleted, error holds the log and out is untouched.
bool CompileStage(GLenum stage, uint32_t keywords, const std::string& source, GLuint& out, std::string& error) {
    GLuint s = glCreateShader(stage);
    std::string full = std::string("#version 330 core\n") +
                       (stage == GL_FRAGMENT_SHADER ? "#define FRAGMENT_STAGE\n" : "#define VERTEX_STAGE\n");
    // Indexed by keyword bit, so the entries must follow the bit order in ShaderKeyword and number
    // at least Count.
    static const char* kDefines[] = {"#define TEXTURE\n", "#define SPOTS\n", "#define FOG\n", "#define PANORAMA\n"};
    for (uint32_t i = 0; i < ShaderKeyword::Count; ++i)
        if (keywords & (1u << i)) full += kDefines[i];
    full += "#define SPOT_COUNT " + std::to_string(ShaderKeyword::SpotCount(keywords)) + "\n";
    // The #line directive restarts the numbering, so errors in the log point into the shader's own
    // source and not into the prelude.
    full += ShaderLibrary::Prelude() + "#line 1\n" + source;
    const char* text = full.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The reported length includes the terminating null and may be 0. At least one byte is
        // allocated, and the trailing nulls and newlines are trimmed below.
        std::string log(size_t(std::max(len, 1)), '\0');
        glGetShaderInfoLog(s, len, nullptr, log.data());
        while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + ": " + log;
        glDeleteShader(s);
        return false;
    }
    out = s;
    return true;
}

}  // namespace

bool GlDevice::Init(std::string& error) {
    int version = epoxy_gl_version();
    // The version is major * 10 + minor, so 33 means 3.3 and a 3.1 context is reported from 31 as
    // 31 / 10 and 31 % 10.
    if (version < 33) {
        error = "OpenGL 3.3 is needed, the context offers " + std::to_string(version / 10) + "." + std::to_string(version % 10);
        return false;
    }
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A null renderer string becomes an empty name, which matches none of the software rasterisers
    // below.
    const std::string_view name = renderer ? renderer : "";
    software = name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos || name.find("SwiftShader") != name.npos;
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    const uint8_t px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The default minifying filter wants mipmaps. This texture has a single level, so without a
    // plain filter it would be incomplete and would not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    InvalidateState();
    return true;
}

// Needs the context still current. Zeroing the name makes a second call do nothing.
void GlDevice::Shutdown() {
    if (white) glDeleteTextures(1, &white);
    white = 0;
}

// Brings the mirror and GL back into step. Program and vertex array are really unbound, so the
// cached zeros are true; render state is only marked unknown, which makes the next SetState issue
// every setting.
void GlDevice::InvalidateState() {
    stateKnown = false;
    currentProgram = 0;
    currentVao = 0;
    glUseProgram(0);
    glBindVertexArray(0);
}

// Builds one keyword variant: both stages, the link, then a list of the uniforms that
// ApplyMaterial will fill. gpu is written only once linking has succeeded, and each failure path
// deletes the GL objects made so far.
bool GlDevice::Compile(const Shader& shader, uint32_t keywords, Shader::Gpu& gpu, std::string& error) {
    GLuint vs = 0, fs = 0;
    if (!CompileStage(GL_VERTEX_SHADER, keywords, shader.VertexSource(), vs, error)) return false;
    if (!CompileStage(GL_FRAGMENT_SHADER, keywords, shader.FragmentSource(), fs, error)) {
        glDeleteShader(vs);
        return false;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    // Attached shaders are only flagged for deletion here; GL frees them when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(prog, GL_INFO_LOG_LENGTH, &len);
        std::string log(size_t(std::max(len, 1)), '\0');
        glGetProgramInfoLog(prog, len, nullptr, log.data());
        while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
        error = "link: " + log;
        glDeleteProgram(prog);
        return false;
    }
    GLuint block = glGetUniformBlockIndex(prog, "Frame");
    // Programs that use the Frame block all read it from the same binding point, so one bound
    // buffer serves them. A program without the block reports GL_INVALID_INDEX.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(prog, block, ShaderLibrary::kFrameBlockBinding);

    gpu.uniforms.clear();
    // -1 marks a program without uDrawSpots; GL ignores uniform writes to that location.
    gpu.drawSpots = -1;
    GLint count = 0;
    glGetProgramiv(prog, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below writes to the program in use, so it must be bound first. This bypasses
    // UseProgram, which is why Program resets currentProgram after compiling.
    glUseProgram(prog);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        GLuint index = GLuint(i);
        GLint blockIndex = -1;
        glGetActiveUniformsiv(prog, 1, &index, GL_UNIFORM_BLOCK_INDEX, &blockIndex);
        // Members of a uniform block get their values from a buffer and have no location to set.
        if (blockIndex != -1) continue;
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(prog, index, sizeof(name), nullptr, &size, &type, name);
        // GL reports an array uniform with [0] after its name, hence the prefix test. It is kept
        // out of the list so that ApplyMaterial doesn't overwrite it.
        if (std::string_view(name).starts_with("uDrawSpots")) {
            gpu.drawSpots = glGetUniformLocation(prog, "uDrawSpots");
            continue;
        }
        Shader::Uniform u;
        u.name = name;
        u.location = glGetUniformLocation(prog, name);
        u.glType = type;
        if (type == GL_SAMPLER_2D) {
            // Samplers get units 0, 1, 2 and so on in the order GL reports them. The number is
            // stored in the program, so it is set once here and later draws only bind textures to
            // the unit.
            u.textureUnit = unit++;
            glUniform1i(u.location, u.textureUnit);
        }
        gpu.uniforms.push_back(std::move(u));
    }
    glUseProgram(0);
    gpu.program = prog;
    gpu.generation = GpuResources::Generation();
    return true;
}

// Chooses the shader variant for a draw, starting from the frame's keywords and adjusting them by
// material.
uint32_t GlDevice::KeywordsFor(const Material& material, const MaterialProperties* overrides, uint32_t frameKeywords) {
    uint32_t k = frameKeywords;
    const MaterialProperty* tex = overrides ? overrides->Find("_MainTex") : nullptr;
    if (!tex) tex = material.Properties().Find("_MainTex");
    // An override of _MainTex wins even when its texture is null, which turns texturing off for a
    // material that has one.
    if (tex && tex->texture) k |= ShaderKeyword::Texture;
    // Fog is opt-out: a material without _UseFog keeps whatever the frame asked for.
    if (material.HasProperty("_UseFog") && material.GetFloat("_UseFog") < 0.5f) k &= ~ShaderKeyword::Fog;
    if (material.GetFloat("_Panorama") > 0.5f) k |= ShaderKeyword::Panorama;
    // Bits the shader doesn't know are dropped, so they can't select extra variants that would
    // compile to the same program.
    return k & material.shader()->Keywords();
}

// Finds or compiles the variant for these keywords. A failed variant is replaced by the fallback
// shader, and the result is null when the fallback itself has failed, so callers must check it.
const Shader::Gpu* GlDevice::Program(const Shader& shader, uint32_t keywords) {
    keywords &= shader.Keywords();
    Shader::Gpu& gpu = shader.GpuState(keywords);
    if (gpu.generation != GpuResources::Generation()) {
        gpu = {};
        gpu.generation = GpuResources::Generation();
        std::string error;
        if (!Compile(shader, keywords, gpu, error)) {
            // The failure is cached with the current generation, so a broken shader is compiled
            // and logged once and not again on every draw.
            gpu.failed = true;
            gpu.generation = GpuResources::Generation();
            Log::Error("render", "shader '{}' failed to compile ({}); drawing with the plain fallback", shader.name(), error);
        }
        // Compile may have changed the bound program behind the mirror; with 0 here the next
        // UseProgram of a real program reaches GL.
        currentProgram = 0;
    }
    if (!gpu.failed) return &gpu;
    const Shader& fb = *ShaderLibrary::Fallback();
    // Stops the recursion when the fallback is the shader that failed.
    if (&fb == &shader) return nullptr;
    return Program(fb);
}

void GlDevice::UseProgram(uint32_t program) {
    if (program == currentProgram) return;
    glUseProgram(program);
    currentProgram = program;
}

void GlDevice::BindVertexArray(uint32_t vao) {
    if (vao == currentVao) return;
    glBindVertexArray(vao);
    currentVao = vao;
}

// Binds the mesh's vertex array, creating it for a new generation and uploading its data when the
// version differs. The vertex array stays bound for the draw.
void GlDevice::BindMesh(const Mesh& mesh) {
    Mesh::Gpu& g = mesh.GpuState();
    if (g.generation != GpuResources::Generation()) {
        g = {};
        g.generation = GpuResources::Generation();
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        // The vertex array must be bound before the buffers: it records the index buffer binding,
        // and each attribute pointer records the array buffer bound at that moment.
        glBindVertexArray(g.vao);
        currentVao = g.vao;
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const GLsizei stride = sizeof(FaceVertex);
        auto attribute = [stride](GLuint location, GLint size, GLenum type, GLboolean normalized, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location, size, type, normalized, stride, reinterpret_cast<void*>(offset));
        };
        // MeshVertex offsets work with the FaceVertex stride because the mesh vertex is the first
        // member of FaceVertex.
        attribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, position));
        attribute(1, 3, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, normal));
        // Colour bytes are normalised, so 255 reaches the shader as 1.0.
        attribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(MeshVertex, color));
        attribute(3, 2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, uv));
        // After the per-instance inputs (4 to 9): tangent and second uv, for shaders that ask,
        // then the face's other two corners (on each triangle's last corner).
        attribute(10, 4, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, tangent));
        attribute(11, 2, GL_FLOAT, GL_FALSE, offsetof(MeshVertex, uv2));
        attribute(12, 3, GL_FLOAT, GL_FALSE, offsetof(FaceVertex, faceA));
        attribute(13, 3, GL_FLOAT, GL_FALSE, offsetof(FaceVertex, faceB));
    } else {
        BindVertexArray(g.vao);
    }
    if (g.version != mesh.Version()) {
        BuildFaceVertices(mesh.Vertices(), mesh.Indices(), uploadVertices, uploadIndices, uploadScratch);
        // The array buffer binding isn't part of the vertex array, so it is bound again for the
        // upload. The index buffer came back with the vertex array.
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(uploadVertices.size() * sizeof(FaceVertex)), uploadVertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(uploadIndices.size() * sizeof(uint32_t)), uploadIndices.data(), GL_STATIC_DRAW);
        g.version = mesh.Version();
    }
}

// Returns the GL name to bind, with the white texture for a null or empty one. An upload binds to
// whichever unit is active, so callers select the unit first.
uint32_t GlDevice::TextureName(const Texture* texture) {
    if (!texture || texture->width() == 0 || texture->height() == 0) return white;
    Texture::Gpu& g = texture->GpuState();
    if (g.generation != GpuResources::Generation()) {
        g = {};
        g.generation = GpuResources::Generation();
        glGenTextures(1, &g.name);
    }
    if (g.version != texture->Version()) {
        glBindTexture(GL_TEXTURE_2D, g.name);
        // Stored top row first; GL wants the bottom row first so that v = 0 is the bottom.
        int w = texture->width(), h = texture->height();
        const std::vector<uint8_t>& px = texture->Pixels();
        std::vector<uint8_t> flipped(px.size());
        size_t row = size_t(w) * 4;
        // With h = 4, output row 0 comes from row 3 and output row 3 from row 0.
        for (int y = 0; y < h; ++y)
            std::copy(px.begin() + long(size_t(h - 1 - y) * row), px.begin() + long(size_t(h - y) * row), flipped.begin() + long(size_t(y) * row));
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        // Filter and wrap are set as part of the upload, so a change to either takes effect here
        // only along with a new version.
        bool linear = texture->filter == TextureFilter::Bilinear;
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        GLint wrap = texture->wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        g.version = texture->Version();
    }
    return g.name;
}

// Issues only the settings that differ from the last call, or all of them when the state is
// unknown.
void GlDevice::SetState(const RenderState& s) {
    if (!stateKnown || s.blend != current.blend) {
        if (s.blend == BlendMode::Opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage accumulates: 0.5 drawn over 0.5 gives 0.5
            // + 0.5 * 0.5 = 0.75, where the colour factors would give 0.5. The remaining mode
            // simply adds.
            if (s.blend == BlendMode::Alpha)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            else
                glBlendFunc(GL_ONE, GL_ONE);
        }
    }
    if (!stateKnown || s.cull != current.cull) {
        if (s.cull == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(s.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }
    // The depth mask also governs glClear, so clearing depth needs zWrite on beforehand.
    if (!stateKnown || s.zWrite != current.zWrite) glDepthMask(s.zWrite ? GL_TRUE : GL_FALSE);
    if (!stateKnown || s.zTest != current.zTest) {
        // With the depth test disabled GL writes no depth either, whatever zWrite says.
        if (s.zTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
    }
    current = s;
    stateKnown = true;
}

// Fills every listed uniform of the program in use, including those without a property, because a
// program keeps the values left by the previous material.
void GlDevice::ApplyMaterial(const Shader::Gpu& gpu, const Shader& shader, const Material& material,
                             const MaterialProperties* overrides) {
    auto find = [&](std::string_view name) {
        const MaterialProperty* p = overrides ? overrides->Find(name) : nullptr;
        if (!p) p = material.Properties().Find(name);
        if (!p) p = shader.Defaults().Find(name);
        // When the fallback shader stands in, the material's own shader can still supply defaults
        // the fallback lacks.
        if (!p && &shader != material.shader().get()) p = material.shader()->Defaults().Find(name);
        return p;
    };
    for (const Shader::Uniform& u : gpu.uniforms) {
        const MaterialProperty* p = find(u.name);
        // Without a property, a name containing Color gets white and others get zero.
        Vec4 v = p ? p->value : (u.name.find("Color") != std::string::npos ? Vec4(1) : Vec4(0));
        switch (u.glType) {
            case GL_FLOAT: glUniform1f(u.location, v.x); break;
            case GL_FLOAT_VEC2: glUniform2f(u.location, v.x, v.y); break;
            case GL_FLOAT_VEC3: glUniform3f(u.location, v.x, v.y, v.z); break;
            case GL_FLOAT_VEC4: glUniform4f(u.location, v.x, v.y, v.z, v.w); break;
            case GL_INT: glUniform1i(u.location, int(v.x)); break;
            case GL_SAMPLER_2D:
                glActiveTexture(GL_TEXTURE0 + GLenum(u.textureUnit));
                glBindTexture(GL_TEXTURE_2D, TextureName(p ? p->texture.get() : nullptr));
                break;
            default: break;
        }
    }
    // Later binds and uploads expect unit 0 to be active.
    glActiveTexture(GL_TEXTURE0);
}

// Writes to the program in use, which must be the one gpu describes. A name the program lacks, or
// that the linker dropped as unused, is ignored.
void GlDevice::SetFloat(const Shader::Gpu& gpu, std::string_view name, float v) {
    for (const Shader::Uniform& u : gpu.uniforms)
        if (u.name == name) glUniform1f(u.location, v);
}

void GlDevice::SetVector(const Shader::Gpu& gpu, std::string_view name, float x, float y, float z, float w) {
    for (const Shader::Uniform& u : gpu.uniforms)
        if (u.name == name) glUniform4f(u.location, x, y, z, w);
}

// Binds a raw GL texture to the unit Compile gave this sampler, with 0 replaced by white. Call it
// after ApplyMaterial, which binds its own choice to the same unit.
void GlDevice::SetTextureUnit(const Shader::Gpu& gpu, std::string_view name, uint32_t textureName) {
    for (const Shader::Uniform& u : gpu.uniforms)
        if (u.name == name) {
            glActiveTexture(GL_TEXTURE0 + GLenum(u.textureUnit));
            glBindTexture(GL_TEXTURE_2D, textureName ? textureName : white);
            glActiveTexture(GL_TEXTURE0);
        }
}

}  // namespace eng
