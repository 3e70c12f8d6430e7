#pragma once
// Ref<T>: a weak handle to a GameObject or Component. It reads as empty once the target has been
// destroyed, which is how components ask "does it still exist".
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/object.hpp"

// Active while a tree is being copied from a template: every Ref copied meanwhile is tracked so it
// can be redirected from an original in the tree to its copy.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* Active() { return active; }
    void MapObject(const Object& original, const Object& copy);
    void Track(std::shared_ptr<ObjectHandle>* slot) { slots.insert(slot); }
    void Untrack(std::shared_ptr<ObjectHandle>* slot) { slots.erase(slot); }
    // Points every tracked reference at the copy of its target, where the target was copied.
    void Remap();

private:
    static inline CloneContext* active = nullptr;
    CloneContext* previous = nullptr;
    std::unordered_map<ObjectHandle*, std::shared_ptr<ObjectHandle>> copies;
    std::unordered_set<std::shared_ptr<ObjectHandle>*> slots;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? static_cast<const Object*>(target)->Handle() : nullptr) {}
    Ref(const Ref& other) : handle(other.handle) { Track(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}
    Ref(Ref&& other) noexcept : handle(std::move(other.handle)) { Track(); }
    ~Ref() {
        if (CloneContext* c = CloneContext::Active()) c->Untrack(&handle);
    }
    Ref& operator=(const Ref& other) {
        handle = other.handle;
        return *this;
    }
    Ref& operator=(T* target) {
        handle = target ? static_cast<const Object*>(target)->Handle() : nullptr;
        return *this;
    }

    T* get() const { return handle && handle->target ? static_cast<T*>(handle->target) : nullptr; }
    // Reading through an empty handle (its target destroyed or never set) stops debug builds.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    template <class U>
    friend class Ref;
    T* Checked() const {
        T* target = get();
        assert(target && "read through an empty handle: its object was destroyed or never set");
        return target;
    }
    void Track() {
        if (CloneContext* c = CloneContext::Active()) c->Track(&handle);
    }
    std::shared_ptr<ObjectHandle> handle;
};
