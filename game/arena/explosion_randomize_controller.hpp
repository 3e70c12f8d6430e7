#pragma once
// Keeps a blast busy: four particle bursts one after another (entries 2, 0, 3, 1), over and over,
// 1.4 s a round. The loop is bound to this component and ends with it.
#include <vector>

#include "engine/core/core.hpp"
#include "engine/render/particle_system.hpp"

class ExplosionRandomizeController : public Component {
public:
    std::vector<Ref<ParticleSystem>> Explosions;

    // Starts the endless loop; with fewer than four entries it logs a warning and plays nothing.
    void Start() override;

private:
    void PlayAt(size_t index) const;
};
