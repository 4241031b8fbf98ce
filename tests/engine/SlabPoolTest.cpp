#include "engine/core/SlabPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Block {
    double values[6];
};

// Blocks made one after another lie side by side, a freed one is the next handed out, and a
// slab that runs out is followed by another.
TEST(SlabPoolTest, BlocksLieTogetherAndFreedOnesComeBackFirst) {
    eng::SlabPool<Block, 4> pool;
    std::vector<char*> blocks;
    for (int i = 0; i < 6; ++i) blocks.push_back(static_cast<char*>(pool.Allocate()));
    for (int i = 1; i < 4; ++i) EXPECT_EQ(blocks[i] - blocks[i - 1], std::ptrdiff_t(sizeof(Block))) << i;
    EXPECT_EQ(blocks[5] - blocks[4], std::ptrdiff_t(sizeof(Block))) << "the second slab too";
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[0]) % 64, 0u);

    pool.Release(blocks[2]);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_TRUE(__asan_address_is_poisoned(blocks[2] + sizeof(Block) - 1)) << "a freed block is poisoned";
#endif
    pool.Release(blocks[1]);
    EXPECT_EQ(pool.Allocate(), blocks[1]);
    EXPECT_EQ(pool.Allocate(), blocks[2]);
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_FALSE(__asan_address_is_poisoned(blocks[2] + sizeof(Block) - 1));
#endif
    for (char* b : blocks) pool.Release(b);
}

}  // namespace
