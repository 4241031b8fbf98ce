/*
 * Computes MD5 digests incrementally. Update feeds full 64-byte blocks to Block and holds the
 * remainder in a buffer, so input may arrive in pieces of any size with the same result. FinishHex
 * pads through that same path, prints the state and resets the object for the next message. The
 * one-shot helpers run this sequence on a local instance.
 */
#include "engine/system/Md5.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace eng {

namespace {

constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Rotation per step: four amounts repeat within each round of sixteen.
constexpr int kShift[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21,
};

// Needs n from 1 to 31, since a shift by 32 is undefined; the table stays within 4 to 23.
uint32_t RotateLeft(uint32_t v, int n) { return (v << n) | (v >> (32 - n)); }

}  // namespace

Md5::Md5() { Reset(); }

void Md5::Reset() {
    state[0] = 0x67452301;
    state[1] = 0xefcdab89;
    state[2] = 0x98badcfe;
    state[3] = 0x10325476;
    length = 0;
    buffered = 0;
}

void Md5::Block(const unsigned char* block) {
    uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
        // Words are assembled low byte first by hand, so neither the machine's byte order nor the
        // block's alignment matters.
        m[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16 |
               uint32_t(block[i * 4 + 3]) << 24;
    }
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (d & b) | (~d & c);
            // Each round visits all sixteen words in another order: step 17 reads word 86 % 16 =
            // 6, and step 33 reads word 104 % 16 = 8.
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        // The sums rely on unsigned arithmetic wrapping at 32 bits.
        uint32_t next = b + RotateLeft(a + f + kSine[i] + m[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

void Md5::Update(std::string_view bytes) {
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    length += n;
    if (buffered > 0) {
        // Top up the partial block first. With 60 bytes held and 10 arriving, 4 complete the block
        // and the other 6 end up at the start of the buffer.
        size_t take = std::min(n, sizeof buffer - buffered);
        std::memcpy(buffer + buffered, p, take);
        buffered += take;
        p += take;
        n -= take;
        if (buffered < sizeof buffer) return;
        Block(buffer);
        buffered = 0;
    }
    // Full blocks are hashed straight from the input without a copy.
    for (; n >= sizeof buffer; p += sizeof buffer, n -= sizeof buffer) Block(p);
    if (n > 0) {
        std::memcpy(buffer, p, n);
        buffered = n;
    }
}

std::string Md5::FinishHex() {
    // Taken before padding, because Update adds the padding to length too.
    uint64_t bits = length * 8;
    unsigned char pad[72] = {0x80};
    // Pads to 56 bytes within a block, leaving 8 for the length. With 55 held, 1 byte is enough;
    // with 60 held, 60 more run into the next block. At least one byte is always added, at most
    // 64.
    size_t padLen = buffered < 56 ? 56 - buffered : 120 - buffered;
    Update(std::string_view(reinterpret_cast<const char*>(pad), padLen));
    unsigned char tail[8];
    for (int i = 0; i < 8; ++i) tail[i] = static_cast<unsigned char>(bits >> (8 * i));
    // This fills the last block exactly, so the state is final and nothing stays buffered.
    Update(std::string_view(reinterpret_cast<const char*>(tail), 8));

    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(32);
    for (uint32_t word : state) {
        for (int i = 0; i < 4; ++i) {
            // Each state word is printed low byte first, matching how Block reads its input.
            auto byte = static_cast<unsigned char>(word >> (8 * i));
            hex += kHex[byte >> 4];
            hex += kHex[byte & 15];
        }
    }
    Reset();
    return hex;
}

std::string Md5::OfBytes(std::string_view bytes) {
    Md5 md5;
    md5.Update(bytes);
    return md5.FinishHex();
}

std::optional<std::string> Md5::OfFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::ifstream in;
    // The check keeps folders out, which some systems let a stream open.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        Log::Warning("Md5", "cannot open {}", path.string());
        return std::nullopt;
    }
    Md5 md5;
    char chunk[1 << 16];
    // The last short read sets the fail state but still delivers bytes, so gcount keeps the loop
    // going: 150000 bytes arrive as 65536, 65536 and 18928. An empty file gives the digest of no
    // bytes.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        md5.Update(std::string_view(chunk, static_cast<size_t>(in.gcount())));
    }
    if (in.bad()) {
        Log::Warning("Md5", "cannot read {}", path.string());
        return std::nullopt;
    }
    return md5.FinishHex();
}

}  // namespace eng
