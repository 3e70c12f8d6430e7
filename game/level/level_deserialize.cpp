#include "game/level/level_deserialize.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "game/arena/laser_orb.hpp"
#include "game/core/object_names.hpp"
#include "game/core/stage.hpp"
#include "game/match/game_controller.hpp"

namespace {
const std::vector<GObject> kNoObjects;

const std::vector<GObject>& Entries(const std::optional<std::vector<GObject>>& list) { return list ? *list : kNoObjects; }

// Some entry's recorded position is within the tolerance of the object's current world position.
bool PositionMatches(const std::vector<GObject>& entries, const GameObject* object) {
    Vector3 p = object->transform()->position();
    for (const GObject& entry : entries)
        if (entry.transform && entry.transform->position &&
            LevelDeserialize::CompareVector3(entry.transform->position->toVector3(), p, LevelDeserialize::PositionTolerance))
            return true;
    return false;
}

// Some entry's placement equals the enemy's exactly (position, rotation and scale).
bool EnemyMatches(const std::vector<GObject>& entries, const GObject& enemy) {
    if (!enemy.transform) return false;
    for (const GObject& entry : entries)
        if (enemy.transform->Equals(entry.transform)) return true;
    return false;
}

// Puts a placed object into the stage's switched-on list, or else into its destroyed list.
void SortIntoStage(GameObject* object, const StageData& sd, Stage& stage) {
    if (PositionMatches(Entries(sd.projectile), object))
        stage.projectile.push_back(object);
    else if (PositionMatches(Entries(sd.DestroyOnRoundStart), object))
        stage.DestroyOnRoundStart.push_back(object);
}
}  // namespace

std::map<std::string, Ref<GameObject>>& LevelDeserialize::dict() { return Engine::Current().System<TemplateDict>().entries; }

GameObject* LevelDeserialize::TemplateAt(const std::string& path) {
    auto& cache = dict();
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, Resources::LoadTemplate(path)).first;
    return it->second.get();
}

bool LevelDeserialize::CompareVector3(Vector3 v1, Vector3 v2, float tolerance) {
    return std::fabs(v1.x - v2.x) < tolerance && std::fabs(v1.y - v2.y) < tolerance && std::fabs(v1.z - v2.z) < tolerance;
}

GameObject* LevelDeserialize::Mirroring(const GObject& item, bool setActive) {
    GameObject* source = TemplateAt(item.prefabPath);
    if (!source) {
        Debug::LogError("Item path error: " + item.prefabPath);
        return nullptr;
    }
    GameObject* copy = Instantiate(source);
    if (setActive) copy->SetActive(item.isEnable);
    if (item.transform) item.transform->setOtherTransform(copy);
    return copy;
}

void LevelDeserialize::FitLaser(GameObject* emitter, const SceneData& data) {
    Vector3 p = emitter->transform()->position();
    const LaserData* found = nullptr;
    if (data.LevelData && data.LevelData->Lasers)
        for (const LaserData& laser : *data.LevelData->Lasers)
            if (laser.BasePosition && laser.BasePosition->position &&
                CompareVector3(laser.BasePosition->position->toVector3(), p, PositionTolerance)) {
                found = &laser;
                break;
            }
    if (!found) {
        Debug::LogWarning("Laser not found");
        return;
    }
    found->BasePosition->setOtherTransform(emitter);
    Transform* t = emitter->transform();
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
    const Ref<GameObject>& base = data->Map == MapType::Small ? SmallMap : MediumMap;
    if (base)
        Instantiate(base.get());
    else
        Debug::LogError("No arena base is set for map " + std::to_string(static_cast<int>(data->Map)));

    GameObject* navObject = GameObject::Find(ObjectNames::Navmesh);
    Navmesh = navObject ? navObject->GetComponent<NavMeshSurface2D>() : nullptr;
    if (!Navmesh) Debug::LogError("No \"Navmesh\" with a navigation-mesh builder: enemies will have no mesh to drive on");

    const ::LevelData empty;
    const ::LevelData& placed = data->LevelData ? *data->LevelData : empty;
    std::vector<Stage> stages;
    std::vector<Ref<GameObject>> pickups, grid;
    for (const GObject& item : Entries(placed.Projectiles))
        if (GameObject* o = Mirroring(item, true)) pickups.push_back(o);
    for (const GObject& item : Entries(placed.Grid))
        if (GameObject* o = Mirroring(item, true)) grid.push_back(o);

    if (data->StageData)
        for (const StageData& sd : *data->StageData) {
            Stage st;
            st.StageNumber = sd.StageNumber;
            for (const Ref<GameObject>& o : pickups) {
                SortIntoStage(o.get(), sd, st);
                if (o->name.find("Laser") != std::string::npos) FitLaser(o.get(), *data);
            }
            for (const Ref<GameObject>& o : grid) SortIntoStage(o.get(), sd, st);
            if (Navmesh) Navmesh->BuildNavMesh();
            for (const GObject& e : Entries(placed.Enemies)) {
                if (!EnemyMatches(Entries(sd.monsters), e)) {
                    Debug::Log("Cannot find " + e.prefabPath);
                    continue;
                }
                if (GameObject* tank = Mirroring(e, false)) st.monsters.push_back(tank);
            }
            stages.push_back(std::move(st));
        }

    GameController* match = GameController::Instance();
    if (match) {
        match->stage = std::move(stages);
        match->SetLevel(data->Level);
    } else {
        Debug::LogError("No match controller in the arena scene: the level's stages will not be played");
    }
    if (GameObject* cannon = GameObject::Find(ObjectNames::Cannon))
        cannon->transform()->SetPosition(data->PlayerTankPosition ? data->PlayerTankPosition->toVector3() : Vector3());
    else
        Debug::LogError("No \"Cannon\" in the arena scene: the player's tank was not placed");
    if (match) match->Init();
    OnInitComplete.Invoke();
}
