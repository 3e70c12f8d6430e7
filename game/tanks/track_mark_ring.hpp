#pragma once
// The track marks of every tank in the scene that lays marks of one template: plain records (place,
// turn, laid time) in a fixed ring, drawn with the template's sprite and faded the way
// TrackMarkController fades a mark object. A record goes when its mark's life is over; when the ring
// is full the oldest record makes room (it has long faded out by then).
#include <cstddef>
#include <vector>

#include "engine/core/core.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_renderer.hpp"

class TrackMarkRing : public WorldRenderer {
public:
    static constexpr size_t Capacity = 2048;

    struct Mark {
        Vector2 position;
        float rotationZ = 0;
        double laidAt = 0;
    };

    // The ring for marks of `markTemplate` in the loaded scene, made on first use.
    static TrackMarkRing* For(GameObject* markTemplate);

    // Lays a mark now (game time).
    void Lay(Vector3 position, float rotationZ);
    // The marks whose life is not over, oldest first.
    std::vector<Mark> Marks() const;

    void DrawWorld(Renderer& renderer, const Camera& camera) override;

private:
    void DropExpired();

    Ref<GameObject> markTemplate;
    // The template's picture: sprite, colour, order and scale of every mark.
    Ref<SpriteRenderer> look;
    std::vector<Mark> ring = std::vector<Mark>(Capacity);
    size_t oldest = 0;
    size_t count = 0;
};
