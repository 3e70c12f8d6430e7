#include "content/templates/crate_templates.hpp"

#include "content/art/palette.hpp"
#include "content/templates/draw_order.hpp"
#include "engine/core/core.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_library.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/arena/breakable_wall.hpp"
#include "game/arena/sprite_remover.hpp"
#include "game/core/layers.hpp"

namespace {
// A crate fills one grid cell; its trigger reaches a little further so that bullets and tanks
// meet it before they meet the solid box. The crate art is 0.4 units across.
constexpr float CrateSize = 0.64f;
constexpr float TouchMargin = 0.08f;
constexpr float CrateArtScale = CrateSize / 0.4f;
// Seconds the dust shows before the splinters replace it.
constexpr float DustTime = 0.15f;

GameObject* RegisterCrateBreak() {
    GameObject* rest = Templates::Create(CrateBreakPath);
    rest->transform()->SetLocalScale({CrateArtScale, CrateArtScale, 1});
    auto* picture = rest->AddComponent<SpriteRenderer>(SpriteLibrary::Get("smoke_puff"), SplinterOrder);
    picture->color = Palette::WoodLight;
    auto* remover = rest->AddComponent<SpriteRemover>();
    remover->spriteRenderer = picture;
    remover->timeToDestroy = DustTime;
    remover->spriteToReplace = SpriteLibrary::Get("crate_debris");
    return rest;
}

// Wood chips flying out as the crate breaks; they play when the object is switched on.
GameObject* AddChips(GameObject* crate) {
    GameObject* chips = GameObject::Create("Chips", crate->transform());
    chips->SetActive(false);
    auto* burst = chips->AddComponent<ParticleSystem>();
    burst->sprite = SpriteLibrary::Get("crate_debris");
    burst->sortingOrder = ChipOrder;
    burst->duration = 0.1f;
    burst->emissionRate = 0;
    burst->burstCount = 12;
    burst->startLifetime = 0.45f;
    burst->startSpeed = 1.6f;
    burst->drag = 3;
    burst->startSize = 0.14f;
    burst->endSizeFactor = 0.6f;
    burst->startColor = Palette::Wood;
    burst->endColor = {Palette::WoodDark.r, Palette::WoodDark.g, Palette::WoodDark.b, 0};
    return chips;
}
}  // namespace

void RegisterCrateTemplates() {
    GameObject* rest = RegisterCrateBreak();

    GameObject* crate = Templates::Create("Prefabs/Grid/Crate");
    crate->layer = Layers::Wall;
    crate->AddComponent<BoxCollider2D>()->SetSize({CrateSize, CrateSize});
    auto* touch = crate->AddComponent<BoxCollider2D>();
    touch->SetSize({CrateSize + TouchMargin, CrateSize + TouchMargin});
    touch->SetIsTrigger(true);
    GameObject* picture = GameObject::Create("Sprite", crate->transform());
    picture->transform()->SetLocalScale({CrateArtScale, CrateArtScale, 1});
    picture->AddComponent<SpriteRenderer>(SpriteLibrary::Get("crate"), CrateOrder);

    auto* wall = crate->AddComponent<BreakableWall>();
    wall->ParticleSystem = AddChips(crate);
    wall->BreakEffect = rest;
    wall->sprite = picture;
}
