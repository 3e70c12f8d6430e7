#pragma once
// One placed object of a level: which template, where, and whether it starts active.
#include <optional>
#include <string>
#include <tuple>

#include "game/core/json_field.hpp"
#include "game/core/my_transform.hpp"

struct GObject {
    std::string prefabPath;
    std::optional<MyTransform> transform;
    // Applied to placed pickups and grid pieces; enemies keep their template's state.
    bool isEnable = false;

    static constexpr auto JsonFields() {
        return std::tuple{JsonMember("prefabPath", &GObject::prefabPath), JsonMember("transform", &GObject::transform),
                          JsonMember("isEnable", &GObject::isEnable)};
    }
};
