#pragma once
// One pooled tween or sequence, as the manager keeps it. Game code never sees this: it holds
// Tween and Sequence handles.

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

enum class TweenKind : uint8_t { Tweener, Sequence };

inline constexpr uint32_t kNoTween = 0xFFFFFFFFu;

// A step of a sequence: a nested tween or a callback, placed on the sequence's timeline.
struct SequenceItem {
    float start = 0;
    float length = 0;              // the nested tween's full length (delay excluded, loops included)
    uint32_t child = kNoTween;     // kNoTween: a callback
    std::function<void()> callback;
    float lastLocal = -1;          // where the child was last put; -1 = not reached this pass
};

struct TweenRecord {
    uint32_t generation = 1;       // bumped on every reuse, so old handles read inactive
    uint32_t self = kNoTween;      // this record's pool index
    uint32_t parent = kNoTween;    // the owning sequence, if nested
    TweenKind kind = TweenKind::Tweener;
    bool alive = false;            // allocated and not killed
    bool playing = true;
    bool started = false;          // start values captured and OnStart delivered
    bool complete = false;
    bool autoKill = true;
    bool unscaled = false;
    bool relative = false;
    bool speedBased = false;
    bool easeCustom = false;
    bool startFixed = false;       // start given by the caller (Float, From)
    bool endFixed = false;         // end already resolved (From)
    bool hasTarget = false;
    bool hasHost = false;
    TweenValueKind valueKind = TweenValueKind::Float1;
    Ease ease = Easing::kDefault;
    LoopType loopType = LoopType::Restart;
    float easeA = 0, easeP = 0;
    int loops = 1;                 // -1: endless
    int completedLoops = 0;
    float delay = 0, delayElapsed = 0;
    float duration = 0;            // one loop; for speed-based tweens the speed until start-up
    float position = 0;            // time played, delay excluded, loops included

    TweenValue start, end, change, endParam;
    Ref<Object> target;
    Ref<GameObject> host;          // the target's object: its active flag pauses the tween

    std::function<TweenValue()> getter;
    std::function<void(const TweenValue&)> setter;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Sequences.
    std::vector<SequenceItem> items;
    float lastAppendStart = 0;
    float cyclePos = 0;            // position on the timeline within the current loop

    bool IsNested() const { return parent != kNoTween; }
    float FullDuration() const { return loops < 0 ? duration : duration * float(loops); }
};

}  // namespace eng
