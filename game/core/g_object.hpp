#pragma once
// One placed object of a level: which template, where, and whether it starts active.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/json_field.hpp"
#include "game/core/my_transform.hpp"

struct GObject {
    std::string prefabPath;
    std::optional<MyTransform> transform;
    // Applied to placed pickups and grid pieces; enemies keep their template's state.
    bool isEnable = false;

    // The objects of a list the level file may leave out: none when it does.
    static const std::vector<GObject>& Entries(const std::optional<std::vector<GObject>>& list) {
        static const std::vector<GObject> none;
        return list ? *list : none;
    }

    static constexpr auto JsonFields() {
        return std::tuple{JsonMember("prefabPath", &GObject::prefabPath), JsonMember("transform", &GObject::transform),
                          JsonMember("isEnable", &GObject::isEnable)};
    }
};
