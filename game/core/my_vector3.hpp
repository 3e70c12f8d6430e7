#pragma once
// Three floats as the level file carries them.
#include <optional>
#include <tuple>

#include "engine/core/math.hpp"
#include "game/core/json_field.hpp"

struct MyVector3 {
    float x = 0, y = 0, z = 0;

    MyVector3(float x, float y, float z);
    static MyVector3 GetVector3(Vector3 vector);
    Vector3 toVector3() const;
    // Exact equality of each component, no tolerance; an absent other is never equal.
    bool Equals(const MyVector3& other) const;
    bool Equals(const std::optional<MyVector3>& other) const;
    bool operator==(const MyVector3& other) const { return Equals(other); }

    // Read through the (x, y, z) constructor: a missing member is 0.
    static MyVector3 JsonBase() { return {0, 0, 0}; }
    static constexpr auto JsonFields() {
        return std::tuple{JsonMember("x", &MyVector3::x), JsonMember("y", &MyVector3::y),
                          JsonMember("z", &MyVector3::z)};
    }
};
