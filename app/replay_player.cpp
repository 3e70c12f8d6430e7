/*
 * Injects a frame's events in recorded order; a frame outside the recording injects nothing and
 * lasts 1/60 second.
 */
#include "app/replay_player.hpp"

#include "engine/input/input_system.hpp"

float ReplayPlayer::BeforeFrame(int frame, InputSystem& input) const {
    if (frame < 1 || frame > replay.FrameCount()) return 1.f / 60.f;
    const ReplayFrame& recorded = replay.frames[static_cast<size_t>(frame)];
    for (const InputEvent& e : recorded.events) input.Inject(e);
    return recorded.realDeltaTime;
}
