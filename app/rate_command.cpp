/*
 * Measures the levels by playing them with the bot in child processes of this same program. The
 * options and the playable levels give a list of level and seed pairs, which worker threads share
 * out among themselves. Each play ends as one result, and once all workers have joined, the
 * results are rated, printed as a table and optionally drawn as a chart.
 */
#include "app/rate_command.hpp"

#include <unistd.h>

#include <atomic>
#include <charconv>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "app/child_program.hpp"
#include "app/level_rating.hpp"
#include "app/playable_levels.hpp"
#include "app/rating_plot.hpp"
#include "tools/levels_command.hpp"

namespace fs = std::filesystem;

namespace {

struct RateOptions {
    int seeds = 16;
    // The core count may be reported as 0 when unknown, so at least one job is kept.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string levelsFile;
    std::string plotFile;
    std::set<int> only;
    std::string error;
};

// The whole text must be a number: "12x" stops before the end and is refused, as are an empty
// text, 0 and negatives.
bool ReadCount(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 1;
}

// "3", "5-9" and lists of them joined by commas.
bool ReadLevelList(const std::string& text, std::set<int>& levels) {
    std::stringstream words(text);
    for (std::string word; std::getline(words, word, ',');) {
        const size_t dash = word.find('-');
        int from = 0, to = 0;
        // Without a dash the substring is the whole word. "5-9" reads 5 here and 9 below, while
        // "9-5", "5-" and an empty word between commas are refused.
        if (!ReadCount(word.substr(0, dash), from)) return false;
        to = from;
        if (dash != std::string::npos && (!ReadCount(word.substr(dash + 1), to) || to < from)) return false;
        for (int l = from; l <= to; ++l) levels.insert(l);
    }
    return !levels.empty();
}

RateOptions ParseRateOptions(const std::vector<std::string>& args) {
    RateOptions o;
    // Stops at the first error, which is the one reported. A repeated --only adds to the set,
    // while for the other options the last value wins.
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--seeds" || a == "--jobs" || a == "--levels" || a == "--plot" || a == "--only";
        if (!takesValue) {
            o.error = "unknown option '" + a + "'";
        } else if (i + 1 >= args.size()) {
            o.error = a + " needs a value";
        } else {
            const std::string& v = args[++i];
            if (a == "--seeds" && !ReadCount(v, o.seeds))
                o.error = "--seeds needs a whole number from 1, not '" + v + "'";
            if (a == "--jobs" && !ReadCount(v, o.jobs)) o.error = "--jobs needs a whole number from 1, not '" + v + "'";
            if (a == "--only" && !ReadLevelList(v, o.only))
                o.error = "--only needs levels such as 3 or 5-9,12, not '" + v + "'";
            if (a == "--levels") o.levelsFile = v;
            if (a == "--plot") o.plotFile = v;
        }
    }
    return o;
}

int Usage(std::ostream& err, const std::string& why) {
    err << "tank-battle levels rate: " << why << "\n" << RateCommandHelp();
    return LevelsExitCode::Usage;
}

// Plays one level with one seed in its own scratch data folder.
BotRunResult PlayOnce(const fs::path& game, const RateOptions& o, const fs::path& scratch, int level, unsigned seed) {
    // Level and seed name the folder, such as 7-3, so plays running side by side do not share
    // saved data.
    const fs::path data = scratch / (std::to_string(level) + "-" + std::to_string(seed));
    std::vector<std::string> args{"--headless", "--autoplay",         "--mute",     "--level",    std::to_string(level),
                                  "--seed",     std::to_string(seed), "--data-dir", data.string()};
    if (!o.levelsFile.empty()) args.insert(args.end(), {"--levels", o.levelsFile});
    const ChildProgramResult run = RunChildProgram(game, args);
    std::error_code ec;
    fs::remove_all(data, ec);
    // The summary is the last thing a headless run prints, so only the last non-empty line is
    // kept.
    std::string last;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = line;
    std::optional<BotRunResult> result =
        run.exitCode == 0 ? BotRunResult::FromSummaryLine(level, seed, last) : std::nullopt;
    if (result) return *result;
    // A play that failed still returns a result, with finished left false, so it is counted
    // against its level.
    BotRunResult failed;
    failed.level = level;
    failed.seed = seed;
    return failed;
}

class ProgressLine {
public:
    ProgressLine(std::ostream& err, size_t total) : err(err), total(total) {}
    void RunDone(int level, unsigned seed) {
        // Workers report from several threads; the lock keeps the count right and the messages
        // whole.
        std::lock_guard<std::mutex> lock(mutex);
        ++done;
        // The carriage return rewrites the same line, and the trailing spaces cover the remains of
        // a slightly longer message.
        err << "\rrating: " << done << " of " << total << " runs done (last: level " << level << ", seed " << seed
            << ")   " << std::flush;
    }
    void Finish() { err << "\n"; }

private:
    std::ostream& err;
    std::mutex mutex;
    size_t total;
    size_t done = 0;
};
}  // namespace

int RunRateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const RateOptions o = ParseRateOptions(args);
    if (!o.error.empty()) return Usage(err, o.error);
    std::string error;
    std::optional<std::vector<int>> levels = PlayableLevels(o.levelsFile, &error);
    if (!levels) {
        err << "tank-battle levels rate: " << error << "\n";
        return LevelsExitCode::Failed;
    }
    std::vector<std::pair<int, unsigned>> plays;
    // Levels named by --only that are not playable are dropped silently; an error follows only
    // when nothing is left.
    for (int level : *levels)
        if (o.only.empty() || o.only.count(level))
            for (int s = 1; s <= o.seeds; ++s) plays.emplace_back(level, static_cast<unsigned>(s));
    if (plays.empty()) {
        err << "tank-battle levels rate: no level to play\n";
        return LevelsExitCode::Failed;
    }

    // Linux's link to the running executable, so the children run this very program wherever it
    // was started from.
    const fs::path game = fs::read_symlink("/proc/self/exe");
    // mkdtemp writes the real name over the trailing X's, so the string must be writable and is
    // read back only afterwards.
    std::string pattern = (fs::temp_directory_path() / "tank-battle-rate-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        err << "tank-battle levels rate: cannot make a scratch folder in " << fs::temp_directory_path() << "\n";
        return LevelsExitCode::Failed;
    }
    const fs::path scratch = pattern;

    // Sized up front so that each worker writes only its own slots and needs no lock. Results keep
    // the order of the plays, whichever finishes first.
    std::vector<BotRunResult> results(plays.size());
    std::atomic<size_t> next{0};
    ProgressLine progress(err, plays.size());
    std::vector<std::thread> workers;
    // No more threads than plays: 8 jobs for 2 plays start 2.
    for (int j = 0; j < std::min<int>(o.jobs, static_cast<int>(plays.size())); ++j)
        workers.emplace_back([&] {
            // The atomic increment hands out each index once. With 5 plays and 3 workers, indices
            // 0 to 4 are played, and each worker stops on drawing 5 or more.
            for (size_t i; (i = next++) < plays.size();) {
                results[i] = PlayOnce(game, o, scratch, plays[i].first, plays[i].second);
                progress.RunDone(plays[i].first, plays[i].second);
            }
        });
    // The workers hold references to locals of this function, and the results are complete only
    // after the join.
    for (std::thread& w : workers) w.join();
    progress.Finish();
    std::error_code ec;
    // Given an error code, the removal does not throw, so a folder that stays behind does not cost
    // the results.
    fs::remove_all(scratch, ec);

    const std::vector<LevelRating> rows = LevelRatings::Rate(results);
    out << LevelRatings::Table(rows);
    if (!o.plotFile.empty() && !RatingPlot::SavePng(rows, o.plotFile, &error)) {
        err << "tank-battle levels rate: the chart was not written: " << error << "\n";
        return LevelsExitCode::Failed;
    }
    // The table is already printed by now; a failed run only changes the exit code, so scripts can
    // notice it.
    for (const LevelRating& row : rows)
        if (row.failures > 0) return LevelsExitCode::Failed;
    return LevelsExitCode::Done;
}

// Also printed after a usage error. The defaults named here repeat those of RateOptions and have
// to change with them.
std::string RateCommandHelp() {
    return "  tank-battle levels rate [--seeds N] [--levels FILE] [--jobs J] [--only LEVELS] [--plot FILE.png]\n"
           "      plays every level with the autoplay bot for seeds 1..N (default 16), J runs at a time\n"
           "      (default: one per core), and prints a row per level: win rate, median time and health\n"
           "      left of the wins, mean stars, and why a level stands out; LEVELS picks some (3,5-9);\n"
           "      --plot also draws the curve as a chart\n";
}
