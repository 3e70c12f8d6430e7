#pragma once
// A list that tells its subscribers before and after every Add and Remove. The callbacks carry no
// arguments: a subscriber that needs the contents reads the list itself.
#include <algorithm>
#include <functional>
#include <vector>

template <class T>
class ExtendedList {
public:
    using BeforeAdd = std::function<void()>;
    using AfterAdd = std::function<void()>;
    using BeforeRemove = std::function<void()>;
    using AfterRemove = std::function<void()>;

    int Count() const { return static_cast<int>(list.size()); }
    const std::vector<T>& List() const { return list; }
    // Positional access runs no callbacks; an index outside the list throws std::out_of_range.
    T& operator[](int index) { return list.at(static_cast<size_t>(index)); }
    const T& operator[](int index) const { return list.at(static_cast<size_t>(index)); }

    void Add(T item) {
        Run(BeforeAddEvent);
        list.push_back(std::move(item));
        Run(AfterAddEvent);
    }
    // Removes the first element equal to `item`; both callbacks run even when there is none.
    void Remove(const T& item) {
        Run(BeforeRemoveEvent);
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
        Run(AfterRemoveEvent);
    }

    // There is no unsubscribe: a callback stays for the list's lifetime.
    void SubscribeBeforeAdd(BeforeAdd callback) { BeforeAddEvent.push_back(std::move(callback)); }
    void SubscribeAfterAdd(AfterAdd callback) { AfterAddEvent.push_back(std::move(callback)); }
    void SubscribeBeforeRemove(BeforeRemove callback) { BeforeRemoveEvent.push_back(std::move(callback)); }
    void SubscribeAfterRemove(AfterRemove callback) { AfterRemoveEvent.push_back(std::move(callback)); }

    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }

private:
    // By index, so a callback that subscribes another one does not invalidate the walk; callbacks
    // added meanwhile first run on the next change.
    static void Run(const std::vector<std::function<void()>>& callbacks) {
        const size_t count = callbacks.size();
        for (size_t i = 0; i < count; ++i) callbacks[i]();
    }

    std::vector<T> list;
    std::vector<BeforeAdd> BeforeAddEvent;
    std::vector<AfterAdd> AfterAddEvent;
    std::vector<BeforeRemove> BeforeRemoveEvent;
    std::vector<AfterRemove> AfterRemoveEvent;
};
