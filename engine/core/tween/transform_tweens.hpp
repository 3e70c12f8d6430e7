#pragma once
// Tween shortcuts for a Transform. Each tween is owned by the transform, so it dies (untouched)
// with its object. Positions and rotations are world values unless the name says Local.
#include <memory>

#include "engine/core/math.hpp"
#include "engine/core/tween/tweener.hpp"

class Transform;

// Fast turns each angle the short way (at most 180 degrees); FastBeyond360 goes to the exact
// angles given, so -360 is one full turn.
enum class RotateMode { Fast, FastBeyond360 };

std::shared_ptr<Tweener<Vector3>> DOMove(Transform* transform, Vector3 endValue, float duration);
std::shared_ptr<Tweener<Vector3>> DOLocalMove(Transform* transform, Vector3 endValue, float duration);
std::shared_ptr<Tweener<float>> DOMoveX(Transform* transform, float endValue, float duration);
std::shared_ptr<Tweener<float>> DOMoveY(Transform* transform, float endValue, float duration);
std::shared_ptr<Tweener<float>> DOLocalMoveX(Transform* transform, float endValue, float duration);
std::shared_ptr<Tweener<float>> DOLocalMoveY(Transform* transform, float endValue, float duration);
// Local scale.
std::shared_ptr<Tweener<Vector3>> DOScale(Transform* transform, Vector3 endValue, float duration);
std::shared_ptr<Tweener<Vector3>> DOScale(Transform* transform, float uniform, float duration);
// Euler angles in degrees.
std::shared_ptr<Tweener<float>> DORotate(Transform* transform, Vector3 endValue, float duration,
                                         RotateMode mode = RotateMode::Fast);
std::shared_ptr<Tweener<float>> DOLocalRotate(Transform* transform, Vector3 endValue, float duration,
                                              RotateMode mode = RotateMode::Fast);
// Local scale pushed by `punch` and swinging back to where it was (see Tweens::Punch).
std::shared_ptr<Tweener<float>> DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10,
                                             float elasticity = 1.f);
// World position jolted in the XY plane and back to where it was (see Tweens::Shake).
std::shared_ptr<Tweener<float>> DOShakePosition(Transform* transform, float duration, Vector3 strength,
                                                int vibrato = 10, float randomness = 90.f);
std::shared_ptr<Tweener<float>> DOShakePosition(Transform* transform, float duration, float strength = 1.f,
                                                int vibrato = 10, float randomness = 90.f);
