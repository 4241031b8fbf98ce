#pragma once
// A small mono room (parallel damped combs into series all-passes) for tails and space.

#include <cstddef>
#include <vector>

namespace sfx {

class Reverb {
public:
    // size 0..1 sets the decay, damp 0..1 darkens the tail.
    Reverb(int sampleRate, double size, double damp);
    float Process(float x);  // wet signal only

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t pos = 0;
        float store = 0;
    };
    struct AllPass {
        std::vector<float> buffer;
        std::size_t pos = 0;
    };

    std::vector<Comb> combs;
    std::vector<AllPass> allPasses;
    float feedback;
    float damp;
};

}  // namespace sfx
