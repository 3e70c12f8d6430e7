/*
 * Registers the arena scene, which is assembled by BuildMatchScene with a level builder added
 * through a callback. The arena itself appears only when that builder reports completion, and then
 * the camera is fitted and the level's look applied.
 */
#include "content/scenes/arena_scene.hpp"

#include "content/scenes/arena_camera_fit.hpp"
#include "content/scenes/match_scene.hpp"
#include "content/scenes/tier_looks.hpp"
#include "content/templates/arena_templates.hpp"
#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "game/core/object_names.hpp"
#include "game/core/scene_names.hpp"
#include "game/level/level_deserialize.hpp"
#include "game/match/game_controller.hpp"

namespace {
void AddLevelBuilder() {
    auto* builder = GameObject::Create(ObjectNames::LevelDeserialize)->AddComponent<LevelDeserialize>();
    builder->SmallMap = Resources::LoadTemplate(SmallMapPath);
    builder->MediumMap = Resources::LoadTemplate(MediumMapPath);
    // Looks everything up when the event fires, because the walls and floor do not exist while the
    // scene is being set up.
    builder->OnInitComplete.AddListener([] {
        if (Camera* camera = Camera::main()) ArenaCameraFit::Apply(*camera);
        GameController* match = GameController::Instance();
        GameObject* navmesh = GameObject::Find(ObjectNames::Navmesh);
        // The floor's parent is the root of the arena base, so the look covers the walls as well.
        if (match && navmesh && navmesh->transform()->parent())
            ArenaLook::ForLevel(match->Level()).Apply(navmesh->transform()->parent()->gameObject());
    });
}

void BuildArenaScene() { BuildMatchScene("Lv 1", AddLevelBuilder); }
}  // namespace

void RegisterArenaScene() { SceneManager::RegisterScene(SceneNames::Arena, BuildArenaScene); }
