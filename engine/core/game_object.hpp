#pragma once
// GameObject: a named, tagged, layered node with a Transform and components, owned by the engine
// (a scene object) or by the template store (a prototype that never runs).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // A new active object in the loaded scene (or in the template tree of `parent`).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with this name in the loaded scenes, or nullptr.
    static GameObject* Find(std::string_view name);

    Transform* transform() const { return static_cast<Transform*>(comps.front().get()); }
    bool activeSelf() const { return active; }
    bool activeInHierarchy() const { return activeInTree; }
    // Runs OnEnable/OnDisable (and a first Awake) on everything whose active state changes.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool isTemplate() const { return inTemplateStore; }
    bool isDestroyRequested() const { return destroyRequested; }
    // Name of the scene the object belongs to ("DontDestroyOnLoad" for survivors).
    const std::string& sceneName() const { return scene; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return comps; }

    GameObject(const GameObject&) = delete;
    ~GameObject() override;

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class SceneManager;
    friend class Templates;
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* CloneTree(const GameObject& source, Transform* parent, bool toTemplateStore);
    explicit GameObject(std::string objectName);

    Component* AttachComponent(std::unique_ptr<Component> component);
    void UpdateActiveInTree();
    void CollectTree(std::vector<GameObject*>& out, bool includeInactive) const;

    std::vector<std::unique_ptr<Component>> comps;
    std::string scene;
    bool active = true;
    bool activeInTree = true;
    bool inTemplateStore = false;
    bool destroyRequested = false;
    // Destroyed this frame; freed once the end-of-frame destruction is over.
    bool dead = false;
};

// Copies a template (or a scene object) into the loaded scene; references inside the copied tree
// point at the copies. The copy is named "<name>(Clone)" and keeps the source's active flag.
GameObject* Instantiate(const GameObject* source, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* source, Vector3 position, Vector3 eulerAngles, Transform* parent = nullptr);
// Keeps a root object (and its children) alive across scene changes.
void DontDestroyOnLoad(GameObject* object);

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->steps = Component::StepsOf<T>();
    if constexpr (std::is_copy_constructible_v<T>) {
        c->cloneFn = [](const Component& src) -> Component* { return new T(static_cast<const T&>(src)); };
    }
    return static_cast<T*>(AttachComponent(std::move(c)));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : comps)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : comps)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> tree;
    CollectTree(tree, includeInactive);
    for (GameObject* g : tree)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> tree;
    CollectTree(tree, includeInactive);
    std::vector<T*> out;
    for (GameObject* g : tree)
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}
