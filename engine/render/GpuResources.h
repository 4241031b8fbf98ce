#pragma once
// GL object names owned by CPU-side resources (meshes, textures, shaders). A resource remembers
// the context generation its names belong to; names from a context that is gone are dropped
// without GL calls, and names freed while the context lives are deleted at the next frame start.

#include <cstdint>
#include <vector>

namespace eng {

enum class GpuKind : uint8_t { Buffer, VertexArray, Texture, Program, Framebuffer };

class GpuResources {
public:
    // 0 while no GL context exists.
    static uint32_t Generation() { return generation; }
    // The renderer calls these around its context's life.
    static void ContextCreated();
    static void ContextDestroyed();

    // Queues a name for deletion when it belongs to the live context.
    static void Release(GpuKind kind, uint32_t name, uint32_t owner);
    // Deletes the queued names; the context must be current.
    static void Collect();

private:
    struct Pending {
        GpuKind kind;
        uint32_t name;
    };
    static inline uint32_t generation = 0;
    static inline uint32_t nextGeneration = 1;
    // Never freed: resources held by statics release names during exit.
    static std::vector<Pending>& Queue();
};

}  // namespace eng
