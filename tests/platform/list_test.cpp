// Record lists: removal while walking, appends during a walk, stable sort.
#include <gtest/gtest.h>

#include <string>

#include "platform/list.h"

namespace {

// Changes a TList while ForEach walks it, then checks which records were visited and which remain;
// sorting is checked for stability. make() builds records whose id is their starting position and
// whose key is id % 3, so a list of ids describes any later order in full. ids() reads that order
// back with a walk of its own, after the walk under test has ended.
struct Rec {
    int key;
    int id;
};

std::vector<int> ids(TList<Rec>& l) {
    std::vector<int> v;
    l.ForEach([&](const std::shared_ptr<Rec>& r) { v.push_back(r->id); });
    return v;
}

TList<Rec> make(int n) {
    TList<Rec> l;
    for (int i = 0; i < n; ++i) ListAddLast(l, std::make_shared<Rec>(Rec{i % 3, i}));
    return l;
}

TEST(List, RemovalDuringTheWalk) {
    struct Case { const char* what; int victim_offset; std::vector<int> visited, left; };
    // At element 2, remove: itself (0), the next one (+1), the previous one (-1).
    const Case cases[] = {
        {"current", 0, {0, 1, 2, 3, 4}, {0, 1, 3, 4}},
        {"next", 1, {0, 1, 2, 4}, {0, 1, 2, 4}},
        {"previous", -1, {0, 1, 2, 3, 4}, {0, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        TList<Rec> l = make(5);
        // Taken before the walk, so an index keeps naming the same record after the list shrinks:
        // offset 1 is always all[3], id 3. For offset -1 the victim has already been visited, so
        // it is in seen but not in what is left.
        auto all = l.ToVector();
        std::vector<int> seen;
        l.ForEach([&](const std::shared_ptr<Rec>& r) {
            seen.push_back(r->id);
            if (r->id == 2) ListRemove(l, all[(size_t)(2 + c.victim_offset)].get());
        });
        EXPECT_EQ(seen, c.visited) << c.what;
        EXPECT_EQ(ids(l), c.left) << c.what;
        EXPECT_EQ(l.Count(), 4u) << c.what;
    }
}

TEST(List, RemovingEveryElementWhileWalking) {
    TList<Rec> l = make(6);
    int seen = 0;
    l.ForEach([&](const std::shared_ptr<Rec>& r) {
        ++seen;
        // The walk has to find its next record although the current one has just left the list.
        ListRemove(l, r.get());
    });
    EXPECT_EQ(seen, 6);
    EXPECT_TRUE(l.Empty());
    EXPECT_EQ(l.First(), nullptr);
}

TEST(List, ClearDuringTheWalkStopsIt) {
    TList<Rec> l = make(5);
    int seen = 0;
    l.ForEach([&](const std::shared_ptr<Rec>&) {
        ++seen;
        ClearList(l);
    });
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(l.Count(), 0u);
    // A list cleared in the middle of a walk must still take new records.
    ListAddLast(l, std::make_shared<Rec>(Rec{0, 9}));
    EXPECT_EQ(ids(l), std::vector<int>{9});
}

TEST(List, AppendDuringTheWalkIsVisited) {
    TList<Rec> l = make(2);
    std::vector<int> seen;
    l.ForEach([&](const std::shared_ptr<Rec>& r) {
        seen.push_back(r->id);
        // Records 0 to 3 append 2, 3, 4 and 5 in turn; 4 and 5 append nothing, and that limit is
        // what ends the walk.
        if (r->id < 4) ListAddLast(l, std::make_shared<Rec>(Rec{0, r->id + 2}));
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(List, NestedWalksWithRemoval) {
    TList<Rec> l = make(4);
    int inner = 0;
    l.ForEach([&](const std::shared_ptr<Rec>& a) {
        l.ForEach([&](const std::shared_ptr<Rec>& b) {
            ++inner;
            // At a = 0 the inner walk removes 1, the record the outer walk would visit next. The
            // outer walk goes on to 2, where 3 is removed, and so ends with 0 and 2.
            if (b->id == a->id + 1) ListRemove(l, b.get());
        });
    });
    EXPECT_EQ(ids(l), (std::vector<int>{0, 2}));
    EXPECT_GT(inner, 0);
}

TEST(List, RemoveOfAStrangerOrTwiceIsHarmless) {
    TList<Rec> l = make(3);
    Rec stranger{0, 99};
    ListRemove(l, &stranger);
    // Holding the shared_ptr keeps the record alive, so the second removal passes a valid address
    // that is no longer in the list.
    auto first = l.First();
    ListRemove(l, first.get());
    ListRemove(l, first.get());
    EXPECT_EQ(ids(l), (std::vector<int>{1, 2}));
}

TEST(List, SortIsStable) {
    TList<Rec> l = make(12);  // keys 0,1,2,0,1,2...
    l.Sort([](const Rec& a, const Rec& b) { return a.key < b.key; });
    EXPECT_EQ(ids(l), (std::vector<int>{0, 3, 6, 9, 1, 4, 7, 10, 2, 5, 8, 11}));
    // This sorts the result of the first sort: the key groups reverse, while ids within a group
    // still rise.
    l.Sort([](const Rec& a, const Rec& b) { return a.key > b.key; });
    EXPECT_EQ(ids(l), (std::vector<int>{2, 5, 8, 11, 1, 4, 7, 10, 0, 3, 6, 9}));
}

TEST(List, SortAfterRemovalInAWalk) {
    TList<Rec> l = make(6);
    l.ForEach([&](const std::shared_ptr<Rec>& r) {
        if (r->id % 2) ListRemove(l, r.get());
    });
    // The records left are 0, 2 and 4 with keys 0, 2 and 1, hence the order 0, 4, 2.
    l.Sort([](const Rec& a, const Rec& b) { return a.key < b.key; });
    EXPECT_EQ(ids(l), (std::vector<int>{0, 4, 2}));
    EXPECT_EQ(l.Count(), 3u);
}

}  // namespace
