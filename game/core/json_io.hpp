#pragma once
// The game's JSON reader and writer over nlohmann::json, driven by the records' field tables
// (game/core/json_field.hpp).
//
// Writing: compact text, members in declared order, absent optional members left out,
// enumerations as integers, floats as the shortest text that reads back as the same float.
// Reading: members matched to fields by name (exact first, then ignoring letter case), unknown
// members ignored, absent members keep the record's constructor values, null sets an optional
// field absent. A problem (syntax, wrong type) goes to the JsonReadContext.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/type_name.hpp"
#include "game/core/json_field.hpp"
#include "game/core/json_path.hpp"
#include "game/core/json_read_context.hpp"
#include "game/core/json_write_error.hpp"

namespace JsonIO {

template <class T>
concept Record = requires {
    T::JsonFields();
};
template <class T>
concept ConstructorBuilt = requires {
    T::JsonBase();
};
template <class T>
concept Opaque = requires {
    requires T::jsonOpaque;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The value a read starts from: the constructor the record names, else the default constructor.
template <class T>
T NewValue() {
    if constexpr (ConstructorBuilt<T>) return T::JsonBase();
    else return T{};
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
JsonReadError Mismatch(const JsonPath& at, std::string_view expected, const nlohmann::json& found);

void Read(const nlohmann::json& j, int& out, const JsonPath& at, const JsonReadContext& ctx);
void Read(const nlohmann::json& j, float& out, const JsonPath& at, const JsonReadContext& ctx);
void Read(const nlohmann::json& j, bool& out, const JsonPath& at, const JsonReadContext& ctx);
void Read(const nlohmann::json& j, std::string& out, const JsonPath& at, const JsonReadContext& ctx);
template <class E>
requires std::is_enum_v<E>
void Read(const nlohmann::json& j, E& out, const JsonPath& at, const JsonReadContext& ctx);
template <class T>
void Read(const nlohmann::json& j, std::optional<T>& out, const JsonPath& at, const JsonReadContext& ctx);
template <class T>
void Read(const nlohmann::json& j, std::vector<T>& out, const JsonPath& at, const JsonReadContext& ctx);
template <Record R>
void Read(const nlohmann::json& j, R& out, const JsonPath& at, const JsonReadContext& ctx);

void Write(std::string& out, int value);
void Write(std::string& out, float value);
void Write(std::string& out, bool value);
void Write(std::string& out, const std::string& value);
template <class E>
requires std::is_enum_v<E>
void Write(std::string& out, E value);
template <class T>
void Write(std::string& out, const std::optional<T>& value);
template <class T>
void Write(std::string& out, const std::vector<T>& values);
template <Record R>
void Write(std::string& out, const R& record);
template <Opaque T>
void Write(std::string& out, const T& value);

template <class E>
requires std::is_enum_v<E>
void Read(const nlohmann::json& j, E& out, const JsonPath& at, const JsonReadContext& ctx) {
    int n = static_cast<int>(out);
    Read(j, n, at, ctx);
    out = static_cast<E>(n);
}

template <class T>
void Read(const nlohmann::json& j, std::optional<T>& out, const JsonPath& at, const JsonReadContext& ctx) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    // A constructor-built record is made afresh; any other existing value is filled in place.
    if (!out || ConstructorBuilt<T>) out.emplace(NewValue<T>());
    Read(j, *out, at, ctx);
}

template <class T>
void Read(const nlohmann::json& j, std::vector<T>& out, const JsonPath& at, const JsonReadContext& ctx) {
    if (!j.is_array()) {
        ctx.Fail(Mismatch(at, "an array", j));
        return;
    }
    out.clear();
    out.reserve(j.size());
    long i = 0;
    for (const nlohmann::json& element : j) {
        if constexpr (Opaque<T>) {
            ctx.Fail(JsonReadError(at.Element(i).ToString(), "a " + TypeName<T>() + " cannot be read from text"));
        } else {
            out.push_back(NewValue<T>());
            Read(element, out.back(), at.Element(i), ctx);
        }
        ++i;
    }
}

template <class R, class Fields, size_t... I>
void ReadMember(const nlohmann::json& value, std::string_view key, R& out, const Fields& fields, const JsonPath& at,
                const JsonReadContext& ctx, std::index_sequence<I...>) {
    int found = -1;
    ((found < 0 && std::get<I>(fields).name == key ? found = static_cast<int>(I) : 0), ...);
    if (found < 0)
        ((found < 0 && EqualsIgnoreCase(std::get<I>(fields).name, key) ? found = static_cast<int>(I) : 0), ...);
    if (found < 0) return;
    const JsonPath here = at.Member(key);
    ((static_cast<int>(I) == found ? Read(value, out.*(std::get<I>(fields).member), here, ctx) : void()), ...);
}

template <Record R>
void Read(const nlohmann::json& j, R& out, const JsonPath& at, const JsonReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Fail(Mismatch(at, "an object", j));
        return;
    }
    constexpr auto fields = R::JsonFields();
    constexpr size_t count = std::tuple_size_v<std::remove_const_t<decltype(fields)>>;
    for (auto it = j.begin(); it != j.end(); ++it)
        ReadMember(it.value(), it.key(), out, fields, at, ctx, std::make_index_sequence<count>{});
}

template <class E>
requires std::is_enum_v<E>
void Write(std::string& out, E value) { Write(out, static_cast<int>(value)); }

template <class T>
void Write(std::string& out, const std::optional<T>& value) {
    if (value) Write(out, *value);
    else out += "null";
}

template <class T>
void Write(std::string& out, const std::vector<T>& values) {
    out += '[';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        Write(out, values[i]);
    }
    out += ']';
}

template <class M>
void WriteMember(std::string& out, bool& first, std::string_view name, const M& value) {
    if constexpr (IsOptional<M>::value)
        if (!value) return;
    if (!first) out += ',';
    first = false;
    out += '"';
    out += name;
    out += "\":";
    Write(out, value);
}

template <Record R>
void Write(std::string& out, const R& record) {
    out += '{';
    bool first = true;
    std::apply([&](const auto&... f) { (WriteMember(out, first, f.name, record.*(f.member)), ...); }, R::JsonFields());
    out += '}';
}

template <Opaque T>
void Write(std::string&, const T&) {
    throw JsonWriteError("a " + TypeName<T>() + " cannot be written to text (it could not be read back)");
}

// Parses `text` into `doc`; a syntax error goes to `ctx` with its line and column (false).
bool Parse(std::string_view text, nlohmann::json& doc, const JsonReadContext& ctx);
bool IsBlank(std::string_view text);

// Nothing for an empty (or blank) text and for "null".
template <class T>
std::optional<T> ReadText(std::string_view text, const JsonReadContext& ctx) {
    if (IsBlank(text)) return std::nullopt;
    nlohmann::json doc;
    if (!Parse(text, doc, ctx) || doc.is_null()) return std::nullopt;
    T value = NewValue<T>();
    Read(doc, value, JsonPath{}, ctx);
    return value;
}

template <class T>
std::string WriteText(const T& value) {
    std::string out;
    Write(out, value);
    return out;
}

}  // namespace JsonIO
