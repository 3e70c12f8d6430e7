#pragma once
// Base of everything that lives in a scene or a template: a unique id and a weak handle that
// Ref<T> holds. The handle's target is cleared when the object is really destroyed (end of frame).
#include <memory>

class Object;

struct ObjectHandle {
    Object* target = nullptr;
};

class Object {
public:
    Object();
    // A copy is a new object with its own id and handle; during a template copy the pair is
    // recorded so references inside the copied tree can point at the copies.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId; }
    const std::shared_ptr<ObjectHandle>& Handle() const { return handle; }

private:
    std::shared_ptr<ObjectHandle> handle;
    int instanceId;
};

// Destroys the object at the end of the current frame, or after `delay` seconds of game time.
// Destroying a GameObject destroys its children and components with it.
void Destroy(Object* object, float delay = 0.f);
