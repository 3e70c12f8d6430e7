#pragma once
// The records an Animator plays: a clip of a given length whose tracks move one property of the
// animator's object (or of a child found by a "child/grandchild" path) along linear keyframes, and
// optionally swap sprites at given times.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.hpp"

enum class AnimatedProperty {
    PositionX,
    PositionY,  // local position
    RotationZ,  // local rotation in degrees
    ScaleX,
    ScaleY,
    Scale,  // local scale; Scale sets x and y together
    ColorR,
    ColorG,
    ColorB,
    ColorA  // the colour of the target's SpriteRenderer
};

struct AnimationTrack {
    std::string path;  // "" = the animator's own object
    AnimatedProperty property = AnimatedProperty::Scale;
    std::vector<std::pair<float, float>> keys;  // (time in seconds, value), ascending times

    // Linear between keys, held before the first and after the last; 0 without keys.
    float Evaluate(float time) const;
};

struct SpriteKey {
    float time = 0;
    SpritePtr sprite;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::string next;  // clip played when this one ends ("" = hold the last frame)
    std::vector<AnimationTrack> tracks;
    std::string spritePath;  // object whose SpriteRenderer the sprite keys change ("" = own)
    std::vector<SpriteKey> sprites;
};

// Plays clip `to` when `trigger` is set while clip `from` plays ("" = from any clip).
struct AnimatorTransition {
    std::string trigger;
    std::string to;
    std::string from;
};
