/*
 * Keeps the marks in a circular buffer: `count` records starting at `oldest`, wrapping at
 * Capacity. Marks are laid in time order and live equally long, so expired ones sit at the front
 * and dropping can stop at the first live one. Lay and DrawWorld drop them, while the const Marks
 * filters them out.
 */
#include "game/tanks/track_mark_ring.hpp"

#include <algorithm>

#include "game/tanks/track_mark_controller.hpp"

TrackMarkRing* TrackMarkRing::For(GameObject* markTemplate) {
    static std::vector<Ref<TrackMarkRing>> rings;
    // The static list outlives a scene, so rings that are gone or about to go are removed before
    // the search can return one.
    std::erase_if(rings, [](const Ref<TrackMarkRing>& r) { return !r || r->gameObject()->isDestroyRequested(); });
    for (const Ref<TrackMarkRing>& r : rings)
        if (r->markTemplate == markTemplate) return r.get();
    auto* made = GameObject::Create(markTemplate->name + " Marks")->AddComponent<TrackMarkRing>();
    made->markTemplate = markTemplate;
    made->look = markTemplate->GetComponent<SpriteRenderer>();
    if (made->look) made->sortingOrder = made->look->sortingOrder;
    rings.emplace_back(made);
    return made;
}

void TrackMarkRing::Lay(Vector3 position, float rotationZ) {
    DropExpired();
    // With `oldest` 2047 and `count` 3 the slot is 2050 % 2048 = 2. In a full ring the slot is
    // `oldest` itself, so `oldest` moves on before the overwrite.
    size_t slot = (oldest + count) % Capacity;
    if (count == Capacity) oldest = (oldest + 1) % Capacity;
    else ++count;
    ring[slot] = {{position.x, position.y}, rotationZ, Time::timeAsDouble};
}

std::vector<TrackMarkRing::Mark> TrackMarkRing::Marks() const {
    std::vector<Mark> out;
    for (size_t i = 0; i < count; ++i) {
        const Mark& m = ring[(oldest + i) % Capacity];
        if (Time::timeAsDouble - m.laidAt < TrackMarkController::LifeTime) out.push_back(m);
    }
    return out;
}

void TrackMarkRing::DropExpired() {
    while (count > 0 && Time::timeAsDouble - ring[oldest].laidAt >= TrackMarkController::LifeTime) {
        oldest = (oldest + 1) % Capacity;
        --count;
    }
}

void TrackMarkRing::DrawWorld(Renderer& renderer, const Camera& camera) {
    DropExpired();
    if (!look) return;
    Color tint = look->color;
    Vector3 scale = look->transform()->lossyScale();
    for (size_t i = 0; i < count; ++i) {
        const Mark& m = ring[(oldest + i) % Capacity];
        tint.a = TrackMarkController::AlphaAt(static_cast<float>(Time::timeAsDouble - m.laidAt));
        look->DrawAt(renderer, camera, {m.position.x, m.position.y, 0}, m.rotationZ, scale, tint);
    }
}
