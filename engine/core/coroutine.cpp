/*
 * Implements the waits and the nesting of coroutines. Awaiting another coroutine links parent and
 * child promises, and the scheduler follows those links to the innermost one, whose wait decides
 * when the chain goes on.
 */
#include "engine/core/coroutine.hpp"

#include <exception>
#include <string>

#include "engine/core/async_operation.hpp"
#include "engine/core/debug.hpp"
#include "engine/core/time.hpp"

bool CoroutineWait::Ready() const {
    switch (kind) {
        case Kind::None:
        // No clock is consulted here; the wait is over at the next check.
        case Kind::NextFrame: return true;
        case Kind::GameTime: return Time::timeAsDouble >= until;
        case Kind::RealTime: return Time::realtimeAsDouble >= until;
        case Kind::Condition: return condition();
    }
    return true;
}

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A finished child unlinks itself and passes control straight to its parent. Without a parent,
    // control returns to whoever resumed the chain.
    Handle parent = h.promise().parent;
    if (!parent) return std::noop_coroutine();
    parent.promise().child = {};
    return parent;
}

// The exception stops here, so a parent awaiting this coroutine continues as if it had ended
// normally.
void Coroutine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Coroutine ended by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Coroutine ended by an unknown exception");
    }
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = {};
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (handle) handle.destroy();
}

Coroutine::Handle Coroutine::Leaf() const {
    // If A awaits B and B awaits C, this returns C.
    Handle h = handle;
    while (h && h.promise().child) h = h.promise().child;
    return h;
}

std::coroutine_handle<> Coroutine::await_suspend(Handle parent) noexcept {
    handle.promise().parent = parent;
    parent.promise().child = handle;
    return handle;
}

// The deadline is absolute: called at game time 10.0 with 0.5, it is met once the clock reaches
// 10.5.
detail::WaitAwaiter WaitForSeconds(float seconds) {
    return {{CoroutineWait::Kind::GameTime, Time::timeAsDouble + seconds, {}}};
}

detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {{CoroutineWait::Kind::RealTime, Time::realtimeAsDouble + seconds, {}}};
}

detail::WaitAwaiter NextFrame() { return {{CoroutineWait::Kind::NextFrame, 0, {}}}; }

detail::WaitAwaiter WaitFor(std::shared_ptr<AsyncOperation> operation) {
    return {{CoroutineWait::Kind::Condition, 0, [op = std::move(operation)] { return op->isDone; }}};
}
