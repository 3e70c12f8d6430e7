#pragma once
// Coroutines: the game's timed sequences, written top to bottom.
//
//   Coroutine Blink() {
//       co_await WaitForSeconds(0.5f);          // game time (stops at time scale 0)
//       co_await WaitForSecondsRealtime(1.5f);  // real time
//       co_await NextFrame();
//       co_await WaitUntil([&] { return ready; });
//       co_await OtherSequence();               // runs to its end first
//   }
//
// A component starts one with StartCoroutine; it runs at once until its first wait and is then
// resumed in the coroutine phase of the frame (after Update). Waits are checked once a frame.
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

class AsyncOperation;

struct CoroutineWait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Condition };
    Kind kind = Kind::None;
    double until = 0;
    std::function<bool()> condition;
    bool Ready() const;
};

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        CoroutineWait wait;
        Handle parent;
        Handle child;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle(h) {}
    Coroutine(Coroutine&& o) noexcept : handle(o.handle) { o.handle = {}; }
    Coroutine& operator=(Coroutine&& o) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    bool Done() const { return !handle || handle.done(); }
    // The innermost running coroutine (the one whose wait decides when to resume).
    Handle Leaf() const;
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

    // Awaiting a coroutine runs it as a child: the parent continues when it ends.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle;
};

namespace detail {
struct WaitAwaiter {
    CoroutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes once `seconds` of game (scaled) time have passed.
detail::WaitAwaiter WaitForSeconds(float seconds);
// Resumes once `seconds` of real time have passed, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes in the next frame's coroutine phase.
detail::WaitAwaiter NextFrame();
// Resumes on the first frame the condition holds (checked once a frame, starting next frame).
// g++ 12 destroys a closure with a destructor twice when it is a temporary inside co_await (a
// captured shared_ptr loses a reference it never had), so conditions may capture only plain values,
// pointers and references: capture `ptr.get()`, not `ptr`.
template <class Condition>
detail::WaitAwaiter WaitUntil(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "WaitUntil: capture only plain values, pointers or references (see the note above)");
    return {{CoroutineWait::Kind::Condition, 0, std::function<bool()>(condition)}};
}
template <class Condition>
detail::WaitAwaiter WaitWhile(Condition condition) {
    static_assert(std::is_trivially_destructible_v<Condition>,
                  "WaitWhile: capture only plain values, pointers or references (see the note on WaitUntil)");
    return {{CoroutineWait::Kind::Condition, 0, std::function<bool()>([condition] { return !condition(); })}};
}
// Resumes once the scene operation has completed.
detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation);
