#pragma once
// Everything game code needs from the 2D physics.
#include "engine/physics/bounds.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/circle_collider_2d.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/collision_2d.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/raycast_hit_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
