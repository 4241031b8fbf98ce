#pragma once
// A clip: keyframed curves on the animated object's children, found by path from it ("" is the
// object itself, "Body/Arm" a grandchild), each driving the local position, rotation (Euler
// degrees) or scale.
//
//   {"length": 1, "loop": true, "curves": [
//       {"path": "Body", "property": "rotation", "interp": "smooth",
//        "keys": [[0, [0, 0, 0]], [0.5, [0, 0, 5]], [1, [0, 0, 0]]]}]}

#include "engine/anim/AnimationCurve.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ClipProperty : uint8_t { Position, Rotation, Scale };

struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::Position;
    AnimationCurve curve;
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(float length, bool loop) : clipLength(length), looping(loop) {}

    AnimationClip& AddCurve(std::string path, ClipProperty property, AnimationCurve curve);
    AnimationClip& SetLength(float seconds);
    AnimationClip& SetLoop(bool loop) {
        looping = loop;
        return *this;
    }

    // The given length, or the last key's time when none was given.
    float Length() const { return clipLength; }
    bool Loop() const { return looping; }
    const std::vector<ClipCurve>& Curves() const { return curves; }

    // Reads the format above. Bad curves are logged (where names the place in the file) and
    // left out; the clip itself always comes back.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& j, const std::string& where);
    static bool ParseProperty(std::string_view name, ClipProperty& out);

private:
    std::vector<ClipCurve> curves;
    float clipLength = 0;
    bool looping = false;
    bool lengthGiven = false;
};

}  // namespace eng
