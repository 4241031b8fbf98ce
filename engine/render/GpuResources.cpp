/*
 * Defers GL deletions: releasing a name only queues it, and a later collect makes the GL calls
 * while the context is current.
 */
#include "engine/render/GpuResources.h"

#include <epoxy/gl.h>

namespace eng {

std::vector<GpuResources::Pending>& GpuResources::Queue() {
    static auto* queue = new std::vector<Pending>();
    return *queue;
}

void GpuResources::ContextCreated() {
    Queue().clear();
    generation = nextGeneration++;
}

void GpuResources::ContextDestroyed() {
    // Must come before the reset, because Collect at generation 0 drops the queue without
    // deleting.
    Collect();
    generation = 0;
}

void GpuResources::Release(GpuKind kind, uint32_t name, uint32_t owner) {
    // A name tagged 1 is ignored once generation 2 is live, where the same number may belong to
    // another object.
    if (name == 0 || owner == 0 || owner != generation) return;
    Queue().push_back({kind, name});
}

void GpuResources::Collect() {
    if (generation == 0) {
        Queue().clear();
        return;
    }
    for (const Pending& p : Queue()) {
        GLuint n = p.name;
        switch (p.kind) {
            case GpuKind::Buffer: glDeleteBuffers(1, &n); break;
            case GpuKind::VertexArray: glDeleteVertexArrays(1, &n); break;
            case GpuKind::Texture: glDeleteTextures(1, &n); break;
            case GpuKind::Program: glDeleteProgram(n); break;
            case GpuKind::Framebuffer: glDeleteFramebuffers(1, &n); break;
        }
    }
    Queue().clear();
}

}  // namespace eng
