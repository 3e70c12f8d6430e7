/*
 * Builds scene objects, attaches components, passes active-state changes down the tree and copies
 * whole trees. Create and CloneTree hand a new object to the engine first, then link it to its
 * parent. AttachComponent and UpdateActiveInTree start Awake and OnEnable, at once or through the
 * queue while a LifecycleBatch is open. Both rely on activeInTree, which caches the object's own
 * flag combined with its parent's.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/debug.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/lifecycle_batch.hpp"

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {
    // The Transform skips AttachComponent, so its links are set by hand and it counts as already
    // started. It must stay first in comps, because transform() returns comps.front().
    auto t = std::make_unique<Transform>();
    t->owner = this;
    t->ownTransform = t.get();
    t->awoken = true;
    t->started = true;
    comps.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    bool toTemplate = parent && parent->gameObject()->inTemplateStore;
    GameObject* g = engine.AdoptObject(std::unique_ptr<GameObject>(new GameObject(std::move(name))), toTemplate);
    if (parent) {
        g->scene = parent->gameObject()->scene;
        g->transform()->parentT = parent;
        parent->children.push_back(g->transform());
        // A new object's own flag is true, so its state in the tree is simply the parent's.
        g->activeInTree = parent->gameObject()->activeInTree;
    } else {
        g->scene = SceneManager::ActiveSceneName();
    }
    return g;
}

GameObject* GameObject::Find(std::string_view name) {
    for (const auto& g : Engine::Current().Objects())
        if (g->activeInTree && g->name == name) return g.get();
    return nullptr;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner = this;
    c->ownTransform = transform();
    comps.push_back(std::move(component));
    // Components of a template are not registered here and get no Awake.
    if (inTemplateStore) return c;
    Engine& engine = Engine::Current();
    engine.RegisterComponent(c);
    if (activeInTree) {
        if (LifecycleBatch::Open()) LifecycleBatch::Queue(this);
        else engine.RunAwakeAndEnable(this);
    }
    return c;
}

void GameObject::SetActive(bool value) {
    if (active == value) return;
    active = value;
    UpdateActiveInTree();
}

void GameObject::UpdateActiveInTree() {
    Transform* p = transform()->parent();
    bool now = active && (!p || p->gameObject()->activeInTree);
    // Children depend on this object only through activeInTree, so an unchanged value ends the
    // walk: SetActive(true) under an inactive parent changes nothing below.
    if (now == activeInTree) return;
    activeInTree = now;
    if (!inTemplateStore) {
        Engine& engine = Engine::Current();
        if (now) {
            if (LifecycleBatch::Open()) LifecycleBatch::Queue(this);
            else engine.RunAwakeAndEnable(this);
        } else {
            engine.RunDisable(this);
        }
    }
    // Iterates over a copy, since callbacks run in the loop may add or move children.
    std::vector<Transform*> kids = transform()->children;
    for (Transform* k : kids) k->gameObject()->UpdateActiveInTree();
}

void GameObject::CollectTree(std::vector<GameObject*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInTree) return;
    out.push_back(const_cast<GameObject*>(this));
    for (Transform* k : transform()->children) k->gameObject()->CollectTree(out, includeInactive);
}

GameObject* CloneTree(const GameObject& source, Transform* parent, bool toTemplateStore) {
    Engine& engine = Engine::Current();
    GameObject* g = engine.AdoptObject(std::unique_ptr<GameObject>(new GameObject(source.name)), toTemplateStore);
    // Lets Remap find the copy that belongs to each source; skipped when no CloneContext is
    // active.
    if (CloneContext* ctx = CloneContext::Active()) {
        ctx->MapObject(source, *g);
        ctx->MapObject(*source.transform(), *g->transform());
    }
    g->tag = source.tag;
    g->layer = source.layer;
    g->active = source.active;
    Transform* t = g->transform();
    const Transform* st = source.transform();
    t->localPos = st->localPos;
    t->localEuler = st->localEuler;
    t->localScl = st->localScl;
    if (parent) {
        t->parentT = parent;
        parent->children.push_back(t);
        g->scene = parent->gameObject()->scene;
    } else {
        g->scene = SceneManager::ActiveSceneName();
    }
    // Set before the components are attached, because AttachComponent reads it to decide on Awake.
    g->activeInTree = g->active && (!parent || parent->gameObject()->activeInTree);
    // Starts at 1: comps[0] is the Transform, already made by the constructor and filled above.
    for (size_t i = 1; i < source.comps.size(); ++i) {
        const Component& sc = *source.comps[i];
        if (sc.destroyRequested) continue;
        // AddComponent sets cloneFn only for copy-constructible types.
        if (!sc.cloneFn) {
            Debug::LogError("A component of '" + source.name + "' cannot be copied and was left out of the copy");
            continue;
        }
        g->AttachComponent(std::unique_ptr<Component>(sc.cloneFn(sc)));
    }
    for (Transform* child : st->children) CloneTree(*child->gameObject(), t, toTemplateStore);
    return g;
}

GameObject* Instantiate(const GameObject* source, Transform* parent) {
    if (!source) {
        Debug::LogError("Instantiate was given no object to copy");
        return nullptr;
    }
    // Declared first so that it closes last: references are remapped and the name is set before
    // this batch can release any Awake.
    LifecycleBatch batch;
    GameObject* copy;
    {
        CloneContext ctx;
        copy = CloneTree(*source, parent, false);
        ctx.Remap();
    }
    copy->name = source->name + "(Clone)";
    return copy;
}

GameObject* Instantiate(const GameObject* source, Vector3 position, Vector3 eulerAngles, Transform* parent) {
    if (!source) return Instantiate(source, parent);
    // Keeps the inner Instantiate's batch from being the outermost, so Awake already sees this
    // position and these angles.
    LifecycleBatch batch;
    GameObject* copy = Instantiate(source, parent);
    copy->transform()->SetPosition(position);
    copy->transform()->SetEulerAngles(eulerAngles);
    return copy;
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Marks the whole tree from its root, inactive objects included, even when called on a child.
    GameObject* root = object->transform()->root()->gameObject();
    std::vector<GameObject*> tree;
    root->CollectTree(tree, true);
    for (GameObject* g : tree) g->scene = "DontDestroyOnLoad";
}
