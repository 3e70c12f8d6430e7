/*
 * Converts between the engine's Vector3 and the level file's floats. Comparison is by value, so 0
 * equals -0, while a NaN component makes even a copy unequal.
 */
#include "game/core/my_vector3.hpp"

MyVector3::MyVector3(float x, float y, float z) : x(x), y(y), z(z) {}

MyVector3 MyVector3::GetVector3(Vector3 vector) { return {vector.x, vector.y, vector.z}; }

Vector3 MyVector3::toVector3() const { return {x, y, z}; }

bool MyVector3::Equals(const MyVector3& other) const { return x == other.x && y == other.y && z == other.z; }

bool MyVector3::Equals(const std::optional<MyVector3>& other) const { return other && Equals(*other); }
