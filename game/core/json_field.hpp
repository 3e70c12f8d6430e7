#pragma once
// The field table of a record's JSON form. A record lists its members once, in declared order:
//
//   static constexpr auto JsonFields() {
//       return std::tuple{JsonMember("x", &MyVector3::x), JsonMember("y", &MyVector3::y)};
//   }
//
// Optional fields (std::optional) are the nullable ones: left out when absent, set absent by null.
// A record without a default constructor names the value reading starts from: `static R JsonBase()`.
// A record that cannot go to or from text at all says `static constexpr bool jsonOpaque = true`.
#include <string_view>
#include <tuple>

template <class R, class M>
struct JsonField {
    std::string_view name;
    M R::*member;
};

template <class R, class M>
constexpr JsonField<R, M> JsonMember(std::string_view name, M R::*member) {
    return {name, member};
}
