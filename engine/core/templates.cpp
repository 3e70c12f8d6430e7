/*
 * Keeps a process-wide map from path to template object, while the current engine adopts the
 * objects themselves. The map holds weak Refs, so a destroyed template reads as null in Find and
 * is skipped by Paths, though its entry remains.
 */
#include "engine/core/templates.hpp"

#include <map>

#include "engine/core/engine.hpp"

namespace {
std::map<std::string, Ref<GameObject>>& Registry() {
    static std::map<std::string, Ref<GameObject>> registry;
    return registry;
}
}  // namespace

GameObject* Templates::Create(const std::string& path, const std::string& name) {
    std::string objectName = name;
    if (objectName.empty()) {
        auto slash = path.find_last_of('/');
        // "ui/menu/Button" gives "Button"; a path without a slash is used whole.
        objectName = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    GameObject* g = Engine::Current().AdoptObject(std::unique_ptr<GameObject>(new GameObject(objectName)), true);
    // Replacing an entry only redirects the path; the earlier object is not destroyed here.
    Registry()[path] = g;
    return g;
}

GameObject* Templates::Find(const std::string& path) {
    auto it = Registry().find(path);
    return it == Registry().end() ? nullptr : it->second.get();
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (auto& [path, ref] : Registry())
        if (ref) out.push_back(path);
    return out;
}

GameObject* Resources::LoadTemplate(const std::string& path) { return Templates::Find(path); }
