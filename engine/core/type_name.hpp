#pragma once
// Readable class names for log lines ("SoundManager", not a mangled or namespace-qualified name).
#include <string>
#include <typeinfo>

std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}
