/*
 * Demangles a type's compiler-given name into a short class name, or uses the raw name when
 * demangling fails.
 */
#include "engine/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, so std::free is the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // Log lines name the class itself, without the namespaces around it.
    if (full.find('<') != std::string::npos) return full;
    auto colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}
