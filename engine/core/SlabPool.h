#pragma once
// Fixed-size blocks carved from slabs of many, for objects a pass walks in creation order: blocks
// made one after another lie side by side, where the general heap would put each object's other
// allocations between them. Freed blocks are kept for reuse (last freed, first reused); the slabs
// go with the pool, which must outlive every block it gave. Under AddressSanitizer a free block
// is poisoned but for the link that chains it, so a use after free is still caught.

#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <new>
#include <vector>

namespace eng {

// Blocks for objects of type T (whose size is a multiple of its alignment, as every type's is).
template <class T, std::size_t BlocksPerSlab = 128>
class SlabPool {
public:
    static constexpr std::size_t BlockSize = sizeof(T);
    static_assert(BlockSize >= sizeof(void*) && alignof(T) <= 64);

    SlabPool() = default;
    SlabPool(const SlabPool&) = delete;
    SlabPool& operator=(const SlabPool&) = delete;
    ~SlabPool() {
        for (char* slab : slabs) {
            ASAN_UNPOISON_MEMORY_REGION(slab, BlockSize * BlocksPerSlab);
            ::operator delete(slab, std::align_val_t(64));
        }
    }

    void* Allocate() {
        if (!free) Grow();
        Free* block = free;
        ASAN_UNPOISON_MEMORY_REGION(block, BlockSize);
        free = block->next;
        return block;
    }
    void Release(void* p) noexcept {
        if (!p) return;
        auto* block = static_cast<Free*>(p);
        block->next = free;
        free = block;
        Poison(block);
    }

private:
    struct Free {
        Free* next;
    };
    static void Poison(Free* block) {
        ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(block) + sizeof(Free), BlockSize - sizeof(Free));
    }
    void Grow() {
        char* slab = static_cast<char*>(::operator new(BlockSize * BlocksPerSlab, std::align_val_t(64)));
        slabs.push_back(slab);
        // Chained so that the slab is handed out from its start.
        for (std::size_t i = BlocksPerSlab; i-- > 0;) Release(slab + i * BlockSize);
    }

    Free* free = nullptr;
    std::vector<char*> slabs;
};

}  // namespace eng
