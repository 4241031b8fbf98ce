#include "engine/render/GlPostProcess.h"

#include "engine/log/Log.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GpuResources.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace eng {

GlPostProcess::~GlPostProcess() { Release(); }

void GlPostProcess::Free(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = {};
}

void GlPostProcess::Release() {
    if (generation != 0 && generation == GpuResources::Generation()) {
        Free(quarter);
        Free(bloom);
    }
    quarter = bloom = {};
    generation = 0;
}

bool GlPostProcess::Make(Target& t, int width, int height, bool withDepth) {
    Free(t);
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

int GlPostProcess::Apply(const PostProcessVolume& volume, GlDevice& device, uint32_t fullScreenVao, int width, int height) {
    if (volume.bloomIntensity <= 0.0f) return 0;
    if (generation != GpuResources::Generation()) {
        quarter = bloom = {};
        generation = GpuResources::Generation();
    }
    int qw = std::max(width / 4, 1), qh = std::max(height / 4, 1);
    int bw = std::max(width / 8, 1), bh = std::max(height / 8, 1);
    if (quarter.width != qw || quarter.height != qh || !quarter.fbo) {
        if (!Make(quarter, qw, qh, false) || !Make(bloom, bw, bh, false)) {
            Log::Error("render", "bloom targets for {}x{} cannot be made; drawing without bloom", width, height);
            Release();
            generation = GpuResources::Generation();
            return 0;
        }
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
    GlDevice::SetVector(*bright, "_TexelSize", 1.0f / float(qw), 1.0f / float(qh), 0, 0);
    GlDevice::SetFloat(*bright, "_Threshold", volume.bloomThreshold);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    RenderState add{BlendMode::Additive, CullMode::Off, false, false, RenderQueue::Overlay};
    device.SetState(add);
    device.UseProgram(comp->program);
    device.SetTextureUnit(*comp, "_BloomTex", bloom.color);
    GlDevice::SetFloat(*comp, "_BloomIntensity", volume.bloomIntensity);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return 3;
}

}  // namespace eng
