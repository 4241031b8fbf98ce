/*
 * Adds bloom over the finished frame in three steps that hand over through two kept targets: a
 * blit fills `quarter`, a bright pass reads it into `bloom`, and a composite adds that to the
 * default framebuffer. Apply runs them in this order and ends with the default framebuffer bound
 * at full viewport. VisibleRects is plain CPU work on pixels read back from `bloom`; it limits the
 * composite when the device is a software rasteriser. The generation number ties the GL names held
 * here to the context they were made in.
 */
#include "engine/render/GlPostProcess.h"

#include "engine/log/Log.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GpuResources.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace eng {

GlPostProcess::~GlPostProcess() { Release(); }

// Deletes the names only while the context that made them is current; after a context change the
// same numbers may belong to other objects, so they are just forgotten. Generation 0 means nothing
// is held, so a second call makes no GL calls.
void GlPostProcess::Release() {
    if (generation != 0 && generation == GpuResources::Generation()) {
        FreeGlTarget(quarter);
        FreeGlTarget(bloom);
        if (rectVbo) glDeleteBuffers(1, &rectVbo);
        if (rectVao) glDeleteVertexArrays(1, &rectVao);
    }
    quarter = bloom = {};
    rectVao = rectVbo = 0;
    generation = 0;
}

void GlPostProcess::VisibleRects(const uint8_t* rgba, int bw, int bh, int width, int height, float scale, int tile,
                                 std::vector<int>& out) {
    out.clear();
    // Bad sizes, no pixels or a scale of zero or less give an empty list; the check also keeps the
    // divisions below finite.
    if (!rgba || bw <= 0 || bh <= 0 || width <= 0 || height <= 0 || tile <= 0 || scale <= 0) return;
    // A texel matters from this 8-bit value on; a little under half a step, so rounding in the
    // sampler's filtering never decides.
    const float from = 0.45f / scale;
    // The texels whose filtering reaches pixel columns [p0, p1) of an axis of n pixels over m texels.
    auto span = [](int p0, int p1, int n, int m, int& t0, int& t1) {
        // Pixel centres are mapped to texel space, with a spare texel on each side. For 1280
        // pixels over 160 texels, k is 0.125, and columns 64 to 128 give texels 6 to 17, both ends
        // included.
        const float k = float(m) / float(n);
        t0 = std::clamp(int(std::floor((float(p0) + 0.5f) * k - 0.5f)) - 1, 0, m - 1);
        t1 = std::clamp(int(std::floor((float(p1) - 0.5f) * k - 0.5f)) + 2, 0, m - 1);
    };
    auto visible = [&](int x0, int y0, int x1, int y1) {
        int tx0, tx1, ty0, ty1;
        span(x0, x1, width, bw, tx0, tx1);
        span(y0, y1, height, bh, ty0, ty1);
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx) {
                const uint8_t* p = rgba + (size_t(ty) * size_t(bw) + size_t(tx)) * 4;
                // The brightest channel decides and alpha is ignored. With a scale of 0.2 the
                // limit is 2.25, so a texel of 3 counts and one of 2 does not.
                if (float(std::max({p[0], p[1], p[2]})) >= from) return true;
            }
        return false;
    };
    for (int y0 = 0; y0 < height; y0 += tile) {
        const int y1 = std::min(y0 + tile, height);
        int runStart = -1;
        for (int x0 = 0; x0 <= width; x0 += tile) {
            const bool on = x0 < width && visible(x0, y0, std::min(x0 + tile, width), y1);
            if (on && runStart < 0) runStart = x0;
            if (!on && runStart >= 0) {
                out.insert(out.end(), {runStart, y0, std::min(x0, width), y1});
                runStart = -1;
            }
        }
    }
}

int GlPostProcess::Apply(const PostProcessVolume& volume, GlDevice& device, uint32_t fullScreenVao, int width, int height) {
    if (volume.bloomIntensity <= 0.0f) return 0;
    if (generation != GpuResources::Generation()) {
        quarter = bloom = {};
        generation = GpuResources::Generation();
    }
    int qw = std::max(width / 4, 1), qh = std::max(height / 4, 1);
    int bw = std::max(width / 8, 1), bh = std::max(height / 8, 1);
    // Checking `quarter` covers `bloom` too: an eighth is half of the quarter size rounded down,
    // so it cannot change alone.
    if (quarter.width != qw || quarter.height != qh || !quarter.fbo) {
        if (!MakeGlTarget(quarter, qw, qh, false) || !MakeGlTarget(bloom, bw, bh, false)) {
            Log::Error("render", "bloom targets for {}x{} cannot be made; drawing without bloom", width, height);
            Release();
            // Release set the generation to 0; with it restored and the targets empty, the next
            // call tries again.
            generation = GpuResources::Generation();
            return 0;
        }
        // Room for the most rectangles a frame of this size can have, so none grows mid-run.
        const size_t tiles = size_t((width + 63) / 64) * size_t((height + 63) / 64);
        // Four ints a rectangle, and twelve floats for its six 2D vertices. A 1280x720 frame has
        // 20 x 12 tiles, so 960 ints and 2880 floats. The 63 and 64 here must follow the tile size
        // passed to VisibleRects.
        rects.reserve(tiles * 4);
        rectVertices.reserve(tiles * 12);
        readback.resize(size_t(bw) * size_t(bh) * 4);
    }
    const Shader::Gpu* bright = device.Program(*ShaderLibrary::Find("Hidden/Bright"));
    const Shader::Gpu* comp = device.Program(*ShaderLibrary::Find("Hidden/Composite"));
    if (!bright || !comp) return 0;

    // Each pass here is a full stop for a software rasteriser, so there are three: scale down,
    // bright-and-blur, add back.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, quarter.fbo);
    glBlitFramebuffer(0, 0, width, height, 0, 0, qw, qh, GL_COLOR_BUFFER_BIT, GL_LINEAR);

    RenderState post{BlendMode::Opaque, CullMode::Off, false, false, RenderQueue::Overlay};
    device.SetState(post);
    device.BindVertexArray(fullScreenVao);
    glViewport(0, 0, bw, bh);
    glBindFramebuffer(GL_FRAMEBUFFER, bloom.fbo);
    device.UseProgram(bright->program);
    device.SetTextureUnit(*bright, "_MainTex", quarter.color);
    // One texel of the source image, not of the target being drawn.
    GlDevice::SetVector(*bright, "_TexelSize", 1.0f / float(qw), 1.0f / float(qh), 0, 0);
    GlDevice::SetFloat(*bright, "_Threshold", volume.bloomThreshold);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // The composite adds bloom * intensity * 0.2 * the colour balance; on a software rasteriser
    // only the tiles where that shows are drawn (its own tile size).
    // (The balance's largest factor, as the renderer works it out from the temperature.)
    const float balance = 1.0f + 0.25f * std::abs(std::clamp(volume.temperature, -100.0f, 100.0f) / 100.0f);
    bool everywhere = true;
    if (device.SoftwareRaster()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, bloom.fbo);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, readback.data());
        VisibleRects(readback.data(), bw, bh, width, height, volume.bloomIntensity * 0.2f * balance, 64, rects);
        // Rectangles over nearly the whole frame cost what the full-screen triangle does.
        long long covered = 0;
        for (size_t i = 0; i + 3 < rects.size(); i += 4)
            covered += (long long)(rects[i + 2] - rects[i]) * (rects[i + 3] - rects[i + 1]);
        // Above nine tenths coverage the single triangle is used instead: for 1280x720 that is
        // more than 829440 of 921600 pixels. The wide type keeps the products from overflowing.
        everywhere = covered * 10 > (long long)width * height * 9;
    }
    // Done before the early returns below, because the overlays drawn next rely on the default
    // framebuffer being bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    if (!everywhere && rects.empty()) return 3;
    RenderState add{BlendMode::Additive, CullMode::Off, false, false, RenderQueue::Overlay};
    device.SetState(add);
    const Shader::Gpu* drawn = everywhere ? comp : device.Program(*ShaderLibrary::Find("Hidden/CompositeRects"));
    if (!drawn) return 3;
    device.UseProgram(drawn->program);
    device.SetTextureUnit(*drawn, "_BloomTex", bloom.color);
    GlDevice::SetFloat(*drawn, "_BloomIntensity", volume.bloomIntensity);
    if (everywhere) {
        glDrawArrays(GL_TRIANGLES, 0, 3);
        return 3;
    }
    // The rectangles do not overlap, which additive blending needs: a pixel covered twice would
    // get its bloom twice.
    rectVertices.clear();
    const float sx = 2.0f / float(width), sy = 2.0f / float(height);
    for (size_t i = 0; i + 3 < rects.size(); i += 4) {
        // Pixels to clip space: at a width of 1280, column 0 becomes -1, 640 becomes 0 and 1280
        // becomes 1.
        const float x0 = float(rects[i]) * sx - 1, y0 = float(rects[i + 1]) * sy - 1;
        const float x1 = float(rects[i + 2]) * sx - 1, y1 = float(rects[i + 3]) * sy - 1;
        rectVertices.insert(rectVertices.end(), {x0, y0, x1, y0, x0, y1, x0, y1, x1, y0, x1, y1});
    }
    if (!rectVao) {
        glGenVertexArrays(1, &rectVao);
        glGenBuffers(1, &rectVbo);
        glBindVertexArray(rectVao);
        glBindBuffer(GL_ARRAY_BUFFER, rectVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    }
    device.BindVertexArray(rectVao);
    glBindBuffer(GL_ARRAY_BUFFER, rectVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(rectVertices.size() * sizeof(float)), rectVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(rectVertices.size() / 2));
    device.BindVertexArray(fullScreenVao);
    return 3;
}

}  // namespace eng
