#pragma once
// Effect pictures, mostly white or pale so that a particle system's colours tint them:
// "track_mark", "spark", "muzzle_flash" (pivot at its base, pointing up), "impact_puff",
// "explosion_puff", "smoke_puff" and "flash_ring".
class EffectArt {
public:
    static void Register();
};
