#pragma once
// The game's clips: each named recipe renders raw samples; main finishes them (loop seam or
// fades, peak level) and writes the WAV.

#include <functional>
#include <string>
#include <vector>

#include "tools/sfx/Dsp.h"

namespace sfx {

enum class Seam {
    None,       // one-shot: faded edges, silent tail trimmed
    Crossfade,  // loop from a continuous sound: warm-up dropped, tail faded into the head
    Fold,       // loop of events (notes, ticks): what rings past the end lands on the head
};

struct Recipe {
    std::string name;
    int sampleRate = 44100;
    Seam seam = Seam::None;
    double loopSeconds = 0;   // loops: exact loop length
    double warmSeconds = 0;   // Crossfade: rendered before the loop starts, then dropped
    double fadeSeconds = 0;   // Crossfade: length of the seam fade
    bool noiseSeam = false;   // Crossfade: equal-power fade (the sound is mostly noise)
    bool music = false;       // played on the music channel
    std::function<Signal(int sampleRate)> render;
};

std::vector<Recipe> EffectRecipes();
std::vector<Recipe> LoopRecipes();
std::vector<Recipe> MusicRecipes();

}  // namespace sfx
