/*
 * Exercises ListenerList with lambdas that capture test locals by reference, covering list changes
 * made from inside Invoke and the separation of a copy from its source.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/listener_list.hpp"

TEST(ListenerList, RemovalDuringInvokeSkipsTheRemovedAndAdditionsWaitForTheNextCall) {
    ListenerList<int> list;
    std::string calls;
    int second = 0;
    list.AddListener([&](int v) {
        calls += "a" + std::to_string(v);
        list.RemoveListener(second);
        list.AddListener([&](int w) { calls += "c" + std::to_string(w); });
    });
    // The first listener reads this id through its reference capture at call time, so assigning it
    // after that listener was registered is early enough.
    second = list.AddListener([&](int v) { calls += "b" + std::to_string(v); });
    list.Invoke(1);
    EXPECT_EQ(calls, "a1");
    EXPECT_FALSE(list.RemoveListener(second));
    calls.clear();
    list.RemoveAllListeners();
    list.Invoke(2);
    EXPECT_EQ(calls, "");
}

TEST(ListenerList, CopiesAreIndependent) {
    int hits = 0;
    ListenerList<> original;
    int id = original.AddListener([&] { ++hits; });
    ListenerList<> copy = original;
    EXPECT_TRUE(copy.RemoveListener(id));
    original.Invoke();
    copy.Invoke();
    EXPECT_EQ(hits, 1);
}
