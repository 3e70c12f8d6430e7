/*
 * Builds one endless tween sequence at start whose callbacks index straight into Explosions. The
 * length is checked only once, before the sequence exists, so the list must not shrink while the
 * loop runs.
 */
#include "game/arena/explosion_randomize_controller.hpp"

#include "engine/core/tween/tweens.hpp"

namespace {
constexpr size_t BurstCount = 4;
}

void ExplosionRandomizeController::Start() {
    if (Explosions.size() < BurstCount) {
        Debug::LogWarning("ExplosionRandomizeController needs four explosions on " + gameObject()->name);
        return;
    }
    Tweens::NewSequence()
        ->AppendCallback([this] { PlayAt(2); })
        ->AppendInterval(0.3f)
        ->AppendCallback([this] { PlayAt(0); })
        ->AppendInterval(0.3f)
        ->AppendCallback([this] { PlayAt(3); })
        ->AppendInterval(0.3f)
        ->AppendCallback([this] { PlayAt(1); })
        ->AppendInterval(0.5f)
        ->SetLoops(-1, LoopType::Restart)
        ->SetOwner(this);
}

void ExplosionRandomizeController::PlayAt(size_t index) const {
    // An unset entry simply skips its burst; the intervals around it stay, so the rhythm of the
    // others does not change.
    if (ParticleSystem* burst = Explosions[index].get()) burst->Play();
}
