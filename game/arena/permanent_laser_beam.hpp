#pragma once
// A laser beam that is always on; it behaves exactly as LaserBeam.
#include "game/arena/laser_beam.hpp"

class PermanentLaserBeam : public LaserBeam {};
