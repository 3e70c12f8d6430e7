#pragma once
// The beam geometry of one laser emitter: the emitter's placement (its position identifies the
// placed object it belongs to) and the placements of its two beam ends.
#include <optional>
#include <tuple>

#include "game/core/json_field.hpp"
#include "game/core/my_transform.hpp"

class GameObject;

struct LaserData {
    std::optional<MyTransform> BasePosition;
    std::optional<MyTransform> Top;
    std::optional<MyTransform> Bot;
    bool IsStartImediately = false;

    LaserData() = default;
    LaserData(std::optional<MyTransform> basePosition, std::optional<MyTransform> top, std::optional<MyTransform> bot,
              bool isStartImediately);
    // Captures a placed laser emitter: its own placement, its children 0 and 1 as the beam ends (absent
    // when missing) and the start flag of its laser orb (false without one).
    explicit LaserData(const GameObject* emitter);

    static constexpr auto JsonFields() {
        return std::tuple{JsonMember("BasePosition", &LaserData::BasePosition), JsonMember("Top", &LaserData::Top),
                          JsonMember("Bot", &LaserData::Bot),
                          JsonMember("IsStartImediately", &LaserData::IsStartImediately)};
    }
};
