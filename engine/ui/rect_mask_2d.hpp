#pragma once
// Clips the drawing and the pointer hits of everything below its object to its RectTransform.
#include "engine/core/component.hpp"

class RectMask2D : public Component {};
