// Reading a level file of 1,000 levels: the game's reader (parse + records) beside a plain parse of
// the same text into a JSON document. The reader should stay within 1.5x of the plain parse.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/text_resources.hpp"
#include "game/core/game_system.hpp"

namespace {
// The shipped levels, repeated and renumbered up to 1,000.
const std::string& ThousandLevels() {
    static const std::string text = [] {
        std::vector<SceneData> shipped =
            GameSystem::SceneListConverter().getObjectfromText(TextResources::Load("dat").value()).value();
        std::vector<SceneData> levels;
        for (int i = 0; i < 1000; ++i) {
            levels.push_back(shipped[static_cast<size_t>(i) % shipped.size()]);
            levels.back().Level = i + 1;
        }
        return GameSystem::SceneListConverter().createJSONText(levels);
    }();
    return text;
}

void BM_ReadThroughSceneListConverter(benchmark::State& state) {
    const std::string& text = ThousandLevels();
    for (auto _ : state) benchmark::DoNotOptimize(GameSystem::SceneListConverter().getObjectfromText(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadThroughSceneListConverter)->Unit(benchmark::kMillisecond);

void BM_PlainJsonParse(benchmark::State& state) {
    const std::string& text = ThousandLevels();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlainJsonParse)->Unit(benchmark::kMillisecond);

void BM_WriteThroughSceneListConverter(benchmark::State& state) {
    std::vector<SceneData> levels = GameSystem::SceneListConverter().getObjectfromText(ThousandLevels()).value();
    for (auto _ : state) benchmark::DoNotOptimize(GameSystem::SceneListConverter().createJSONText(levels));
}
BENCHMARK(BM_WriteThroughSceneListConverter)->Unit(benchmark::kMillisecond);
}  // namespace
