#pragma once
// Everything for tweening: making tweens and sequences, the Transform shortcuts and the manager.
#include "engine/core/tween/ease.hpp"
#include "engine/core/tween/sequence.hpp"
#include "engine/core/tween/transform_tweens.hpp"
#include "engine/core/tween/tween.hpp"
#include "engine/core/tween/tween_manager.hpp"
#include "engine/core/tween/tweener.hpp"
#include "engine/core/tween/tweens.hpp"
