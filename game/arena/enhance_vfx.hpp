#pragma once
// Marks the glow of a damage-and-speed boost; it carries no behaviour of its own.
#include "engine/core/core.hpp"

class EnhanceVFX : public Component {};
