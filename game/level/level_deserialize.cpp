/*
 * Builds a level's arena from its record. Init checks the record, places the arena base, then
 * copies the pickups and grid objects through Mirroring, which takes its templates from a cache.
 * For each stage it sorts those objects by position, fits the lasers, rebuilds the navigation mesh
 * and adds the stage's enemies. The finished stages go to the match controller before its Init
 * runs. OnInitComplete is invoked at the end and also when a record is missing or refused, so
 * listeners must not take it as proof of a built arena.
 */
#include "game/level/level_deserialize.hpp"

#include <optional>
#include <string>
#include <vector>

#include "game/arena/laser_orb.hpp"
#include "game/core/object_names.hpp"
#include "game/core/stage.hpp"
#include "game/level/level_limits.hpp"
#include "game/level/level_rules.hpp"
#include "game/match/game_controller.hpp"

namespace {

// Puts a placed object into the stage's switched-on list, or else into its destroyed list, by its
// current world position.
void SortIntoStage(GameObject* object, const StageData& sd, Stage& stage) {
    Vector3 at = object->transform()->position();
    // The switched-on list wins when a position is in both; an object in neither is left out of
    // this stage.
    if (LevelRules::AnyPositionMatches(sd.projectile, at)) stage.projectile.push_back(object);
    else if (LevelRules::AnyPositionMatches(sd.DestroyOnRoundStart, at)) stage.DestroyOnRoundStart.push_back(object);
}
}  // namespace

std::map<std::string, Ref<GameObject>>& LevelDeserialize::dict() {
    return Engine::Current().System<TemplateDict>().entries;
}

GameObject* LevelDeserialize::TemplateAt(const std::string& path) {
    auto& cache = dict();
    auto it = cache.find(path);
    // Whatever the load returned is kept under its path, even null, so a path that failed is not
    // loaded again from this cache.
    if (it == cache.end()) it = cache.emplace(path, Resources::LoadTemplate(path)).first;
    return it->second.get();
}

bool LevelDeserialize::CompareVector3(Vector3 v1, Vector3 v2, float tolerance) {
    return LevelRules::Near(v1, v2, tolerance);
}

GameObject* LevelDeserialize::Mirroring(const GObject& item, bool setActive) {
    GameObject* source = TemplateAt(item.prefabPath);
    if (!source) {
        Debug::LogError("Item path error: " + item.prefabPath);
        return nullptr;
    }
    GameObject* copy = Instantiate(source);
    // Enemies are copied with setActive false, so their isEnable value is not applied here;
    // pickups and grid objects take theirs from the record.
    if (setActive) copy->SetActive(item.isEnable);
    if (item.transform) item.transform->setOtherTransform(copy);
    return copy;
}

void LevelDeserialize::FitLaser(GameObject* emitter, const SceneData& data) {
    // The record is found by the emitter's current world position, so the emitter must have been
    // placed before this call.
    const LaserData* found =
        data.LevelData ? LevelRules::LaserAt(*data.LevelData, emitter->transform()->position()) : nullptr;
    if (!found) {
        Debug::LogWarning("Laser not found");
        return;
    }
    found->BasePosition->setOtherTransform(emitter);
    Transform* t = emitter->transform();
    // The beam ends are taken by child order: child 0 is the top, child 1 the bottom. With fewer
    // than two, the base position and the start setting are still applied.
    if (t->childCount() < 2) {
        Debug::LogError("Laser emitter " + emitter->name + " has no two beam ends to place");
    } else {
        if (found->Top) found->Top->setOtherTransform(t->GetChild(0)->gameObject());
        if (found->Bot) found->Bot->setOtherTransform(t->GetChild(1)->gameObject());
    }
    if (auto* orb = emitter->GetComponent<LaserOrb>()) orb->StartImediately = found->IsStartImediately;
}

void LevelDeserialize::Init(const SceneData* data) {
    if (!data) {
        Debug::LogError("No level record to build: the arena stays empty");
        OnInitComplete.Invoke();
        return;
    }
    // Checked before anything is instantiated, so a refused level leaves no half-built arena
    // behind.
    if (auto excess = LevelLimits::Exceeded(*data)) {
        Debug::LogError("Level " + std::to_string(data->Level) + " is not built: it " + excess->what);
        OnInitComplete.Invoke();
        return;
    }
    const Ref<GameObject>& base = data->Map == MapType::Small ? SmallMap : MediumMap;
    if (base) Instantiate(base.get());
    else Debug::LogError("No arena base is set for map " + std::to_string(static_cast<int>(data->Map)));

    // Looked up after the base is instantiated, so a builder that comes with the base can be
    // found.
    GameObject* navObject = GameObject::Find(ObjectNames::Navmesh);
    Navmesh = navObject ? navObject->GetComponent<NavMeshSurface2D>() : nullptr;
    if (!Navmesh)
        Debug::LogError(std::string("No \"") + ObjectNames::Navmesh +
                        "\" with a navigation-mesh builder: enemies will have no mesh to drive on");

    // Takes the place of missing level data, so the loops below can read its lists without a null
    // check.
    const ::LevelData empty;
    const ::LevelData& placed = data->LevelData ? *data->LevelData : empty;
    std::vector<Stage> stages;
    std::vector<Ref<GameObject>> pickups, grid;
    for (const GObject& item : GObject::Entries(placed.Projectiles))
        if (GameObject* o = Mirroring(item, true)) pickups.push_back(o);
    for (const GObject& item : GObject::Entries(placed.Grid))
        if (GameObject* o = Mirroring(item, true)) grid.push_back(o);

    if (data->StageData)
        for (const StageData& sd : *data->StageData) {
            // Pickups and grid objects exist once and can be listed by several stages, while
            // enemies are copied anew for each: one that matches stages 1 and 2 gets two copies.
            Stage st;
            st.StageNumber = sd.StageNumber;
            for (const Ref<GameObject>& o : pickups) {
                SortIntoStage(o.get(), sd, st);
                if (LevelRules::IsLaserEmitter(o->name)) FitLaser(o.get(), *data);
            }
            for (const Ref<GameObject>& o : grid) SortIntoStage(o.get(), sd, st);
            // Runs once per stage, after its lasers are fitted and before its enemies are copied.
            if (Navmesh) Navmesh->BuildNavMesh();
            for (const GObject& e : GObject::Entries(placed.Enemies)) {
                if (!LevelRules::AnyEnemyMatches(sd.monsters, e)) {
                    Debug::Log("Cannot find " + e.prefabPath);
                    continue;
                }
                if (GameObject* tank = Mirroring(e, false)) st.monsters.push_back(tank);
            }
            stages.push_back(std::move(st));
        }

    GameController* match = GameController::Instance();
    if (match) {
        // The stages and level number are handed over first and the cannon is placed next, so both
        // are ready when Init runs below.
        match->stage = std::move(stages);
        match->SetLevel(data->Level);
    } else {
        Debug::LogError("No match controller in the arena scene: the level's stages will not be played");
    }
    if (GameObject* cannon = GameObject::Find(ObjectNames::Cannon))
        cannon->transform()->SetPosition(data->PlayerTankPosition ? data->PlayerTankPosition->toVector3() : Vector3());
    else
        Debug::LogError(std::string("No \"") + ObjectNames::Cannon +
                        "\" in the arena scene: the player's tank was not placed");
    if (match) match->Init();
    OnInitComplete.Invoke();
}
