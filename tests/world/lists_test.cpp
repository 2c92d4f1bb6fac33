// Record types and lists of a game.
#include <gtest/gtest.h>

#include <vector>

#include "world/lists.h"

namespace {

// Checks the game's plain records and its lists of shared records. New records must read zero, and
// float rounding must give fixed step counts for a falling life and a rising age. The list tests
// fill lists with shared pointers through ListAddLast, then watch both what the list holds and how
// long a record lives. The last one works on the globals baddies and bad, and resets bad at its
// end.
TEST(Records, NewRecordsAreZero) {
    const lete l;
    EXPECT_EQ(l.day | l.month | l.year, 0);
    const lash c;
    EXPECT_EQ(c.x | c.y, 0);
    EXPECT_EQ(c.t, 0.0f);
    EXPECT_EQ(c.b, 0.0f);
    const ck g;
    EXPECT_EQ(g.x, 0.0f);
    EXPECT_EQ(g.y, 0.0f);
    const let s;
    EXPECT_EQ(s.x | s.y | s.gx | s.gy | s.span | s.rot, 0);
    const icle p;
    EXPECT_EQ(p.x + p.y + p.gx + p.gy + p.t, 0.0f);
    EXPECT_EQ(p.n | p.r | p.g | p.b, 0);
    const die e;
    EXPECT_EQ(e.x | e.y | e.ox | e.oy | e.d | e.t | e.hp | e.rot, 0);
}

// Float fields round every stored value: the particle lives and the card
// ages of the game come out at these steps.
TEST(Records, SinglePrecisionLivesAndAges) {
    struct Life { float start; int steps; };
    for (Life life : {Life{1.0f, 51}, Life{0.5f, 25}}) {
        icle p;
        p.t = life.start;
        int n = 0;
        while (p.t >= 0) {
            // The subtraction runs in double and the cast rounds each result to float. Exact
            // arithmetic would take 26 steps from 0.5, since zero still passes the test; rounding
            // ends it below zero after 25.
            p.t = static_cast<float>(p.t - 0.02);
            ++n;
        }
        EXPECT_EQ(n, life.steps) << life.start;
    }
    lash card;
    card.t = 490;
    int steps = 0;
    while (card.t <= 540) {
        card.t = card.t + 1;
        ++steps;
    }
    EXPECT_EQ(steps, 51);
    EXPECT_EQ(card.t, 541.0f);
}

TEST(Records, RemovingTheVisitedRecordSkipsNoOther) {
    TList<let> shots;
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_shared<let>();
        s->span = i;
        ListAddLast(shots, s);
    }
    std::vector<int> seen;
    std::shared_ptr<let> cur;
    shots.ForEach([&](const std::shared_ptr<let>& s) {
        cur = s;
        seen.push_back(cur->span);
        if (cur->span % 2 == 0) {
            // cur shares ownership, so the record outlives its removal from the list. Once cur
            // lets go the record may be destroyed in the middle of the walk, and ForEach must
            // still reach the next one.
            ListRemove(shots, cur.get());
            cur.reset();
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    std::vector<int> left;
    shots.ForEach([&](const std::shared_ptr<let>& s) { left.push_back(s->span); });
    EXPECT_EQ(left, (std::vector<int>{1, 3, 5}));
}

TEST(Records, EmptyListKeepsTheListAndClearsItsGlobal) {
    TList<die>* const same = &baddies;
    for (int i = 0; i < 3; ++i) ListAddLast(baddies, std::make_shared<die>());
    bad = baddies.Last();
    std::weak_ptr<die> watch = bad;
    EmptyList(baddies, bad);
    EXPECT_EQ(&baddies, same);
    EXPECT_TRUE(baddies.Empty());
    EXPECT_EQ(bad, nullptr);
    EXPECT_TRUE(watch.expired());  // destroyed, nothing holds it
    // An empty list makes no pass: its global keeps its value.
    auto keep = std::make_shared<die>();
    bad = keep;
    EmptyList(baddies, bad);
    EXPECT_EQ(bad, keep);
    bad.reset();
}

}  // namespace
