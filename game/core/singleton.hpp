#pragma once
// Base of the game-wide manager components: one registered instance per type, reached through
// Instance(). A second instance destroys its own object with a warning.
#include "engine/core/core.hpp"

template <class T>
class Singleton : public Component {
public:
    // When set, the registered instance's object survives scene changes.
    bool dontDestroyOnLoad = false;

    // The registered instance; when there is none, the first active T in the loaded scenes
    // (logging a warning when there is none either). May be nullptr.
    static T* Instance() {
        if (!instance) instance = FindObjectOfType<T>();
        if (!instance)
            Debug::LogWarning("[SINGLETON] The class " + TypeName<T>() + " could not be found in the scene!");
        return instance.get();
    }

    void Awake() override {
        if (!instance) {
            if (dontDestroyOnLoad) DontDestroyOnLoad(gameObject());
            instance = static_cast<T*>(this);
        } else if (instance.get() != static_cast<T*>(this)) {
            Debug::LogWarning("[SINGLETON] There is more than one instance of class " + TypeName<T>() +
                              " in the scene!");
            Destroy(gameObject());
        }
    }

protected:
    void OnDestroy() override { instance = nullptr; }

private:
    static inline Ref<T> instance;
};
