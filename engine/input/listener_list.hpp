#pragma once
// A multicast callback list. Add returns an id that Remove takes back. Listeners added or removed while
// the list is being invoked take effect at once: a removed listener is not called, an added one waits
// for the next invocation.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <class... Args>
class ListenerList {
public:
    using Fn = std::function<void(Args...)>;

    ListenerList() = default;
    // A copy (an object made from a template) gets its own copies of the listeners, with the same ids.
    ListenerList(const ListenerList& other) : lastId(other.lastId) {
        for (auto& e : other.entries) entries.push_back(std::make_shared<Entry>(*e));
    }
    ListenerList& operator=(const ListenerList& other) {
        if (this == &other) return *this;
        RemoveAllListeners();
        lastId = other.lastId;
        for (auto& e : other.entries) entries.push_back(std::make_shared<Entry>(*e));
        return *this;
    }

    int AddListener(Fn fn) {
        auto entry = std::make_shared<Entry>(Entry{++lastId, std::move(fn), true});
        entries.push_back(entry);
        return entry->id;
    }
    // False when no listener has this id (already removed, or never added here).
    bool RemoveListener(int id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)->id != id) continue;
            (*it)->alive = false;
            entries.erase(it);
            return true;
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& e : entries) e->alive = false;
        entries.clear();
    }
    int Count() const { return static_cast<int>(entries.size()); }

    // Calls every listener in the order they were added.
    void Invoke(Args... args) const {
        auto snapshot = entries;
        for (auto& e : snapshot)
            if (e->alive) e->fn(args...);
    }

private:
    struct Entry {
        int id;
        Fn fn;
        bool alive;
    };
    int lastId = 0;
    std::vector<std::shared_ptr<Entry>> entries;
};
