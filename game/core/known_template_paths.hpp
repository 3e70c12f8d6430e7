#pragma once
// The object template paths that level files may name. The level tool checks files against this
// list, and against whatever the template store has registered.
#include <string>
#include <vector>

class KnownTemplatePaths {
public:
    static const std::vector<std::string>& All();
    // Listed here, or registered with the template store.
    static bool IsKnown(const std::string& path);
};
