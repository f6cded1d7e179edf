/*
 * Pins down how an event behaves when its list of subscribers changes: during a call, and when the
 * event itself is copied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/event.hpp"

namespace {

TEST(Events, SubscribersRunInOrderAndMayUnsubscribeDuringTheCall) {
    engine::Event<> refresh;
    std::vector<int> calls;
    // Declared ahead of the handler and captured by reference, since the id is known only once
    // Subscribe returns.
    engine::Event<>::Id second = 0;
    refresh.Subscribe([&] { calls.push_back(1); });
    second = refresh.Subscribe([&] {
        calls.push_back(2);
        refresh.Unsubscribe(second);
    });
    refresh.Subscribe([&] { calls.push_back(3); });
    refresh.Invoke();
    refresh.Invoke();
    // The second handler removes itself in the first round, yet the third still gets its turn: 1,
    // 2, 3, then 1, 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
}

TEST(Events, UnsubscribingALaterSubscriberDuringTheCallSkipsIt) {
    engine::Event<int> changed;
    std::vector<int> seen;
    engine::Event<int>::Id last = 0;
    changed.Subscribe([&](int v) {
        seen.push_back(v);
        changed.Unsubscribe(last);
    });
    last = changed.Subscribe([&](int v) { seen.push_back(-v); });
    changed.Invoke(5);
    // The removed handler would have added -5.
    EXPECT_EQ(seen, (std::vector<int>{5}));
    EXPECT_EQ(changed.SubscriberCount(), 1u);
}

}  // namespace

namespace {

TEST(Events, ACopyStartsWithoutTheOriginalsSubscribers) {
    engine::Event<> original;
    int calls = 0;
    const auto id = original.Subscribe([&] { ++calls; });
    engine::Event<> copy = original;
    // An id taken from the original must not reach back and remove the original's handler, so the
    // count still becomes 1.
    copy.Unsubscribe(id);
    copy.Invoke();
    original.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(copy.HasSubscribers());
}

}  // namespace
