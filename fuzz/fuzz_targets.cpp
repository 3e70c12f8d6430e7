/*
 * Pairs each fuzz target's function with a name, so that a fuzzer binary can look up the one it
 * was compiled for.
 */
#include "fuzz/command_line_target.hpp"
#include "fuzz/fuzz_target.hpp"
#include "fuzz/game_start_target.hpp"
#include "fuzz/level_builder_target.hpp"
#include "fuzz/level_file_target.hpp"
#include "fuzz/level_record_target.hpp"
#include "fuzz/settings_file_target.hpp"

const std::vector<NamedFuzzTarget>& FuzzTargets() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<NamedFuzzTarget> targets = {
        {"level_file", FuzzLevelFile},     {"level_builder", FuzzLevelBuilder}, {"settings_file", FuzzSettingsFile},
        {"level_record", FuzzLevelRecord}, {"command_line", FuzzCommandLine},   {"game_start", FuzzGameStart},
    };
    return targets;
}
