#pragma once
// A source of input: the window's events on desktop, or a script in tests.

namespace eng {

struct InputState;

class InputProvider {
public:
    virtual ~InputProvider() = default;
    // Fills the state of the frame about to run; seconds is that frame's real length.
    virtual void Collect(InputState& state, float seconds) = 0;
};

}  // namespace eng
