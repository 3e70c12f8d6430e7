/*
 * Holds the non-template half of the JSON reader and writer: the parse step and the conversions
 * for numbers, booleans and strings. Parse turns text into a document, the Read overloads take
 * single values out of it, and the header's templates call them for record members and array
 * elements. Problems go through JsonReadContext::Fail, which may return instead of throwing, so a
 * failed Read leaves its output as it was. The Write overloads append to the caller's string.
 */
#include "game/core/json_io.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace JsonIO {

// Folds only the letters A to Z, so other bytes must match exactly and the locale plays no part.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

JsonReadError Mismatch(const JsonPath& at, std::string_view expected, const nlohmann::json& found) {
    std::string text = "expected " + std::string(expected) + ", found " + found.type_name();
    // Only a scalar's value is added, so a misplaced array or object cannot flood the message; for
    // null the type name already says it all.
    if (found.is_primitive() && !found.is_null()) text += " " + found.dump();
    return JsonReadError(at.ToString(), text);
}

void Read(const nlohmann::json& j, int& out, const JsonPath& at, const JsonReadContext& ctx) {
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    // The parser stores whole numbers from 0 up as unsigned and negative ones as signed.
    // is_number_integer is true for both, so the unsigned case must be tested first. 3000000000
    // passes that test but exceeds the int maximum and fails as not fitting 32 bits; 1.5 matches
    // neither branch and fails as not an integer.
    if (j.is_number_unsigned()) {
        if (j.get<unsigned long long>() <= static_cast<unsigned long long>(hi)) {
            out = static_cast<int>(j.get<unsigned long long>());
            return;
        }
    } else if (j.is_number_integer()) {
        long long n = j.get<long long>();
        if (n >= lo && n <= hi) {
            out = static_cast<int>(n);
            return;
        }
    }
    ctx.Fail(Mismatch(at, j.is_number_integer() ? "an integer that fits 32 bits" : "an integer", j));
}

void Read(const nlohmann::json& j, float& out, const JsonPath& at, const JsonReadContext& ctx) {
    if (j.is_number()) {
        float f = static_cast<float>(j.get<double>());
        // Checked after the narrowing, because 1e39 is finite as a double but becomes infinity as
        // a float.
        if (std::isfinite(f)) {
            out = f;
            return;
        }
    }
    ctx.Fail(Mismatch(at, j.is_number() ? "a number within float range" : "a number", j));
}

void Read(const nlohmann::json& j, bool& out, const JsonPath& at, const JsonReadContext& ctx) {
    if (j.is_boolean()) out = j.get<bool>();
    else ctx.Fail(Mismatch(at, "true or false", j));
}

void Read(const nlohmann::json& j, std::string& out, const JsonPath& at, const JsonReadContext& ctx) {
    // A text field has no absent state here: null reads as the empty text.
    if (j.is_string()) out = j.get_ref<const std::string&>();
    else if (j.is_null()) out.clear();
    else ctx.Fail(Mismatch(at, "a string", j));
}

void Write(std::string& out, int value) {
    // The longest int text, -2147483648, takes 11 characters, so to_chars cannot run out of room
    // and ec needs no check.
    char buf[16];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, end);
}

void Write(std::string& out, float value) {
    if (!std::isfinite(value)) throw JsonWriteError("a number that is not finite has no JSON form");
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string_view text(buf, static_cast<size_t>(end - buf));
    out += text;
    // Keeps a float recognisable as one: 1 is written "1.0".
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void Write(std::string& out, bool value) { out += value ? "true" : "false"; }

void Write(std::string& out, const std::string& value) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (char c : value) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

namespace {
// Builds the document as the library's own reader does, but keeps the place of every error: the
// library reports a number too large for a double (1e999) without one.
class PlaceKeepingReader : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    // The false turns off the base parser's own throwing, so errors come back as a false result
    // from sax_parse.
    explicit PlaceKeepingReader(nlohmann::json& doc) : json_sax_dom_parser(doc, false) {}

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& lastToken, const Exception& e) {
        // Only a parse_error carries its byte; for other errors the place is worked out from the
        // token. In [1e999] the position is 6 and the token 5 long, which gives byte 2, the digit
        // 1.
        if constexpr (std::is_same_v<Exception, nlohmann::json::parse_error>) {
            errorByte = e.byte;
        } else {
            // The position is just past the token; point at its first character.
            errorByte = position >= lastToken.size() ? position - lastToken.size() + 1 : 1;
        }
        problem = e.what();
        return false;
    }

    std::size_t errorByte = 0;
    std::string problem;
};

// nlohmann's text starts "[json.exception.parse_error.101] parse error at line 1, column 2: ";
// keep only what went wrong.
std::string ProblemText(std::string detail) {
    // Searching backwards from position 0 tests the start of the text only. Each cut needs its
    // marker, so the 1e999 message, which names no column, loses just its tag.
    if (size_t tag = detail.find("] "); detail.rfind("[json.exception.", 0) == 0 && tag != std::string::npos)
        detail = detail.substr(tag + 2);
    if (size_t column = detail.find("column"); column != std::string::npos)
        if (size_t colon = detail.find(": ", column); colon != std::string::npos) detail = detail.substr(colon + 2);
    return detail;
}
}  // namespace

bool Parse(std::string_view text, nlohmann::json& doc, const JsonReadContext& ctx) {
    PlaceKeepingReader reader(doc);
    if (nlohmann::json::sax_parse(text, &reader)) return true;
    // Drops whatever was built before the error, so the caller never sees part of a document.
    doc = nullptr;
    // `errorByte` counts the characters read, the offending one included.
    size_t offset = reader.errorByte == 0 ? 0 : std::min<size_t>(reader.errorByte - 1, text.size());
    int line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    ctx.Fail(JsonReadError(line, static_cast<int>(offset - lineStart) + 1, ProblemText(reader.problem)));
    return false;
}

}  // namespace JsonIO
