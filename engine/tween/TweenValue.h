#pragma once
// Tweened values are stored as up to four floats, so one record type serves every value type.
// TweenTraits<T> packs a T into a TweenValue and back; specialise it to tween a new type.

#include "engine/math/Math.h"

#include <cmath>
#include <cstdint>

namespace eng {

// Components add and lerp; Quat slerps; Euler lerps degrees along the shorter way round.
enum class TweenValueKind : uint8_t { Float1, Float2, Float3, Float4, Quat, Euler };

struct TweenValue {
    float v[4] = {0, 0, 0, 0};
};

template <class T>
struct TweenTraits;

template <>
struct TweenTraits<float> {
    static constexpr TweenValueKind kind = TweenValueKind::Float1;
    static TweenValue Pack(float f) { return {{f, 0, 0, 0}}; }
    static float Unpack(const TweenValue& t) { return t.v[0]; }
};

// Integers tween as floats and round on the way out (count-ups).
template <>
struct TweenTraits<int> {
    static constexpr TweenValueKind kind = TweenValueKind::Float1;
    static TweenValue Pack(int i) { return {{float(i), 0, 0, 0}}; }
    static int Unpack(const TweenValue& t) { return int(std::lround(t.v[0])); }
};

template <>
struct TweenTraits<Vec2> {
    static constexpr TweenValueKind kind = TweenValueKind::Float2;
    static TweenValue Pack(const Vec2& p) { return {{p.x, p.y, 0, 0}}; }
    static Vec2 Unpack(const TweenValue& t) { return {t.v[0], t.v[1]}; }
};

template <>
struct TweenTraits<Vec3> {
    static constexpr TweenValueKind kind = TweenValueKind::Float3;
    static TweenValue Pack(const Vec3& p) { return {{p.x, p.y, p.z, 0}}; }
    static Vec3 Unpack(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2]}; }
};

template <>
struct TweenTraits<Vec4> {
    static constexpr TweenValueKind kind = TweenValueKind::Float4;
    static TweenValue Pack(const Vec4& p) { return {{p.x, p.y, p.z, p.w}}; }
    static Vec4 Unpack(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2], t.v[3]}; }
};

template <>
struct TweenTraits<Color> {
    static constexpr TweenValueKind kind = TweenValueKind::Float4;
    static TweenValue Pack(const Color& c) { return {{c.r, c.g, c.b, c.a}}; }
    static Color Unpack(const TweenValue& t) { return {t.v[0], t.v[1], t.v[2], t.v[3]}; }
};

template <>
struct TweenTraits<Quat> {
    static constexpr TweenValueKind kind = TweenValueKind::Quat;
    static TweenValue Pack(const Quat& q) { return {{q.x, q.y, q.z, q.w}}; }
    static Quat Unpack(const TweenValue& t) { return Quat(t.v[3], t.v[0], t.v[1], t.v[2]); }
};

}  // namespace eng
