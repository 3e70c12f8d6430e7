#pragma once
// An output bus an AudioSource names as its destination. Sources carry it for the scene's wiring;
// every voice is mixed by the one SoundMixer, so a bus adds no processing of its own.
#include <string>

struct AudioMixerGroup {
    std::string name;
};
