/*
 * Defers callbacks in a mutex-guarded list that Post fills and BeginFrame drains.
 */
#include "services/service_events.hpp"

#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

void ServiceEvents::Post(std::function<void()> callback, double delaySeconds) {
    ServiceEvents& queue = Engine::Current().System<ServiceEvents>();
    std::lock_guard lock(queue.mutex);
    queue.pending.push_back({Time::realtimeAsDouble + delaySeconds, std::move(callback)});
}

void ServiceEvents::BeginFrame(float) {
    // Due callbacks are moved out under the lock and run after its release, so a callback may
    // itself call Post without deadlocking.
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex);
        std::erase_if(pending, [&](Pending& p) {
            if (p.due > Time::realtimeAsDouble + 1e-9) return false;
            due.push_back(std::move(p.callback));
            return true;
        });
    }
    for (std::function<void()>& callback : due) callback();
}
