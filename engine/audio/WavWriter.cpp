/*
 * Streams interleaved 16-bit samples into a WAV file. Open writes a 44-byte header with both size
 * fields zero, Write appends samples and counts frames, and Close turns that count into bytes and
 * seeks back to fill the sizes in.
 */
#include "engine/audio/WavWriter.h"

#include <cstring>
#include <filesystem>

namespace eng {

namespace {
// Low byte first, as WAV requires, whatever the machine's own order.
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void Put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
}  // namespace

bool WavWriter::Open(const std::string& path, int channels, int frequency, std::string& error) {
    Close();
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    channelCount = channels;
    frames = 0;
    uint8_t h[44] = {};
    std::memcpy(h, "RIFF", 4);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1);
    Put16(h + 22, uint16_t(channels));
    Put32(h + 24, uint32_t(frequency));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    Put32(h + 28, uint32_t(frequency * channels * 2));
    Put16(h + 32, uint16_t(channels * 2));
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    std::fwrite(h, 1, sizeof(h), file);
    return true;
}

void WavWriter::Write(const int16_t* interleaved, size_t count) {
    if (!file || count == 0) return;
    // The format is little-endian, as is every machine this runs on.
    std::fwrite(interleaved, sizeof(int16_t) * size_t(channelCount), count, file);
    frames += count;
}

void WavWriter::Close() {
    if (!file) return;
    uint32_t dataBytes = uint32_t(frames * size_t(channelCount) * 2);
    uint8_t v[4];
    // The RIFF size leaves out its own first 8 bytes, so 36 of the 44 header bytes count: 100
    // stereo frames make 400 data bytes and a size of 436.
    Put32(v, 36 + dataBytes);
    std::fseek(file, 4, SEEK_SET);
    std::fwrite(v, 1, 4, file);
    Put32(v, dataBytes);
    std::fseek(file, 40, SEEK_SET);
    std::fwrite(v, 1, 4, file);
    std::fclose(file);
    file = nullptr;
}

}  // namespace eng
