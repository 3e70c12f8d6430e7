#pragma once
// The level builder: turns one level record into a playable arena inside the generic arena scene.
// It places the arena base and every listed template, sorts the placed objects into the stages,
// fits the laser emitters, rebuilds the navigation mesh, builds each stage's enemies, puts the
// player's tank at its start, hands the stages to the match controller and starts the match.
#include <map>
#include <string>

#include "engine/core/core.hpp"
#include "engine/input/listener_list.hpp"
#include "engine/navigation/nav_mesh_surface_2d.hpp"
#include "game/core/g_object.hpp"
#include "game/core/scene_data.hpp"
#include "game/level/level_rules.hpp"
#include "game/match/i_level_builder.hpp"

class LevelDeserialize : public Component, public ILevelBuilder {
public:
    // Stage entries match placed objects whose position is this close on every axis.
    static constexpr float PositionTolerance = LevelRules::PositionTolerance;

    Ref<NavMeshSurface2D> Navmesh;
    // Arena bases (templates) for the small map and for every other map value.
    Ref<GameObject> SmallMap;
    Ref<GameObject> MediumMap;
    // Runs at the very end of every build, after the match has started.
    ListenerList<> OnInitComplete;

    // Builds the level within this call. An absent record builds nothing (an error line says so)
    // but still runs OnInitComplete, so that whoever waits for the build is not left waiting.
    void Init(const SceneData* data) override;
    // A copy of the item's template placed as the item says, active as it says when `setActive`;
    // nullptr, with "Item path error: <path>", when the path names no template.
    GameObject* Mirroring(const GObject& item, bool setActive);
    // True when every axis differs by strictly less than `tolerance`.
    static bool CompareVector3(Vector3 v1, Vector3 v2, float tolerance);
    // The template registered under `path`, looked up once per run and remembered (also when absent).
    static GameObject* TemplateAt(const std::string& path);

private:
    // The template cache by path; it lives as long as the engine, across scenes and levels.
    struct TemplateDict : EngineSystem {
        std::map<std::string, Ref<GameObject>> entries;
    };
    static std::map<std::string, Ref<GameObject>>& dict();

    void FitLaser(GameObject* emitter, const SceneData& data);
};
