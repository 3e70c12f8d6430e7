/*
 * Checks a list that calls its subscribers before and after each add and remove. A spy notes each
 * call with the count at that moment, which shows whether the change had already been made. The
 * cases cover the order of calls, removing a value that is absent or present twice, and writing
 * through the index, which calls nobody.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/extended_list.hpp"

namespace {
// Records every callback with the count the subscriber saw.
struct Spy {
    std::vector<std::string> calls;
    // The callbacks hold references to both the spy and the list, so the spy must stay in place
    // for as long as the list can still change.
    void Attach(ExtendedList<int>& list) {
        list.SubscribeBeforeAdd([&] { calls.push_back("before add " + std::to_string(list.Count())); });
        list.SubscribeAfterAdd([&] { calls.push_back("after add " + std::to_string(list.Count())); });
        list.SubscribeBeforeRemove([&] { calls.push_back("before remove " + std::to_string(list.Count())); });
        list.SubscribeAfterRemove([&] { calls.push_back("after remove " + std::to_string(list.Count())); });
    }
};

TEST(ExtendedListTest, CallbacksRunAroundEachAddAndRemoveInSubscriptionOrder) {
    ExtendedList<int> list;
    Spy spy;
    spy.Attach(list);
    list.SubscribeAfterAdd([&] { spy.calls.push_back("second after add"); });
    list.Add(4);
    list.Add(5);
    // Two elements are present before the call and one after it, hence "before remove 2" and
    // "after remove 1" in the expected calls.
    list.Remove(4);
    EXPECT_EQ(spy.calls,
              (std::vector<std::string>{"before add 0", "after add 1", "second after add", "before add 1",
                                        "after add 2", "second after add", "before remove 2", "after remove 1"}));
    EXPECT_EQ(list.List(), std::vector<int>{5});
}

TEST(ExtendedListTest, RemovingAMissingElementChangesNothingButStillRunsBothCallbacks) {
    ExtendedList<int> list;
    list.Add(1);
    list.Add(2);
    list.Add(1);
    Spy spy;
    spy.Attach(list);
    // 9 is not in the list, so both callbacks report the same count of 3. A subscriber cannot take
    // "after remove" as proof that something was removed.
    list.Remove(9);
    EXPECT_EQ(spy.calls, (std::vector<std::string>{"before remove 3", "after remove 3"}));
    list.Remove(1);
    EXPECT_EQ(list.List(), (std::vector<int>{2, 1}));  // only the first equal element goes
}

TEST(ExtendedListTest, IndexerSetsWithoutCallbacksAndEnumeratesInOrder) {
    ExtendedList<int> list;
    list.Add(1);
    list.Add(2);
    Spy spy;
    spy.Attach(list);
    list[0] = 7;
    EXPECT_TRUE(spy.calls.empty());
    std::vector<int> seen(list.begin(), list.end());
    EXPECT_EQ(seen, (std::vector<int>{7, 2}));
    // With two elements, index 2 is the first one out of range, and it throws instead of growing
    // the list.
    EXPECT_THROW(list[2], std::out_of_range);
}
}  // namespace
