#pragma once
// The player's tank "Cannon" (tag "Ally Tank") with its three levels, and the target detector with
// its aim marker. The arena scene places one of each.

inline constexpr const char* PlayerTankPath = "Prefabs/Tank/Cannon";
inline constexpr const char* TargetDetectorPath = "Prefabs/Tank/TargetDetector";

// Names the tank layers, then registers the shared tank templates and these two.
void RegisterTankTemplates();
