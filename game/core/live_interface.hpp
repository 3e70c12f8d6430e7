#pragma once
// The one live implementation of an interface, for code in a lower module that must reach a
// component defined above it (a tank telling the match controller it died). The component
// registers itself when it wakes; Instance() reads nullptr once that component is destroyed.
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"

template <class I>
class LiveInterface {
public:
    // The registered implementation, or nullptr when there is none or its component is gone.
    static I* Instance() { return owner ? current : nullptr; }
    // Makes `implementation`, which `component` is, the live one.
    static void Register(Component* component, I* implementation) {
        owner = component;
        current = implementation;
    }

private:
    static inline Ref<Component> owner;
    static inline I* current = nullptr;
};
