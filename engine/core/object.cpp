/*
 * Gives each object an id and a handle, and redirects references when a tree is copied: the copy
 * constructor records each pair with the active CloneContext, and Remap then swaps the tracked
 * handles.
 */
#include "engine/core/object.hpp"

#include "engine/core/ref.hpp"

namespace {
int nextInstanceId = 1;
}

Object::Object() : handle(std::make_shared<ObjectHandle>()), instanceId(nextInstanceId++) { handle->target = this; }

Object::Object(const Object& other) : Object() {
    if (CloneContext* c = CloneContext::Active()) c->MapObject(other, *this);
}

Object::~Object() { handle->target = nullptr; }

CloneContext::CloneContext() : previous(active) { active = this; }

CloneContext::~CloneContext() { active = previous; }

void CloneContext::MapObject(const Object& original, const Object& copy) {
    copies[original.Handle().get()] = copy.Handle();
}

void CloneContext::Remap() {
    for (std::shared_ptr<ObjectHandle>* slot : slots) {
        if (!*slot) continue;
        auto it = copies.find(slot->get());
        // A target with no recorded copy lies outside the tree and keeps its handle.
        if (it != copies.end()) *slot = it->second;
    }
    slots.clear();
}
