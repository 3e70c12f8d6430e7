#pragma once
// A placement as the level file carries it: world position, world Euler angles (degrees) and
// local scale. Any of the three may be absent in a file.
#include <optional>
#include <tuple>

#include "game/core/json_field.hpp"
#include "game/core/my_vector3.hpp"

class GameObject;
class Transform;

struct MyTransform {
    std::optional<MyVector3> position;
    std::optional<MyVector3> rotation;
    std::optional<MyVector3> scale;

    // All three absent, as the reader's constructor leaves members missing from the text.
    MyTransform() = default;
    MyTransform(std::optional<MyVector3> position, std::optional<MyVector3> rotation, std::optional<MyVector3> scale);
    // Captures a live object's world position, world Euler angles and local scale (all absent for nullptr).
    explicit MyTransform(const Transform* transform);

    // Each vector exactly equal (two absent vectors count as equal); an absent other never is.
    bool Equals(const MyTransform& other) const;
    bool Equals(const std::optional<MyTransform>& other) const;
    bool operator==(const MyTransform& other) const { return Equals(other); }

    // Sets the object's world position, world Euler angles and local scale, in that order, skipping
    // absent vectors; returns its transform (nullptr for no object).
    Transform* setOtherTransform(GameObject* object) const;

    static constexpr auto JsonFields() {
        return std::tuple{JsonMember("position", &MyTransform::position),
                          JsonMember("rotation", &MyTransform::rotation), JsonMember("scale", &MyTransform::scale)};
    }
};
