/*
 * Turns linear progress into eased progress and translates ease and loop names both ways. Both
 * Evaluate forms clamp the time and pass it to Apply, which picks the formula and decides whether
 * the caller's parameters or the Easing defaults count. The name tables are indexed by enum value,
 * and the lookups, the parsers and the JSON codecs read them, so table order and enum order must
 * change together. Nothing here keeps state between calls.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"
#include "engine/reflect/FieldCodec.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>

namespace eng {
namespace {

constexpr float kTwoPi = 2.0f * math::kPi;

// Four parabolas, each shifting t to its own lowest point and adding the height of that point.
// Since n is d squared, each of the first three reaches 1 where the next begins. For t = 0.5 the
// second arc applies: t becomes about -0.045, and 0.0156 + 0.75 gives 0.7656.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift that makes the elastic curve start its swing at amplitude a.
float ElasticShift(float a, float p) { return p / kTwoPi * std::asin(1.0f / a); }

float ElasticIn(float t, float a, float p) {
    // The start is returned outright because the formula does not reach 0 there: the factor
    // exp2(-10) is still about 0.001.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = ElasticShift(a, p);
    t -= 1;
    return -(a * std::exp2(10 * t) * std::sin((t - s) * kTwoPi / p));
}

float ElasticOut(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = ElasticShift(a, p);
    return a * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float ElasticInOut(float t, float a, float p) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float s = ElasticShift(a, p);
    // Time now runs from -1 to 1, with the growing swing below 0 and the settling one above. Both
    // formulas give 0.5 at 0, so the halves meet.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * a * std::exp2(10 * t) * std::sin((t - s) * kTwoPi / p);
    return 0.5f * a * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
}

float Flash(float t, int count, float (*shape)(float)) {
    // count ramps of equal length, alternately up and down; each down ramp mirrors an up ramp.
    float scaled = t * float(count);
    // At t = 1 scaled equals count, which would start a ramp too many; the cap keeps the last ramp
    // with u = 1. With count 3 and t = 0.4, scaled is 1.2, so k is 1, u is 0.2 and the result is
    // shape(0.8).
    int k = std::min(int(scaled), count - 1);
    float u = scaled - float(k);
    return k % 2 == 0 ? shape(u) : shape(1 - u);
}

float Ident(float u) { return u; }
float QuadIn(float u) { return u * u; }
float QuadOut(float u) { return u * (2 - u); }
float QuadInOut(float u) { return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u); }

// Gives an odd count of at least 1: 0 becomes 1, 2.4 rounds to 2 and becomes 3, and 4 becomes 5.
int FlashCount(float requested) {
    int n = int(std::lround(requested));
    if (n < 1) n = 1;
    if (n % 2 == 0) ++n;  // an even count would end down
    return n;
}

// Expects t already within 0..1, as the circular eases take a square root whose argument can go
// negative outside it. a and p are read only when custom is set, and only by the elastic, back and
// flash cases.
float Apply(Ease ease, float t, float a, float p, bool custom) {
    using std::pow;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * math::kPi / 2);
        case Ease::OutSine: return std::sin(t * math::kPi / 2);
        case Ease::InOutSine: return -0.5f * (std::cos(math::kPi * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return QuadInOut(t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return pow(t, 4.0f);
        case Ease::OutQuart: return 1 - pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * pow(t, 4.0f) : 1 - pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return pow(t, 5.0f);
        case Ease::OutQuint: return 1 - pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * pow(t, 5.0f) : 1 - pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo: return t <= 0 ? 0 : std::exp2(10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            // An amplitude under 1 is raised to 1, because asin(1 / a) in ElasticShift would leave
            // its domain.
            float amp = custom ? std::max(a, 1.0f) : Easing::kElasticAmplitude;
            // The period is a divisor in the sine, so for 0 or less the default stands in: 0.3, or
            // 0.45 for the in-out form.
            float per = custom && p > 0 ? p : (ease == Ease::InOutElastic ? Easing::kElasticPeriod * 1.5f : Easing::kElasticPeriod);
            if (ease == Ease::InElastic) return ElasticIn(t, amp, per);
            if (ease == Ease::OutElastic) return ElasticOut(t, amp, per);
            return ElasticInOut(t, amp, per);
        }
        case Ease::InBack: {
            float s = custom ? a : Easing::kBackOvershoot;
            return t * t * ((s + 1) * t - s);
        }
        case Ease::OutBack: {
            float s = custom ? a : Easing::kBackOvershoot;
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float s = (custom ? a : Easing::kBackOvershoot) * 1.525f;
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        case Ease::OutBounce: return BounceOut(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: {
            int n = custom ? FlashCount(a) : Easing::kFlashCount;
            float (*shape)(float) = ease == Ease::Flash ? Ident : ease == Ease::InFlash ? QuadIn
                                  : ease == Ease::OutFlash ? QuadOut : QuadInOut;
            return Flash(t, n, shape);
        }
        case Ease::Count: break;
    }
    // Reached by Count or a value outside the enum, which then behave as Linear.
    return t;
}

// The array size catches a surplus name at compile time, but a missing one would just leave an
// empty entry at the end.
constexpr std::array<std::string_view, size_t(Ease::Count)> kEaseNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic",
    "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce",
    "Flash", "InFlash", "OutFlash", "InOutFlash",
};

constexpr std::array<std::string_view, 3> kLoopNames = {"Restart", "Yoyo", "Incremental"};

// Accepts an integer as a position in names, or a string that matches an entry exactly, case
// included. A floating-point number, an index out of range or an unknown name sets err and returns
// false, leaving out as it was.
template <class E, size_t N>
bool ReadEnum(const nlohmann::json& j, E& out, const std::array<std::string_view, N>& names, const char* what,
              std::string& err) {
    if (j.is_number_integer()) {
        int64_t v = JsonIndex(j);
        if (v >= 0 && v < int64_t(N)) {
            out = E(v);
            return true;
        }
    } else if (j.is_string()) {
        auto s = j.get<std::string>();
        for (size_t i = 0; i < N; ++i)
            if (names[i] == s) {
                out = E(i);
                return true;
            }
    }
    err = std::string("expected ") + what + " name or number, got " + j.dump();
    return false;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) { return Apply(ease, math::Clamp01(t), 0, 0, false); }

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    return Apply(ease, math::Clamp01(t), overshootOrAmplitude, period, true);
}

std::string_view Easing::Name(Ease ease) {
    return ease < Ease::Count ? kEaseNames[size_t(ease)] : std::string_view("Linear");
}

std::optional<Ease> Easing::Parse(std::string_view name) {
    for (size_t i = 0; i < kEaseNames.size(); ++i)
        if (kEaseNames[i] == name) return Ease(i);
    return std::nullopt;
}

std::string_view Easing::Name(LoopType type) {
    return size_t(type) < kLoopNames.size() ? kLoopNames[size_t(type)] : std::string_view("Restart");
}

std::optional<LoopType> Easing::ParseLoopType(std::string_view name) {
    for (size_t i = 0; i < kLoopNames.size(); ++i)
        if (kLoopNames[i] == name) return LoopType(i);
    return std::nullopt;
}

bool FieldCodec<Ease>::Read(const nlohmann::json& j, Ease& out, FieldContext&, std::string& err) {
    return ReadEnum(j, out, kEaseNames, "an ease", err);
}

bool FieldCodec<LoopType>::Read(const nlohmann::json& j, LoopType& out, FieldContext&, std::string& err) {
    return ReadEnum(j, out, kLoopNames, "a loop type", err);
}

}  // namespace eng
