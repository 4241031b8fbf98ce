#pragma once
// MD5 digests for content checks (not for security).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Md5 {
public:
    Md5();
    void Update(std::string_view bytes);
    // Lowercase hex of everything fed so far; the digest then starts over.
    std::string FinishHex();

    static std::string OfBytes(std::string_view bytes);
    // nullopt when the file cannot be read.
    static std::optional<std::string> OfFile(const std::filesystem::path& path);

private:
    void Reset();
    void Block(const unsigned char* block);

    uint32_t state[4];
    uint64_t length;
    unsigned char buffer[64];
    size_t buffered;
};

}  // namespace eng
