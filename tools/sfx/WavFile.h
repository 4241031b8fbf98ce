#pragma once
// 16-bit PCM mono WAV output.

#include <filesystem>

#include "tools/sfx/Dsp.h"

namespace sfx {

// Writes the samples (full scale = 1) as a 16-bit mono file; false when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Signal& samples, int sampleRate);

}  // namespace sfx
