#pragma once
// Routines are C++20 coroutines that wait across frames. Creating one runs it at once up to its
// first co_await; from then on the scheduler resumes it when its wait is over. A routine belongs
// to the component that started it and dies with it (destroyed or deactivated).
//
//   eng::Routine Blink(Light* light) {
//       while (true) { light->SetEnabled(!light->enabled()); co_await eng::WaitSeconds(0.5f); }
//   }
//   StartRoutine(Blink(light));

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

class Routine;

enum class WaitKind : uint8_t { None, NextFrame, Scaled, Real, Until, While, Child };

struct RoutineState {
    bool stopped = false;
    bool done = false;
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;                     // target time for Scaled / Real
        std::function<bool()> predicate;      // Until / While
        std::coroutine_handle<promise_type> child;  // a nested routine being awaited (owned)
        uint32_t frameArmed = 0;              // NextFrame: frame in which the wait began

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle) handle.destroy();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool Done() const { return !handle || handle.done(); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine waits until it finishes; the scheduler drives it as part of its parent.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = WaitKind::Child;
        parent.promise().child = std::exchange(handle, {});
    }
    void await_resume() const noexcept {}

    // True when the wait of this coroutine (and of every child it awaits) is over.
    static bool Ready(Handle h, double scaledNow, double realNow, uint32_t frame);
    // Resumes the innermost ready coroutine; answers true when h itself has finished.
    static bool Advance(Handle h, double scaledNow, double realNow, uint32_t frame);

private:
    Handle handle;
};

// A stop handle for a started routine. Copies share the routine; a stopped or finished routine
// reads as not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    bool IsRunning() const { return state && !state->done && !state->stopped; }
    void Stop() {
        if (state) state->stopped = true;
    }
    explicit operator bool() const { return IsRunning(); }

private:
    std::shared_ptr<RoutineState> state;
};

// --- waits ----------------------------------------------------------------------------------

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitNextFrame NextFrame() { return {}; }

// Scaled game seconds: pauses while the time scale is 0.
struct WaitSeconds {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Real seconds: goes on at time scale 0 (pause screens, revive countdowns).
struct WaitRealSeconds {
    double seconds;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = WaitKind::Until;
        h.promise().predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return !predicate(); }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait = WaitKind::While;
        h.promise().predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

// Any asynchronous operation with IsDone() (asset loads, scene loads, HTTP requests).
template <class Op>
concept Awaitable = requires(const Op& op) {
    { op.IsDone() } -> std::convertible_to<bool>;
};
template <Awaitable Op>
WaitUntil WaitFor(Op op) {
    return WaitUntil([op = std::move(op)] { return op.IsDone(); });
}

}  // namespace eng
