#pragma once
// Leaving a match: through the loading screen's curtain when one exists, otherwise (headless runs,
// tests without one) by rebuilding the arena from the level file at the end of the frame. A scene
// that is not registered yet falls back to playing a level again, with a line in the log.
#include <optional>
#include <string>

#include "engine/core/engine_system.hpp"

class MatchNavigation : public EngineSystem {
public:
    // Plays data level `level` from the end of this frame on, at the chosen game speed. False, with
    // an error line and nothing changed, when the level file has no such level.
    static bool LoadLevel(int level);
    // Switches to `sceneName` at the end of the frame when such a scene exists; otherwise logs that
    // it is not there yet and plays `fallbackLevel` instead.
    static bool LoadScene(const std::string& sceneName, int fallbackLevel);

    void EndOfFrame() override;

private:
    std::optional<int> pendingLevel;
};
