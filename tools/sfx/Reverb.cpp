/*
 * Adds a reverb tail one sample at a time: eight parallel combs build the decaying echoes and four
 * all-passes in series blur them. All delay lines persist between calls, so samples must be fed in
 * order.
 */
#include "tools/sfx/Reverb.h"

#include <algorithm>

namespace sfx {

// Feedback runs from 0.7 to 0.98, staying below 1 so the tail dies away.
Reverb::Reverb(int sampleRate, double size, double dampAmount)
    : feedback(static_cast<float>(0.7 + 0.28 * std::clamp(size, 0.0, 1.0))),
      damp(static_cast<float>(0.4 * std::clamp(dampAmount, 0.0, 1.0))) {
    // Delay lengths are in samples at 44100 Hz; at 22050, 1116 becomes 558. The minimum of one
    // keeps the position wrap valid.
    const double scale = sampleRate / 44100.0;
    for (int len : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) {
        Comb c;
        c.buffer.assign(std::max<size_t>(1, static_cast<size_t>(len * scale)), 0.0f);
        combs.push_back(std::move(c));
    }
    for (int len : {556, 441, 341, 225}) {
        AllPass a;
        a.buffer.assign(std::max<size_t>(1, static_cast<size_t>(len * scale)), 0.0f);
        allPasses.push_back(std::move(a));
    }
}

float Reverb::Process(float x) {
    const float in = x * 0.015f;
    float out = 0;
    for (Comb& c : combs) {
        const float y = c.buffer[c.pos];
        // A low-pass inside the loop, so highs fade faster with each pass.
        c.store = y * (1 - damp) + c.store * damp;
        c.buffer[c.pos] = in + c.store * feedback;
        c.pos = (c.pos + 1) % c.buffer.size();
        out += y;
    }
    for (AllPass& a : allPasses) {
        const float b = a.buffer[a.pos];
        a.buffer[a.pos] = out + b * 0.5f;
        a.pos = (a.pos + 1) % a.buffer.size();
        out = b - out;
    }
    return out;
}

}  // namespace sfx
