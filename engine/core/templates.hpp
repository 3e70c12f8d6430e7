#pragma once
// The template store: prototype object trees kept outside every scene and registered by path.
// Nothing in a template runs; Instantiate makes live copies. A template may be changed at run
// time and later copies see the change.
#include <string>
#include <vector>

class GameObject;

class Templates {
public:
    // A new root prototype registered under `path` (replacing any earlier one); named after the
    // last segment of the path unless `name` is given.
    static GameObject* Create(const std::string& path, const std::string& name = "");
    static GameObject* Find(const std::string& path);
    static std::vector<std::string> Paths();
};

namespace Resources {
// The template registered under `path`, or nullptr.
GameObject* LoadTemplate(const std::string& path);
}  // namespace Resources
