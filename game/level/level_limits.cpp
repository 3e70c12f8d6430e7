/*
 * Checks a level record against the size limits before anything is built from it. Exceeded runs
 * the cheap list sizes first, then the tanks that StageTanks counts across stages, and last the
 * crowding of positions, returning at the first limit passed. That order matters: the early checks
 * cap the number of stages and enemies that StageTanks loops over.
 */
#include "game/level/level_limits.hpp"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "game/core/json_io.hpp"
#include "game/level/level_rules.hpp"

namespace {

// The enemy tanks the builder makes: one per stage for every Enemies entry that stage lists.
// Counting stops once it passes `limit`.
size_t StageTanks(const SceneData& level, size_t limit) {
    size_t tanks = 0;
    if (!level.StageData || !level.LevelData) return 0;
    for (const StageData& sd : *level.StageData)
        for (const GObject& enemy : GObject::Entries(level.LevelData->Enemies)) {
            // An enemy listed by three stages counts three times, and one listed by no stage adds
            // nothing.
            if (LevelRules::AnyEnemyMatches(sd.monsters, enemy)) ++tanks;
            if (tanks > limit) return tanks;
        }
    return tanks;
}
}  // namespace

std::optional<LevelLimits::Excess> LevelLimits::Exceeded(const SceneData& level) {
    if (!level.LevelData) return std::nullopt;
    const LevelData& data = *level.LevelData;
    const size_t placed = GObject::Entries(data.Projectiles).size() + GObject::Entries(data.Grid).size();
    const size_t stages = level.StageData ? level.StageData->size() : 0;
    auto tooMany = [](size_t count) {
        return Excess{".LevelData", "places " + std::to_string(count) + " objects; a level holds at most " +
                                        std::to_string(MaxObjects)};
    };
    if (placed + GObject::Entries(data.Enemies).size() > MaxObjects)
        return tooMany(placed + GObject::Entries(data.Enemies).size());
    if (stages > MaxObjects)
        return Excess{".StageData", "has " + std::to_string(stages) + " stages; a level holds at most " +
                                        std::to_string(MaxObjects) + " objects"};
    // StageTanks gives up at MaxObjects + 1, so the reported total can be lower than what the
    // record really asks for.
    if (size_t all = placed + StageTanks(level, MaxObjects); all > MaxObjects) return tooMany(all);

    std::map<std::pair<long long, long long>, size_t> spots;
    for (const auto* list : {&data.Projectiles, &data.Grid, &data.Enemies})
        for (const GObject& g : GObject::Entries(*list)) {
            // An entry without a position still counted towards the totals above; it just has no
            // spot to crowd.
            if (!g.transform || !g.transform->position) continue;
            const MyVector3& p = *g.transform->position;
            // Infinity and NaN have no integer cell, so they must be dropped before the casts
            // below.
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            // Floor keeps the squares equal in size around zero: 0.05 falls in cell 0 and -0.05 in
            // cell -1, where a plain cast would put both in 0.
            auto cell = std::make_pair(static_cast<long long>(std::floor(p.x / SpotSize)),
                                       static_cast<long long>(std::floor(p.y / SpotSize)));
            // Pickups, grid pieces and enemies share one tally, so the 17th object in a square is
            // refused whatever the mix.
            if (++spots[cell] > MaxOnOneSpot)
                return Excess{".LevelData", "places more than " + std::to_string(MaxOnOneSpot) +
                                                " objects on one spot, at (" + JsonIO::WriteText(p.x) + ", " +
                                                JsonIO::WriteText(p.y) + ")"};
        }
    return std::nullopt;
}
