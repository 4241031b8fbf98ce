#pragma once
// Writes 16-bit PCM into a WAV file as it comes; the header's sizes are filled in on Close.

#include <cstdint>
#include <cstdio>
#include <string>

namespace eng {

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter() { Close(); }
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool Open(const std::string& path, int channels, int frequency, std::string& error);
    void Write(const int16_t* interleaved, size_t frames);
    void Close();
    bool IsOpen() const { return file != nullptr; }
    size_t FramesWritten() const { return frames; }

private:
    std::FILE* file = nullptr;
    int channelCount = 2;
    size_t frames = 0;
};

}  // namespace eng
