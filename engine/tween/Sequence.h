#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween (loops, delay, ease,
// callbacks and kill apply to the whole). Build it in the frame it is made; nested tweens are
// driven by the sequence and ignore their own Pause/Kill. A nested tween's start value is taken
// when the sequence first reaches it, so chained moves start where the previous one ended.
//
//   auto s = eng::Sequence::Create();
//   s.Append(eng::Tween::LocalMoveY(bar, 0, 0.5f)).AppendInterval(3)
//    .Append(eng::Tween::LocalMoveY(bar, 180, 0.5f)).AppendCallback([this] { SetUp(); });

#include "engine/tween/Tween.h"

#include <functional>

namespace eng {

class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // After everything so far.
    Sequence& Append(const Tween& tween);
    // Alongside the last appended (or joined) item.
    Sequence& Join(const Tween& tween);
    // At a time, not moving the end of the sequence unless it reaches past it.
    Sequence& Insert(float atTime, const Tween& tween);
    // Before everything so far (which moves later by the tween's length).
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);

private:
    friend class TweenManager;
    Sequence(uint32_t i, uint32_t g) : Tween(i, g) {}
    // Where a new item may go: a live sequence not yet started, and a free top-level tween.
    TweenRecord* Editable(const char* what) const;
    bool Adopt(const Tween& tween, float at, bool shiftOthers);
    void Shift(TweenRecord& seq, float by);
};

}  // namespace eng
