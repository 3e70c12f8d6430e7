/*
 * Checks the text of a level file and returns its problems, errors and warnings in one list. The
 * text is first read into records; a syntax error or a missing list ends the check there. Each
 * level then goes through one shared Checker, which looks at its objects alone and then at how
 * lasers, stages and placed objects refer to each other. Only a level that passes this without an
 * error is tried on the built arena. Warnings differ from errors only by the text after the place,
 * so the form of the lines matters.
 */
#include "tools/level_checker.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "engine/core/engine.hpp"
#include "engine/core/templates.hpp"
#include "game/core/json_io.hpp"
#include "game/core/scene_data.hpp"
#include "game/level/level_limits.hpp"
#include "game/level/level_rules.hpp"
#include "tools/level_placement.hpp"
#include "tools/placed_template.hpp"

namespace {
using Objects = std::optional<std::vector<GObject>>;

// A syntax error has a line and column; other read problems have a path in the same form as the
// checker's own places, such as $[2].Level.
std::string Describe(const JsonReadError& e) {
    if (e.isSyntaxError())
        return "line " + std::to_string(e.line()) + ", column " + std::to_string(e.column()) +
               ": JSON syntax error: " + e.problem();
    return e.path() + ": " + e.problem();
}

std::string Position(const MyVector3& v) {
    return "(" + JsonIO::WriteText(v.x) + ", " + JsonIO::WriteText(v.y) + ", " + JsonIO::WriteText(v.z) + ")";
}

// Larger than this on an axis, a piece would be wider than any arena.
constexpr float MaxScale = 50.f;

class Checker {
public:
    std::vector<std::string> problems;

    void Level(const SceneData& level, const std::string& at) {
        // `errors` runs on over all levels, so a level is judged by whether the count grew during
        // this call. Errors added before it, such as a repeated level number, do not keep the
        // level from the placement check.
        const size_t errorsBefore = errors;
        if (level.Map != MapType::Small && level.Map != MapType::Medium)
            Warn(at + ".Map", "map " + std::to_string(static_cast<int>(level.Map)) +
                                  " is neither base (0 small, 1 medium); the medium base is built");
        if (!level.LevelData) {
            Add(at + ".LevelData", "is null");
            return;
        }
        // Comes before the loops over the level's lists, so a level over the limits gets this one
        // error and no further work. The place found is joined straight onto `at`, so it has to
        // bring its own separator.
        if (auto excess = LevelLimits::Exceeded(level)) {
            Add(at + excess->at, excess->what + "; the level is not built");
            return;
        }
        const ::LevelData& data = *level.LevelData;
        Placed(data.Projectiles, at + ".LevelData.Projectiles");
        Placed(data.Enemies, at + ".LevelData.Enemies");
        Placed(data.Grid, at + ".LevelData.Grid");
        Enemies(data, at + ".LevelData.Enemies");
        Lasers(data, at + ".LevelData");
        if (!level.StageData) {
            Add(at + ".StageData", "is null");
            return;
        }
        Stages(*level.StageData, at + ".StageData");
        for (size_t s = 0; s < level.StageData->size(); ++s)
            Stage(level.StageData->at(s), data, at + ".StageData[" + std::to_string(s) + "]");
        // Places are tested on the built arena, which needs a record the builder takes whole.
        if (errors == errorsBefore && Engine::HasCurrent())
            for (const LevelPlacement::Finding& f : LevelPlacement::Check(level))
                f.error ? Add(at + f.at, f.what) : Warn(at + f.at, f.what);
    }

    void Add(const std::string& at, const std::string& what) { Add(at + ": " + what); }
    // Each error goes through here to be counted. Warn leaves the count alone, so a level with
    // nothing but warnings still gets its places tested.
    void Add(const std::string& line) {
        problems.push_back(line);
        ++errors;
    }
    // Legal, but surely not what the author meant.
    void Warn(const std::string& at, const std::string& what) { problems.push_back(at + ": warning: " + what); }

private:
    size_t errors = 0;

    // A list that is null is an error, while an empty one passes.
    bool NotNull(const Objects& list, const std::string& at) {
        if (!list) Add(at, "is null");
        return list.has_value();
    }

    // The checks on an entry are independent, so one entry can give several lines. A missing scale
    // is accepted.
    void Placed(const Objects& list, const std::string& at) {
        if (!NotNull(list, at)) return;
        for (size_t i = 0; i < list->size(); ++i) {
            const GObject& g = list->at(i);
            const std::string here = at + "[" + std::to_string(i) + "]";
            if (!Templates::Find(g.prefabPath))
                Add(here + ".prefabPath", "unknown template path \"" + g.prefabPath + "\"");
            if (!g.transform || !g.transform->position) Add(here + ".transform", "has no position");
            if (g.transform && g.transform->scale) Scale(*g.transform->scale, here + ".transform.scale");
        }
    }

    // A piece shrunk to nothing or turned inside out has no body to meet; one scaled past any
    // arena covers it.
    void Scale(const MyVector3& s, const std::string& at) {
        // Written as "not above 0" so that NaN is caught too, which `s.x <= 0` would let through.
        // Depth is only held to the upper limit: (1, 1, -2) passes, (0, 1, 1) fails here and (51,
        // 1, 1) fails the next test.
        if (!(s.x > 0) || !(s.y > 0))
            Add(at, "scale " + Position(s) + " must be above 0 across the play plane (x and y)");
        else if (!(s.x <= MaxScale) || !(s.y <= MaxScale) || !(std::fabs(s.z) <= MaxScale))
            Add(at, "scale " + Position(s) + " is beyond " + JsonIO::WriteText(MaxScale) + " times its template");
    }

    void Enemies(const ::LevelData& data, const std::string& at) {
        // Placed has already reported a null list.
        if (!data.Enemies) return;
        for (size_t i = 0; i < data.Enemies->size(); ++i) {
            const GObject& g = data.Enemies->at(i);
            // An unknown template is left out because Placed has reported it; only a known one of
            // the wrong kind is news here.
            if (Templates::Find(g.prefabPath) && !PlacedTemplate::IsEnemy(g))
                Add(at + "[" + std::to_string(i) + "].prefabPath",
                    "\"" + g.prefabPath + "\" is not an enemy tank's template, yet its stage waits for it as for one");
        }
    }

    // A stage with no enemy ends after the pause between stages; a level with none at all is won
    // as soon as it starts.
    void Stages(const std::vector<::StageData>& stages, const std::string& at) {
        if (stages.empty()) {
            Add(at, "has no stages: the level would be won the moment it starts");
            return;
        }
        size_t empty = 0;
        for (size_t s = 0; s < stages.size(); ++s)
            if (!stages[s].monsters || stages[s].monsters->empty()) {
                // With one of two stages empty there is one warning and no error; with both empty
                // there are two warnings and then the error below.
                ++empty;
                Warn(at + "[" + std::to_string(s) + "].monsters",
                     "switches on no enemy: the stage ends after its pause");
            }
        if (empty == stages.size()) Add(at, "no stage switches on an enemy: the level would be won without a fight");
    }

    void Lasers(const ::LevelData& data, const std::string& at) {
        if (!data.Lasers) {
            Add(at + ".Lasers", "is null");
            return;
        }
        // Points into data.Projectiles, so that an entry's index can be worked out again later. It
        // stays empty when that list is null, and each laser with a position is then reported as
        // unmatched.
        std::vector<const GObject*> emitters;
        if (data.Projectiles)
            for (const GObject& p : *data.Projectiles)
                if (PlacedTemplate::IsLaserEmitter(p) && p.transform && p.transform->position) emitters.push_back(&p);
        // Runs parallel to `emitters`: fitted[e] says that some laser entry stands at emitter e.
        std::vector<bool> fitted(emitters.size(), false);
        for (size_t i = 0; i < data.Lasers->size(); ++i) {
            const LaserData& laser = data.Lasers->at(i);
            const std::string here = at + ".Lasers[" + std::to_string(i) + "]";
            if (!laser.Top || !laser.Bot) Add(here, "needs both beam ends (Top and Bot)");
            if (!laser.BasePosition || !laser.BasePosition->position) {
                Add(here + ".BasePosition", "has no position");
                // Without a position there is nothing to match; missing beam ends, by contrast, do
                // not stop the matching.
                continue;
            }
            const MyVector3& base = *laser.BasePosition->position;
            bool matched = false;
            // The loop goes on after a match, so emitters standing close together are all marked
            // by the one entry.
            for (size_t e = 0; e < emitters.size(); ++e)
                if (LevelRules::Near(base.toVector3(), emitters[e]->transform->position->toVector3())) {
                    matched = true;
                    fitted[e] = true;
                }
            if (!matched)
                Add(here + ".BasePosition", "at " + Position(base) + " matches no placed laser in Projectiles");
        }
        // The check in the other direction: every emitter needs an entry. The pointer difference
        // gives its index in Projectiles, so if the first emitter is the fifth projectile, the
        // line names Projectiles[4] and not [0].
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
                // With Enemies null nothing can match, so each monster of the stage is reported.
                if (data.Enemies)
                    for (const GObject& e : *data.Enemies) found = found || LevelRules::EnemyMatches(entry, e);
                if (!found)
                    Add(at + ".monsters[" + std::to_string(m) + "]", "matches no entry of Enemies (same transform)");
                // Looks only backwards and stops at the first match, so each repeat gives one
                // warning: with three equal entries, [1] and [2] are both reported as repeating
                // [0].
                for (size_t earlier = 0; earlier < m; ++earlier)
                    if (LevelRules::EnemyMatches(entry, stage.monsters->at(earlier))) {
                        Warn(at + ".monsters[" + std::to_string(m) + "]",
                             "repeats monsters[" + std::to_string(earlier) +
                                 "] (same transform): the stage builds one tank there");
                        break;
                    }
            }
        Switched(stage.projectile, data, at + ".projectile");
        Switched(stage.DestroyOnRoundStart, data, at + ".DestroyOnRoundStart");
    }

    // Entries that switch on or destroy placed objects must find one by position.
    void Switched(const Objects& entries, const ::LevelData& data, const std::string& at) {
        if (!NotNull(entries, at)) return;
        for (size_t i = 0; i < entries->size(); ++i) {
            bool found = false;
            // Pickups and grid pieces count as one pool, and a match in either will do. A null
            // list is skipped, as Placed has reported it. Pointers are used to avoid copying the
            // lists.
            for (const Objects* placed : {&data.Projectiles, &data.Grid})
                if (*placed)
                    for (const GObject& p : **placed)
                        found =
                            found || (p.transform && p.transform->position &&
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
    // Read problems are added before any level is checked, so they come first in the result.
    for (const JsonReadError& e : readProblems) checker.Add(Describe(e));
    if (!readProblems.empty() && readProblems.front().isSyntaxError()) return checker.problems;
    if (!levels) {
        checker.Add("$", "the file holds no level list (it is empty or null)");
        return checker.problems;
    }
    // Places whose value could not be read, looked up below by the same text that the reader gives
    // as the path.
    std::set<std::string> unreadable;
    for (const JsonReadError& e : readProblems) unreadable.insert(e.path());
    // Maps a level number to the index where it first appeared. emplace leaves an existing entry
    // alone, so for numbers 1, 2, 2, 2 the entries at 2 and 3 both name $[1].
    std::map<int, size_t> firstIndex;
    for (size_t i = 0; i < levels->size(); ++i) {
        const SceneData& level = levels->at(i);
        const std::string at = "$[" + std::to_string(i) + "]";
        // A number that could not be read is already reported; its stand-in 0 says nothing more.
        if (!unreadable.count(at + ".Level")) {
            const std::string number = std::to_string(level.Level);
            if (level.Level < 1)
                checker.Add(at + ".Level", "level " + number + " cannot be played (levels start at 1)");
            else if (level.Level == std::numeric_limits<int>::max())
                checker.Add(at + ".Level",
                            "level " + number + " cannot be played through: there is no number after it");
            else if (level.Level == 1000)
                checker.Add(at + ".Level",
                            "level 1000 cannot be built from the level file: the match reads 1000 in its "
                            "label as \"take the number from the scene's name\"");
            auto [it, isNew] = firstIndex.emplace(level.Level, i);
            if (!isNew)
                checker.Add(at + ".Level",
                            "level " + number + " is already defined at $[" + std::to_string(it->second) + "]");
        }
        checker.Level(level, at);
    }
    return checker.problems;
}

// A problem is "<place>: warning: ..." or "<place>: <error>"; the place never holds ": ", but an error
// may quote the file's own text, which can.
bool LevelChecker::IsWarning(const std::string& problem) {
    // Only the first ": " counts, so a "warning: " quoted later in an error does not make it one.
    // In "$[0].Map: warning: map 7" it is found at 8, and the nine characters from 10 on are
    // compared.
    const size_t place = problem.find(": ");
    return place != std::string::npos && problem.compare(place + 2, 9, "warning: ") == 0;
}
