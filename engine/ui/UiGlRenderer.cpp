/*
 * Turns each canvas's batches into indexed draws over the whole screen. Init must succeed first,
 * as Draw returns at once until ready is set. Draw fetches a canvas's GL objects through Buffers,
 * uploads vertices and indices if the batch version moved, then sets program, uniforms and
 * textures for each draw. Objects are tied to a GPU generation and made anew when it changes;
 * those of canvases not drawn in a call are released at its end.
 */
#include "engine/ui/UiGlRenderer.h"

#include "engine/render/GpuResources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/GlyphAtlas.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace eng {

// The canvas origin lands in the middle of the screen. At 2 pixels per unit on 800x600, position
// (-100, 50) becomes pixel (200, 400), then (-0.5, 0.33) in clip space. vCanvas passes on the
// unrounded position, so clipping stays in canvas units even for snapped glyphs.
const char* UiGlRenderer::VertexSource() {
    return R"GLSL(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in float aKind;
uniform vec4 uUiCanvas;   // x: screen pixels per canvas unit
uniform vec4 uUiScreen;   // width, height in pixels
out vec2 vUV;
out vec4 vColor;
out vec4 vClip;
out vec2 vCanvas;
flat out float vKind;
void main() {
    vec2 px = aPosition * uUiCanvas.x + uUiScreen.xy * 0.5;
    // Glyph quads are rasterised at screen size: whole pixels keep them sharp.
    if (aKind > 0.5 && aKind < 1.5) px = floor(px + 0.5);
    gl_Position = vec4(px / uUiScreen.xy * 2.0 - 1.0, 0.0, 1.0);
    vUV = aUV;
    vColor = aColor;
    vClip = aClip;
    vCanvas = aPosition;
    vKind = aKind;
}
)GLSL";
}

// The clip rectangle holds its minimum in xy and its maximum in zw. Kind 0 multiplies the colour
// by _MainTex, kind 1 takes only alpha from the glyph atlas, and higher kinds keep the plain
// vertex colour.
const char* UiGlRenderer::FragmentSource() {
    return R"GLSL(
uniform sampler2D _MainTex;
uniform sampler2D _GlyphTex;
in vec2 vUV;
in vec4 vColor;
in vec4 vClip;
in vec2 vCanvas;
flat in float vKind;
out vec4 fragColor;
void main() {
    if (vCanvas.x < vClip.x || vCanvas.y < vClip.y || vCanvas.x > vClip.z || vCanvas.y > vClip.w) discard;
    vec4 c = vColor;
    if (vKind < 0.5) c *= texture(_MainTex, vUV);
    else if (vKind < 1.5) c.a *= texture(_GlyphTex, vUV).a;
    fragColor = c;
}
)GLSL";
}

UiGlRenderer::UiGlRenderer() = default;

UiGlRenderer::~UiGlRenderer() {
    for (auto& [c, b] : buffers) {
        GpuResources::Release(GpuKind::VertexArray, b.vao, b.generation);
        GpuResources::Release(GpuKind::Buffer, b.vbo, b.generation);
        GpuResources::Release(GpuKind::Buffer, b.ibo, b.generation);
    }
}

bool UiGlRenderer::Init(std::string& error) {
    if (!device.Init(error)) return false;
    RenderState state;
    state.blend = BlendMode::Alpha;
    state.cull = CullMode::Off;
    state.zWrite = false;
    state.zTest = false;
    state.queue = RenderQueue::Overlay;
    shader = std::make_shared<Shader>("UI", VertexSource(), FragmentSource(), MaterialProperties{}, state);
    // Compiled here only to report shader errors from Init; the program is released at once, and
    // Draw gets its own from device.Program.
    Shader::Gpu probe;
    if (!GlDevice::Compile(*shader, probe, error)) return false;
    GpuResources::Release(GpuKind::Program, probe.program, probe.generation);
    ready = true;
    return true;
}

UiGlRenderer::CanvasGpu& UiGlRenderer::Buffers(const Canvas& canvas) {
    CanvasGpu& b = buffers[&canvas];
    // Names made under another generation are dropped without a release. Resetting the entry also
    // puts version back to 0, the value Draw compares with the batches' version to decide on an
    // upload.
    if (b.generation != GpuResources::Generation()) {
        b = {};
        b.generation = GpuResources::Generation();
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ibo);
        device.BindVertexArray(b.vao);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        // The vertex array records this binding, so it must be bound first. Draw relies on that
        // when it fills and reads the index buffer without binding it again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ibo);
        const GLsizei stride = sizeof(UiBatchVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiBatchVertex, x)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiBatchVertex, u)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiBatchVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiBatchVertex, clip)));
        glEnableVertexAttribArray(4);
        // Not normalized, unlike the colour: a byte of 1 reaches the shader as 1.0, which its
        // tests at 0.5 and 1.5 need.
        glVertexAttribPointer(4, 1, GL_UNSIGNED_BYTE, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiBatchVertex, kind)));
    }
    b.seen = true;
    return b;
}

void UiGlRenderer::Draw(const std::vector<Canvas*>& canvases, int screenWidth, int screenHeight, GlyphAtlas& glyphs) {
    if (!ready || screenWidth <= 0 || screenHeight <= 0) return;
    device.InvalidateState();
    device.SetState(shader->DefaultState());
    glDisable(GL_SCISSOR_TEST);
    // Colours are written as they are, with no conversion from linear to sRGB.
    glDisable(GL_FRAMEBUFFER_SRGB);
    glViewport(0, 0, screenWidth, screenHeight);
    const uint32_t glyphTex = device.TextureName(glyphs.texture().get());

    // Buffers sets the mark again for each canvas drawn. One with no draws is skipped before that,
    // so its objects are released below too and made again when it next has something to show.
    for (auto& [c, b] : buffers) b.seen = false;
    for (const Canvas* canvas : canvases) {
        const CanvasBatcher& batches = canvas->Batches();
        if (batches.Draws().empty()) continue;
        CanvasGpu& b = Buffers(*canvas);
        device.BindVertexArray(b.vao);
        if (b.version != batches.Version()) {
            // The array buffer binding is not part of the vertex array's state, so it has to be
            // set before the upload.
            glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batches.Vertices().size() * sizeof(UiBatchVertex)), batches.Vertices().data(),
                         GL_DYNAMIC_DRAW);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(batches.Indices().size() * sizeof(uint32_t)), batches.Indices().data(),
                         GL_DYNAMIC_DRAW);
            b.version = batches.Version();
        }
        const float scale = canvas->scaleFactor();
        for (const UiDraw& d : batches.Draws()) {
            const Shader& s = d.material && d.material->shader() ? *d.material->shader() : *shader;
            const Shader::Gpu* gpu = device.Program(s);
            // Without a usable program only this draw is left out; the rest of the canvas still
            // shows.
            if (!gpu) continue;
            device.UseProgram(gpu->program);
            if (d.material) device.ApplyMaterial(*gpu, s, *d.material, nullptr);
            GlDevice::SetVector(*gpu, "uUiCanvas", scale, 0, 0, 0);
            GlDevice::SetVector(*gpu, "uUiScreen", float(screenWidth), float(screenHeight), 0, 0);
            // Set after the material is applied, so the draw's own texture is the one bound to
            // _MainTex.
            device.SetTextureUnit(*gpu, "_MainTex", device.TextureName(d.texture));
            device.SetTextureUnit(*gpu, "_GlyphTex", glyphTex);
            // The last argument is a byte offset into the bound index buffer: an indexStart of 6
            // gives 24.
            glDrawElements(GL_TRIANGLES, GLsizei(d.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(size_t(d.indexStart) * sizeof(uint32_t)));
        }
    }
    // Buffers of canvases that are gone.
    for (auto it = buffers.begin(); it != buffers.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        GpuResources::Release(GpuKind::VertexArray, it->second.vao, it->second.generation);
        GpuResources::Release(GpuKind::Buffer, it->second.vbo, it->second.generation);
        GpuResources::Release(GpuKind::Buffer, it->second.ibo, it->second.generation);
        it = buffers.erase(it);
    }
    // Unbound so that a later index buffer binding elsewhere can't change the last canvas's vertex
    // array.
    device.BindVertexArray(0);
    device.UseProgram(0);
}

}  // namespace eng
