/*
 * Reads the argument words into a CommandLine and supplies the help text. ParseCommandLine walks
 * the words once, with tables that map flags and text options to the fields they set, while
 * numeric options are checked one by one. The first bad word ends the walk with an error message,
 * leaving the fields read so far in place. Clashes between options are looked for only after the
 * whole walk.
 */
#include "app/command_line.hpp"

#include <charconv>
#include <functional>
#include <map>

namespace {
// The number must fill the whole text: "12x", an empty text, a leading space or plus sign, and a
// value too large for T are all refused.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
// "-x" and "--name", but not a negative number.
bool LooksLikeOption(const std::string& text) {
    // A lone "-" is not an option either. "-5" goes on to the number check, which can then give
    // its own message.
    return text.size() > 1 && text[0] == '-' && !(text[1] >= '0' && text[1] <= '9');
}
// A replay brings its own level, seed, screen and network state and plays to its own end.
std::string ReplayConflict(const CommandLine& cl) {
    // The order of this table decides which clash is named: with both --seed and --level given,
    // the message names --level.
    const std::pair<bool, const char*> taken[] = {
        {cl.level.has_value(), "--level"}, {cl.campaign.has_value(), "--campaign"}, {cl.seed.has_value(), "--seed"},
        {cl.size.has_value(), "--size"},   {cl.frames.has_value(), "--frames"},     {cl.autoplay, "--autoplay"},
        {cl.offline, "--offline"},         {!cl.recordFile.empty(), "--record"}};
    for (const auto& [given, name] : taken)
        if (given) return std::string("options --replay and ") + name + " cannot be used together";
    return "";
}
}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    // The tables hold pointers into cl, so a match writes straight to its field. Adding a plain
    // flag or text option takes one entry here.
    std::map<std::string, bool*> flags = {{"--help", &cl.help},         {"-h", &cl.help},
                                          {"--headless", &cl.headless}, {"--autoplay", &cl.autoplay},
                                          {"--mute", &cl.mute},         {"--offline", &cl.offline}};
    std::map<std::string, std::string*> texts = {{"--data-dir", &cl.dataDir},  {"--levels", &cl.levelsFile},
                                                 {"--log", &cl.logFile},       {"--screenshot", &cl.screenshot},
                                                 {"--record", &cl.recordFile}, {"--replay", &cl.replayFile}};

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Everything after this word belongs to the level tool and is not checked here; options
        // before it still count. In "--log levels" the word is taken as the option's value and
        // does not reach this test.
        if (a == "levels" && !cl.levelsCommand) {
            cl.levelsCommand = std::vector<std::string>(args.begin() + static_cast<long>(i) + 1, args.end());
            break;
        }
        if (auto f = flags.find(a); f != flags.end()) {
            *f->second = true;
            continue;
        }
        bool takesValue =
            texts.count(a) || a == "--frames" || a == "--level" || a == "--campaign" || a == "--seed" || a == "--size";
        if (!takesValue) {
            cl.error = "unknown option '" + a + "' (see --help)";
            return cl;
        }
        if (i + 1 >= args.size()) {
            cl.error = "option " + a + " needs a value";
            return cl;
        }
        // Advancing i here keeps the value from being read as an option on the next turn.
        const std::string& v = args[++i];
        // "--data-dir --headless" is a forgotten value, not a folder named "--headless".
        if (v.empty() || LooksLikeOption(v)) {
            // The ./ hint is given only for text options, since a path written that way no longer
            // starts with a dash.
            cl.error = "option " + a + " needs a value, not " +
                       (v.empty() ? "an empty one" : "the option '" + v + "'") +
                       (texts.count(a) && !v.empty() ? " (write ./" + v + " for a file of that name)" : "");
            return cl;
        }
        // An option given twice keeps its last value.
        if (auto t = texts.find(a); t != texts.end()) {
            *t->second = v;
        } else if (a == "--size") {
            // Splits at the first x: "1280x720" gives 1280 and 720, while "800x600x2" leaves
            // "600x2", which is not a number.
            const size_t x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < 200 || h < 200 || w > 8192 || h > 8192) {
                cl.error = "option --size needs WIDTHxHEIGHT from 200 to 8192, not '" + v + "'";
                return cl;
            }
            cl.size = std::make_pair(w, h);
        } else if (a == "--frames" || a == "--level" || a == "--campaign") {
            int n = 0;
            // Zero frames is allowed, but levels and campaign lengths start from 1.
            if (!ParseNumber(v, n) || n < (a == "--frames" ? 0 : 1)) {
                cl.error =
                    "option " + a + " needs a whole number" + (a == "--frames" ? "" : " from 1") + ", not '" + v + "'";
                return cl;
            }
            (a == "--frames" ? cl.frames : a == "--level" ? cl.level : cl.campaign) = n;
        } else {
            // Parsing as unsigned refuses "-1", which the option check above lets through.
            unsigned s = 0;
            if (!ParseNumber(v, s)) {
                cl.error = "option --seed needs a whole number, not '" + v + "'";
                return cl;
            }
            cl.seed = s;
        }
    }
    if (cl.campaign && cl.level) cl.error = "options --campaign and --level cannot be used together";
    // An earlier error is kept, so --replay with both --campaign and --level reports the clash
    // between those two.
    if (!cl.replayFile.empty() && cl.error.empty()) cl.error = ReplayConflict(cl);
    return cl;
}

// This text is written by hand, apart from the parser's tables, so a new option has to be added in
// both places. The short form -h is accepted but not listed.
std::string CommandLineHelp() {
    return "Usage: tank-battle [options]\n"
           "       tank-battle levels list|check|add ...\n"
           "\n"
           "Options:\n"
           "  --level N          play level N (without it the game opens on its start-up screen)\n"
           "  --campaign N       the bot plays levels 1 to N in order through the menus, one\n"
           "                     JSON line per level (headless: exit 1 unless all are won)\n"
           "  --headless         run without a window, one fixed 1/60 s frame at a time\n"
           "  --frames N         stop after N frames\n"
           "  --autoplay         let the bot drive the player's tank\n"
           "  --seed N           seed the random generator (same seed, same run)\n"
           "  --size WxH         screen size of the window or the headless surface (default 1280x720)\n"
           "  --mute             start with sound off (the stored sound setting is kept)\n"
           "  --offline          play as if the device had no network connection\n"
           "  --screenshot FILE  save the last frame as a PNG when the run ends\n"
           "  --record FILE      write a replay of this run to FILE as it goes\n"
           "  --replay FILE      play the replay in FILE back (on a data folder of its own,\n"
           "                     so the stored progress is never changed) to the same result\n"
           "  --data-dir DIR     where settings, logs and service files go\n"
           "                     (default $XDG_DATA_HOME/tank-battle/)\n"
           "  --levels FILE      play with another level file\n"
           "  --log FILE         write the debug log to FILE\n"
           "  --help             show this help\n";
}
