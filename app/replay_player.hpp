#pragma once
// Plays a recorded run back: before each frame it queues that frame's recorded input events and
// gives the frame's recorded real time, so the run goes as it went.
#include "app/replay.hpp"

class InputSystem;

class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay) : replay(std::move(replay)) {}

    const Replay& Recording() const { return replay; }
    // Queues the events of frame `frame` (counted as the engine counts them) and returns its real time.
    float BeforeFrame(int frame, InputSystem& input) const;
    // Every recorded frame has been played once the engine has counted `frame` frames.
    bool Finished(int frame) const { return frame >= replay.FrameCount(); }

private:
    Replay replay;
};
