/*
 * Condenses one level into counts, then formats them as a single line of text. Of fills the fields
 * that ToLine reads, and missing lists count as zero.
 */
#include "tools/level_summary.hpp"

#include "game/level/level_rules.hpp"
#include "tools/placed_template.hpp"

namespace {
int Size(const std::optional<std::vector<GObject>>& list) { return list ? static_cast<int>(list->size()) : 0; }
}  // namespace

LevelSummary LevelSummary::Of(const SceneData& level) {
    LevelSummary s;
    s.Level = level.Level;
    s.Map = static_cast<int>(level.Map);
    const ::LevelData* data = level.LevelData ? &*level.LevelData : nullptr;
    if (data && data->Projectiles)
        for (const GObject& p : *data->Projectiles) ++(PlacedTemplate::IsLaserEmitter(p) ? s.Lasers : s.Pickups);
    s.Grid = data ? Size(data->Grid) : 0;
    if (level.StageData)
        for (const ::StageData& stage : *level.StageData) {
            int enemies = 0;
            // Each match adds one, so an enemy listed by two stages is counted in both, while one
            // that no stage lists appears in no count.
            if (data && data->Enemies)
                for (const GObject& e : *data->Enemies) enemies += LevelRules::AnyEnemyMatches(stage.monsters, e);
            s.EnemiesPerStage.push_back(enemies);
        }
    s.Stages = static_cast<int>(s.EnemiesPerStage.size());
    return s;
}

std::string LevelSummary::ToLine() const {
    std::string enemies;
    for (size_t i = 0; i < EnemiesPerStage.size(); ++i) enemies += (i ? "," : "") + std::to_string(EnemiesPerStage[i]);
    if (enemies.empty()) enemies = "-";
    // Numbers other than 0 and 1 are shown as Medium with the raw value, so 7 reads "Medium(7)";
    // the placement check likewise builds the medium base for whatever is not Small.
    std::string map = Map == 0 ? "Small" : Map == 1 ? "Medium" : "Medium(" + std::to_string(Map) + ")";
    return "level " + std::to_string(Level) + "  map " + map + "  stages " + std::to_string(Stages) + "  enemies " +
           enemies + "  pickups " + std::to_string(Pickups) + "  grid " + std::to_string(Grid) + "  lasers " +
           std::to_string(Lasers);
}
