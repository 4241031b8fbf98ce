/*
 * Builds a sequence's timeline: the record holds a list of items with start times, a total
 * duration and the start of the last appended tween. The public methods work out a time and check
 * that the sequence may still change; Adopt does the real nesting for tweens, while intervals and
 * callbacks alter the record directly. Everything has to be added before the sequence starts, as
 * later calls are logged and ignored.
 */
#include "engine/tween/Sequence.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace eng {

Sequence Sequence::Create() {
    TweenManager& m = TweenManager::Instance();
    uint32_t i = m.Allocate(TweenKind::Sequence);
    TweenRecord& r = m.At(i);
    r.ease = Ease::Linear;  // a sequence's own timeline runs evenly unless told otherwise
    return Sequence(i, r.generation);
}

TweenRecord* Sequence::Editable(const char* what) const {
    TweenRecord* r = Record();
    if (!r) return nullptr;
    if (r->kind != TweenKind::Sequence) {
        Log::Warning("Tween", "{} on a tween that is not a sequence; ignored", what);
        return nullptr;
    }
    if (r->started) {
        Log::Warning("Tween", "{} on a sequence that has already started; ignored", what);
        return nullptr;
    }
    return r;
}

void Sequence::Shift(TweenRecord& seq, float by) {
    for (SequenceItem& item : seq.items) item.start += by;
    seq.duration += by;
    seq.lastAppendStart += by;
}

// The checks come before any write, so a refusal leaves both records as they were. On success the
// child belongs to the sequence, and its delay has moved into the item's start: appended at 5 with
// delay 1 and length 2, it starts at 6 and the sequence ends at 8.
bool Sequence::Adopt(const Tween& tween, float at, bool shiftOthers) {
    TweenRecord* seq = Editable("adding to a sequence");
    if (!seq) return false;
    TweenRecord* child = tween.Record();
    if (!child) {
        Log::Warning("Tween", "a dead tween cannot join a sequence; ignored");
        return false;
    }
    if (child->IsNested() || child->started) {
        Log::Warning("Tween", "a tween already nested or running cannot join a sequence; ignored");
        return false;
    }
    TweenManager& m = TweenManager::Instance();
    // Climbs from the sequence through its parents, so a sequence cannot be added to one nested
    // inside it at whatever depth.
    for (TweenRecord* p = seq;; p = &m.At(p->parent)) {
        if (p == child) {
            Log::Warning("Tween", "a sequence cannot contain itself; ignored");
            return false;
        }
        if (!p->IsNested()) break;
    }
    if (child->loops < 0) {
        Log::Warning("Tween", "an endless tween inside a sequence plays one loop");
        child->loops = 1;
    }
    if (child->speedBased) {
        Log::Warning("Tween", "a speed-based tween inside a sequence uses its speed as a duration");
        child->speedBased = false;
    }
    // The nested tween's delay becomes part of its place on the timeline.
    float lead = child->delay;
    float length = child->FullDuration();
    child->delay = child->delayElapsed = 0;
    // Shifting before the new item is stored keeps that item out of the move.
    if (shiftOthers) Shift(*seq, lead + length);
    child->parent = seq->self;
    SequenceItem item;
    item.start = at + lead;
    item.length = length;
    item.child = child->self;
    seq->items.push_back(std::move(item));
    seq->duration = std::max(seq->duration, at + lead + length);
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (TweenRecord* r = Editable("Append")) {
        // Read before Adopt, which lengthens the sequence. The start kept for Join leaves out the
        // tween's delay, so a joined tween lines up with the point where that delay begins.
        float at = r->duration;
        if (Adopt(tween, at, false)) r->lastAppendStart = at;
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (TweenRecord* r = Editable("Join")) Adopt(tween, r->lastAppendStart, false);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (Editable("Insert")) Adopt(tween, std::max(0.0f, atTime), false);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (TweenRecord* r = Editable("Prepend")) {
        if (Adopt(tween, 0, true)) r->lastAppendStart = 0;
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // No item is stored and lastAppendStart stays, so a Join after an interval still goes beside
    // the tween before it.
    if (TweenRecord* r = Editable("AppendInterval")) r->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRecord* r = Editable("PrependInterval")) Shift(*r, std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenRecord* r = Editable("AppendCallback")) InsertCallback(r->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (TweenRecord* r = Editable("InsertCallback")) {
        SequenceItem item;
        item.start = std::max(0.0f, atTime);
        item.callback = std::move(fn);
        r->items.push_back(std::move(item));
        r->duration = std::max(r->duration, item.start);
    }
    return *this;
}

}  // namespace eng
