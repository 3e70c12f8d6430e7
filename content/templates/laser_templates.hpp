#pragma once
// The laser pieces, each under the path a level names:
//   "Prefabs/Projectile/Laser"        a timed laser orb pair (5 s live, 5 s off, with its warning blink)
//   "Prefabs/Projectile/LaserSwitch"  a floor switch (the emitter itself) with the orb pair it turns on and off
//   "Prefabs/Projectile/LaserOrb"     a laser orb pair that stays live (after its warm-up, if asked)
//   "Prefabs/Projectile/Beam"         a fixed beam, always on
//   "Prefabs/Projectile/TimedBeam"    a fixed beam switching on and off every 5 s
// The orb pairs have the top orb as child 0 and the bottom orb as child 1, so the level file can
// move both beam ends. The fixed beams' names do not contain "Laser": the level builder leaves them
// where they are placed.
inline constexpr const char* LaserHitPath = "Effects/LaserHit";

void RegisterLaserTemplates();
