#include "tools/level_checker.hpp"

#include <map>
#include <optional>
#include <set>

#include "engine/core/templates.hpp"
#include "game/core/json_io.hpp"
#include "game/core/scene_data.hpp"
#include "game/level/level_rules.hpp"
#include "tools/placed_template.hpp"

namespace {
using Objects = std::optional<std::vector<GObject>>;

std::string Describe(const JsonReadError& e) {
    if (e.isSyntaxError())
        return "line " + std::to_string(e.line()) + ", column " + std::to_string(e.column()) + ": JSON syntax error: " +
               e.problem();
    return e.path() + ": " + e.problem();
}

std::string Position(const MyVector3& v) {
    return "(" + JsonIO::WriteText(v.x) + ", " + JsonIO::WriteText(v.y) + ", " + JsonIO::WriteText(v.z) + ")";
}

class Checker {
public:
    std::vector<std::string> problems;

    void Level(const SceneData& level, const std::string& at) {
        if (!level.LevelData) {
            Add(at + ".LevelData", "is null");
            return;
        }
        const ::LevelData& data = *level.LevelData;
        Placed(data.Projectiles, at + ".LevelData.Projectiles");
        Placed(data.Enemies, at + ".LevelData.Enemies");
        Placed(data.Grid, at + ".LevelData.Grid");
        Lasers(data, at + ".LevelData");
        if (!level.StageData) {
            Add(at + ".StageData", "is null");
            return;
        }
        for (size_t s = 0; s < level.StageData->size(); ++s)
            Stage(level.StageData->at(s), data, at + ".StageData[" + std::to_string(s) + "]");
    }

private:
    void Add(const std::string& at, const std::string& what) { problems.push_back(at + ": " + what); }

    bool NotNull(const Objects& list, const std::string& at) {
        if (!list) Add(at, "is null");
        return list.has_value();
    }

    void Placed(const Objects& list, const std::string& at) {
        if (!NotNull(list, at)) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const GObject& g = list->at(i);
            const std::string here = at + "[" + std::to_string(i) + "]";
            if (!Templates::Find(g.prefabPath))
                Add(here + ".prefabPath", "unknown template path \"" + g.prefabPath + "\"");
            if (!g.transform || !g.transform->position) Add(here + ".transform", "has no position");
        }
    }

    void Lasers(const ::LevelData& data, const std::string& at) {
        if (!data.Lasers) {
            Add(at + ".Lasers", "is null");
            return;
        }
        std::vector<const GObject*> emitters;
        if (data.Projectiles)
            for (const GObject& p : *data.Projectiles)
                if (PlacedTemplate::IsLaserEmitter(p) && p.transform && p.transform->position) emitters.push_back(&p);
        std::vector<bool> fitted(emitters.size(), false);
        for (size_t i = 0; i < data.Lasers->size(); ++i) {
            const LaserData& laser = data.Lasers->at(i);
            const std::string here = at + ".Lasers[" + std::to_string(i) + "]";
            if (!laser.Top || !laser.Bot) Add(here, "needs both beam ends (Top and Bot)");
            if (!laser.BasePosition || !laser.BasePosition->position) {
                Add(here + ".BasePosition", "has no position");
                continue;
            }
            const MyVector3& base = *laser.BasePosition->position;
            bool matched = false;
            for (size_t e = 0; e < emitters.size(); ++e)
                if (LevelRules::Near(base.toVector3(), emitters[e]->transform->position->toVector3())) {
                    matched = true;
                    fitted[e] = true;
                }
            if (!matched) Add(here + ".BasePosition", "at " + Position(base) + " matches no placed laser in Projectiles");
        }
        for (size_t e = 0; e < emitters.size(); ++e)
            if (!fitted[e])
                Add(at + ".Projectiles[" + std::to_string(emitters[e] - data.Projectiles->data()) + "]",
                    "laser at " + Position(*emitters[e]->transform->position) + " has no entry in Lasers");
    }

    void Stage(const ::StageData& stage, const ::LevelData& data, const std::string& at) {
        if (NotNull(stage.monsters, at + ".monsters"))
            for (size_t m = 0; m < stage.monsters->size(); ++m) {
                const GObject& entry = stage.monsters->at(m);
                bool found = false;
                if (data.Enemies)
                    for (const GObject& e : *data.Enemies) found = found || LevelRules::EnemyMatches(entry, e);
                if (!found)
                    Add(at + ".monsters[" + std::to_string(m) + "]", "matches no entry of Enemies (same transform)");
            }
        Switched(stage.projectile, data, at + ".projectile");
        Switched(stage.DestroyOnRoundStart, data, at + ".DestroyOnRoundStart");
    }

    // Entries that switch on or destroy placed objects must find one by position.
    void Switched(const Objects& entries, const ::LevelData& data, const std::string& at) {
        if (!NotNull(entries, at)) return;
        for (size_t i = 0; i < entries->size(); ++i) {
            bool found = false;
            for (const Objects* placed : {&data.Projectiles, &data.Grid})
                if (*placed)
                    for (const GObject& p : **placed)
                        found = found || (p.transform && p.transform->position &&
                                          LevelRules::PositionMatches(entries->at(i), p.transform->position->toVector3()));
            if (!found) Add(at + "[" + std::to_string(i) + "]", "matches no placed pickup or grid piece by position");
        }
    }
};
}  // namespace

std::vector<std::string> LevelChecker::Check(std::string_view text) {
    std::vector<JsonReadError> readProblems;
    std::optional<std::vector<SceneData>> levels =
        JsonIO::ReadText<std::vector<SceneData>>(text, JsonReadContext(readProblems));
    Checker checker;
    for (const JsonReadError& e : readProblems) checker.problems.push_back(Describe(e));
    if (!readProblems.empty() && readProblems.front().isSyntaxError()) return checker.problems;
    if (!levels) {
        checker.problems.push_back("$: the file holds no level list (it is empty or null)");
        return checker.problems;
    }
    std::set<std::string> unreadable;
    for (const JsonReadError& e : readProblems) unreadable.insert(e.path());
    std::map<int, size_t> firstIndex;
    for (size_t i = 0; i < levels->size(); ++i) {
        const SceneData& level = levels->at(i);
        const std::string at = "$[" + std::to_string(i) + "]";
        // A number that could not be read is already reported; its stand-in 0 says nothing more.
        if (!unreadable.count(at + ".Level")) {
            const std::string number = std::to_string(level.Level);
            if (level.Level < 1)
                checker.problems.push_back(at + ".Level: level " + number + " cannot be played (levels start at 1)");
            auto [it, isNew] = firstIndex.emplace(level.Level, i);
            if (!isNew)
                checker.problems.push_back(at + ".Level: level " + number + " is already defined at $[" +
                                           std::to_string(it->second) + "]");
        }
        checker.Level(level, at);
    }
    return checker.problems;
}
