#pragma once
// Owns the pooled tween records and advances them once per frame, in the engine's AfterRoutines
// phase. Records live in fixed chunks that never move, so callbacks may make or kill tweens
// (their own included) mid-update; dead records go back to the pool only once no update or
// callback is running. A running tween costs no heap allocation per frame.
//
// There is one manager per process, bound to one engine at a time: Install (or the first tween
// made) hooks it into the current engine, and when that engine goes away every tween is dropped
// without callbacks.

#include "engine/tween/TweenRecord.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Engine;
class Object;

class TweenManager {
public:
    static TweenManager& Instance();
    static void Install(Engine& engine);

    // One frame: scaled tweens advance by scaledDt, real-time ones by unscaledDt.
    void Tick(float scaledDt, float unscaledDt);
    // Drops every tween at once, without callbacks.
    void Clear();

    size_t ActiveCount() const;    // live tweens and sequences at the top level
    size_t PoolCapacity() const { return chunks.size() * kChunkSize; }

private:
    friend class Tween;
    friend class Sequence;
    friend class TweenBinding;

    TweenManager() = default;
    static constexpr uint32_t kChunkSize = 256;

    // Keeps dead records from going back to the pool while an update or a callback runs.
    class Scope {
    public:
        explicit Scope(TweenManager& m) : manager(m) { ++manager.depth; }
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        TweenManager& manager;
    };

    void EnsureBound();
    uint32_t Allocate(TweenKind kind);
    TweenRecord& At(uint32_t index) { return chunks[index / kChunkSize][index % kChunkSize]; }
    TweenRecord* Find(uint32_t index, uint32_t generation);

    void UpdateRoot(uint32_t index, float scaledDt, float unscaledDt);
    bool TargetGone(const TweenRecord& r) const;
    void Startup(TweenRecord& r);
    void Goto(TweenRecord& r, float position, bool callbacks);
    void GotoTweener(TweenRecord& r, float position, bool callbacks);
    void GotoSequence(TweenRecord& r, float position, bool callbacks);
    void ApplyCycle(TweenRecord& r, float to, bool callbacks);
    void GotoChild(TweenRecord& child, float local, bool callbacks);
    void Rewind(TweenRecord& r);
    void ApplyValue(TweenRecord& r, int loop, float t);

    void Complete(TweenRecord& r);
    void Restart(TweenRecord& r);
    void Kill(TweenRecord& r, bool callbacks);
    void KillNested(TweenRecord& r);
    int KillTarget(const Object* target, bool complete);
    int KillEverything(bool complete);
    int SetPlaying(const Object* target, bool playing);
    bool HasTweens(const Object* target);
    void Fire(TweenRecord& r, std::function<void()> TweenRecord::*slot);
    void Flush();
    void Release(uint32_t index);
    void Unbind(uint32_t serial);

    std::vector<std::unique_ptr<TweenRecord[]>> chunks;
    std::vector<uint32_t> freeList;
    std::vector<uint32_t> active;   // top-level records, in creation order
    std::vector<uint32_t> dead;     // killed, waiting to go back to the pool
    int depth = 0;
    Engine* engine = nullptr;
    uint32_t hookId = 0;
    uint32_t bindSerial = 0;
};

}  // namespace eng
