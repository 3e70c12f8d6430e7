#pragma once
// A steady tone at 1000 samples a second, `seconds` long, for tests that only time and mix clips.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"

inline std::shared_ptr<const AudioClip> TestClip(const std::string& name, float seconds, float level = 0.1f) {
    return std::make_shared<const AudioClip>(name, 1000,
                                             std::vector<float>(static_cast<size_t>(seconds * 1000), level));
}
