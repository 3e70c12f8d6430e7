/*
 * Turns a recording into JSON lines and back. The Line functions build one object each, while
 * FromText reads the text line by line through HeaderFrom, EventFrom and the typed getters, which
 * throw BadLine at the first member that is missing or out of range. FromText catches it and
 * reports the reason with the line number. Writer and reader are tied together only by the
 * spelling of the member names, so a change on one side needs the same change on the other.
 */
#include "app/replay.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/fnv1a.hpp"
#include "engine/core/text_resources.hpp"

namespace {
using nlohmann::json;
using nlohmann::ordered_json;

// The shortest decimal that reads back as the same float: half the digits of the double it widens to.
double Short(float value) {
    // For a frame time of 1/60 the text is "0.016666668"; read back as a double it prints with
    // those few digits, where the widened float would print about twice as many.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    const double shorter = ec == std::errc() ? std::strtod(std::string(text, end).c_str(), nullptr) : value;
    // strtod follows the C locale, so a decimal comma could make it stop at the point. The check
    // against the original float catches that and falls back to the longer but exact value.
    return static_cast<float>(shorter) == value ? shorter : value;
}

struct KindName {
    InputEvent::Kind kind;
    const char* name;
};
// Used in both directions, by NameOf for writing and EventFrom for reading. A new kind needs a row
// here and a case in the switches of EventFrom and EventLine.
constexpr KindName kKinds[] = {
    {InputEvent::Kind::Key, "key"},
    {InputEvent::Kind::PointerDown, "pointerDown"},
    {InputEvent::Kind::PointerMove, "pointerMove"},
    {InputEvent::Kind::PointerUp, "pointerUp"},
    {InputEvent::Kind::Axis, "axis"},
    {InputEvent::Kind::Button, "button"},
    {InputEvent::Kind::Text, "text"},
    {InputEvent::Kind::FocusLost, "focusLost"},
    {InputEvent::Kind::FocusGained, "focusGained"},
};

const char* NameOf(InputEvent::Kind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k.name;
    // A kind without a row is written as "?", which EventFrom refuses as an unknown event.
    return "?";
}

// Thrown while reading one line; the reader adds the line number.
struct BadLine {
    std::string why;
};

const json& Member(const json& line, const char* name) {
    auto it = line.find(name);
    if (it == line.end()) throw BadLine{std::string("no \"") + name + "\""};
    return *it;
}

// Both bounds are inclusive and must themselves fit an int, since the result is cast to one. A
// number written as 3.0 is refused, because it parses as floating point.
int Int(const json& line, const char* name, long long lo, long long hi) {
    const json& v = Member(line, name);
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
        throw BadLine{std::string("\"") + name + "\" is not a whole number from " + std::to_string(lo) + " to " +
                      std::to_string(hi)};
    return static_cast<int>(v.get<long long>());
}

float Float(const json& line, const char* name) {
    const json& v = Member(line, name);
    // Anything but a number becomes NAN, so the one finiteness check below refuses it too.
    const float f = v.is_number() ? static_cast<float>(v.get<double>()) : NAN;
    if (!std::isfinite(f)) throw BadLine{std::string("\"") + name + "\" is not a finite number"};
    return f;
}

bool Bool(const json& line, const char* name) {
    const json& v = Member(line, name);
    if (!v.is_boolean()) throw BadLine{std::string("\"") + name + "\" is not true or false"};
    return v.get<bool>();
}

std::string Text(const json& line, const char* name) {
    const json& v = Member(line, name);
    if (!v.is_string()) throw BadLine{std::string("\"") + name + "\" is not a text"};
    return v.get<std::string>();
}

// Reads only the members that belong to the event's kind; the other fields of the event keep their
// defaults, and extra members in the line are ignored.
InputEvent EventFrom(const json& line) {
    const std::string name = Text(line, "e");
    InputEvent e;
    bool known = false;
    for (const KindName& k : kKinds)
        if (name == k.name) {
            e.kind = k.kind;
            known = true;
        }
    if (!known) throw BadLine{"unknown event \"" + name + "\""};
    switch (e.kind) {
        case InputEvent::Kind::Key:
            // Count is one past the last key, so the range ends at Count - 1; the axis and button
            // below follow the same rule.
            e.key = static_cast<KeyCode>(Int(line, "key", 0, static_cast<int>(KeyCode::Count) - 1));
            e.down = Bool(line, "down");
            break;
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp:
            e.position = {Float(line, "x"), Float(line, "y")};
            e.pointerId = Int(line, "id", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            break;
        case InputEvent::Kind::Axis:
            e.axis = static_cast<GamepadAxis>(Int(line, "axis", 0, static_cast<int>(GamepadAxis::Count) - 1));
            e.value = Float(line, "value");
            break;
        case InputEvent::Kind::Button:
            e.button = static_cast<GamepadButton>(Int(line, "button", 0, static_cast<int>(GamepadButton::Count) - 1));
            e.down = Bool(line, "down");
            break;
        case InputEvent::Kind::Text: e.text = Text(line, "text"); break;
        case InputEvent::Kind::FocusLost:
        case InputEvent::Kind::FocusGained: break;
    }
    return e;
}

std::map<std::string, std::string> DataFilesFrom(const json& line) {
    const json& files = Member(line, "data");
    if (!files.is_object()) throw BadLine{"\"data\" is not an object of file names and texts"};
    std::map<std::string, std::string> out;
    for (const auto& [name, text] : files.items()) {
        // Only plain names: a replay must not write outside the folder it plays in.
        if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
            throw BadLine{"\"data\" names a file \"" + name + "\" that is not a plain file name"};
        if (!text.is_string()) throw BadLine{"\"data\" has no text for \"" + name + "\""};
        out[name] = text.get<std::string>();
    }
    return out;
}

ReplayHeader HeaderFrom(const json& line) {
    // The contains check must come before the lookup, because operator[] on a const json may not
    // be given a missing key.
    if (!line.is_object() || !line.contains("replay") || line["replay"] != Replay::kMagic)
        throw BadLine{"this is not a replay file"};
    // Checked before the other members, so a replay in another format is reported as that and not
    // as one with a missing or odd member.
    if (Int(line, "format", 0, std::numeric_limits<int>::max()) != Replay::kFormat)
        throw BadLine{"the replay is in format " + line["format"].dump() + "; this game reads format " +
                      std::to_string(Replay::kFormat)};
    ReplayHeader h;
    h.version = Text(line, "version");
    h.levelFileHash = Text(line, "levelFile");
    // The member must be present even when there is no level: null stands for a run that opened on
    // the start-up screen.
    if (!Member(line, "level").is_null()) h.level = Int(line, "level", 1, std::numeric_limits<int>::max());
    h.throughCurtain = Bool(line, "curtain");
    h.window = Bool(line, "window");
    const json& seed = Member(line, "seed");
    // Int cannot be used here, because a seed may go up to the largest unsigned value, which does
    // not fit an int.
    if (!seed.is_number_unsigned() || seed.get<unsigned long long>() > std::numeric_limits<unsigned>::max())
        throw BadLine{"\"seed\" is not a whole number from 0 to " +
                      std::to_string(std::numeric_limits<unsigned>::max())};
    h.seed = static_cast<unsigned>(seed.get<unsigned long long>());
    h.offline = Bool(line, "offline");
    h.dataFiles = DataFilesFrom(line);
    const json& screen = Member(line, "screen");
    const auto side = [&](size_t i) {
        return screen[i].is_number_integer() && screen[i].get<long long>() >= 1 && screen[i].get<long long>() <= 8192;
    };
    // The order matters: side indexes the array, so it may run only once the type and the size are
    // known to be right.
    if (!screen.is_array() || screen.size() != 2 || !side(0) || !side(1))
        throw BadLine{"\"screen\" is not [width, height] in pixels"};
    h.screenWidth = screen[0].get<int>();
    h.screenHeight = screen[1].get<int>();
    return h;
}
}  // namespace

std::optional<Replay> Replay::FromText(std::string_view text, std::string* error) {
    Replay replay;
    bool ended = false;
    int lineNumber = 0;
    // The frame time last read, carried forward because a time is written only when it changes.
    // Frames before the first "dt" get 1/60 second.
    float deltaTime = 1.f / 60.f;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        const bool cutShort = end == std::string_view::npos;
        if (cutShort) end = text.size();
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        try {
            if (ended) throw BadLine{"a line after the end"};
            // With exceptions turned off, text that does not parse comes back as a discarded
            // value, which the two checks below tell apart.
            const json line = json::parse(raw.begin(), raw.end(), nullptr, false);
            // The game writes whole lines; a last line without its line end that does not read is
            // where a crash stopped the writing.
            if (line.is_discarded() && cutShort && lineNumber > 1) break;
            if (line.is_discarded()) throw BadLine{"not JSON"};
            if (lineNumber == 1) {
                replay.header = HeaderFrom(line);
                continue;
            }
            if (!line.is_object()) throw BadLine{"not a JSON object"};
            if (line.contains("end")) {
                // The lower bound is the number of frames already read, so an end line cannot cut
                // frames off. If the last line was for frame 1260 and the end says 1271, frames
                // 1261 to 1271 are added with the last frame time and no events.
                const int frames = Int(line, "end", replay.FrameCount(), kMostFrames);
                replay.frames.resize(static_cast<size_t>(frames) + 1, ReplayFrame{deltaTime, {}});
                const json& result = Member(line, "result");
                if (!result.is_object()) throw BadLine{"\"result\" is not an object"};
                replay.result = result;
                ended = true;
                continue;
            }
            // Frames come in order; a later frame's line fills the frames in between.
            const int frame = Int(line, "f", std::max(1, replay.FrameCount()), kMostFrames);
            // The extra element is the unused frames[0]. A second line for the same frame leaves
            // the size as it is and adds to the frame already at the back.
            replay.frames.resize(static_cast<size_t>(frame) + 1, ReplayFrame{deltaTime, {}});
            if (line.contains("dt")) {
                deltaTime = Float(line, "dt");
                if (deltaTime < 0.f || deltaTime > 1.f) throw BadLine{"\"dt\" is not from 0 to 1 second"};
                // The resize above ran with the old time, so skipped frames keep it and the new
                // one starts at this frame: after frame 12, a "dt" on frame 20 leaves 13 to 19 on
                // the old time.
                replay.frames.back().realDeltaTime = deltaTime;
            }
            // Events are appended in file order, which is the order ReplayPlayer injects them in.
            if (line.contains("e")) replay.frames.back().events.push_back(EventFrom(line));
        } catch (const BadLine& bad) {
            if (error) *error = "line " + std::to_string(lineNumber) + ": " + bad.why;
            return std::nullopt;
        }
    }
    if (lineNumber == 0) {
        if (error) *error = "the file is empty";
        return std::nullopt;
    }
    return replay;
}

// A failure to read the file is passed on as it is, while a failure in the text gets the file name
// put before its line number.
std::optional<Replay> Replay::Read(const std::filesystem::path& file, std::string* error) {
    std::string why;
    if (std::optional<std::string> text = TextResources::ReadFile(file, &why)) {
        if (std::optional<Replay> replay = FromText(*text, &why)) return replay;
        why = file.string() + ", " + why;
    }
    if (error) *error = why;
    return std::nullopt;
}

std::string Replay::LevelFileHash(const std::filesystem::path& file) {
    std::optional<std::string> text = TextResources::ReadFile(file);
    if (!text) return "unreadable";
    Fnv1a hash;
    hash.AddBytes(*text);
    return hash.Hex();
}

// An absent level becomes null, and an empty file map is still written as an object, as HeaderFrom
// expects both members to be there.
nlohmann::ordered_json Replay::HeaderLine(const ReplayHeader& h) {
    return {{"replay", kMagic},
            {"format", kFormat},
            {"version", h.version},
            {"levelFile", h.levelFileHash},
            {"level", h.level ? ordered_json(*h.level) : ordered_json()},
            {"curtain", h.throughCurtain},
            {"window", h.window},
            {"seed", h.seed},
            {"offline", h.offline},
            {"data", h.dataFiles},
            {"screen", {h.screenWidth, h.screenHeight}}};
}

nlohmann::ordered_json Replay::FrameTimeLine(int frame, float realDeltaTime) {
    return {{"f", frame}, {"dt", Short(realDeltaTime)}};
}

nlohmann::ordered_json Replay::EventLine(int frame, const InputEvent& e) {
    ordered_json line = {{"f", frame}, {"e", NameOf(e.kind)}};
    switch (e.kind) {
        case InputEvent::Kind::Key:
            line["key"] = static_cast<int>(e.key);
            line["down"] = e.down;
            break;
        case InputEvent::Kind::PointerDown:
        case InputEvent::Kind::PointerMove:
        case InputEvent::Kind::PointerUp:
            line["x"] = Short(e.position.x);
            line["y"] = Short(e.position.y);
            line["id"] = e.pointerId;
            break;
        case InputEvent::Kind::Axis:
            line["axis"] = static_cast<int>(e.axis);
            line["value"] = Short(e.value);
            break;
        case InputEvent::Kind::Button:
            line["button"] = static_cast<int>(e.button);
            line["down"] = e.down;
            break;
        case InputEvent::Kind::Text: line["text"] = e.text; break;
        case InputEvent::Kind::FocusLost:
        case InputEvent::Kind::FocusGained: break;
    }
    return line;
}

nlohmann::ordered_json Replay::MarkLine(int frame) { return {{"f", frame}}; }

// frames must not be lower than the highest frame written before it, or FromText refuses the whole
// replay.
nlohmann::ordered_json Replay::EndLine(int frames, const nlohmann::json& result) {
    return {{"end", frames}, {"result", ordered_json(result)}};
}
