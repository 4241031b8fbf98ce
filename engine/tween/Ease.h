#pragma once
// The ease curves of the tweening library and the loop types, with their names for templates.
// Every ease maps 0 to 0 and 1 to 1; back and elastic overshoot in between.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // Ramps up and down a number of times, ending up: plain, or each ramp shaped in, out, in-out.
    Flash, InFlash, OutFlash, InOutFlash,
    Count
};

// Restart jumps back to the start each loop, Yoyo runs every other loop backwards, Incremental
// carries on from where the last loop ended.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

class Easing {
public:
    static constexpr Ease kDefault = Ease::OutQuad;
    static constexpr float kBackOvershoot = 1.70158f;
    static constexpr float kElasticAmplitude = 1.0f;
    static constexpr float kElasticPeriod = 0.3f;
    static constexpr int kFlashCount = 3;

    // t is clamped to 0..1. The parameterised form sets the overshoot of back eases, the
    // amplitude and period of elastic ones, and the number of ramps of flash eases (rounded to
    // the nearest odd count, so a flash always ends up); other eases ignore it.
    static float Evaluate(Ease ease, float t);
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);

    static std::string_view Name(Ease ease);
    static std::optional<Ease> Parse(std::string_view name);
    static std::string_view Name(LoopType type);
    static std::optional<LoopType> ParseLoopType(std::string_view name);
};

// Template fields take an ease or loop type by name ("OutBack", "Yoyo") or by number. Declared
// here rather than by including the codec header, so every user of the enums sees them.
struct FieldContext;
template <class T, class>
struct FieldCodec;
template <>
struct FieldCodec<Ease, void> {
    static bool Read(const nlohmann::json& j, Ease& out, FieldContext&, std::string& err);
};
template <>
struct FieldCodec<LoopType, void> {
    static bool Read(const nlohmann::json& j, LoopType& out, FieldContext&, std::string& err);
};

}  // namespace eng
