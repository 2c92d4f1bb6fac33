// Gems and badges picked up on the box's tile: points, gains under the
// caps, the sound and the burst; badge slots, the cards and the cell.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "framestep_fixture.h"
#include "game/frame/pickup.h"

namespace {

class PickUp : public BoxStep {
protected:
    std::vector<icle> Particles() {
        std::vector<icle> v;
        particles.ForEach([&](const std::shared_ptr<icle>& p) { v.push_back(*p); });
        return v;
    }
    std::vector<lash> Cards() {
        std::vector<lash> v;
        splash.ForEach([&](const std::shared_ptr<lash>& c) { v.push_back(*c); });
        return v;
    }
};

TEST_F(PickUp, GemGainsUnderTheCaps) {
    struct Case {
        int power, health, powercap, healthcap;
        int powerAfter, healthAfter, effect;
        float speed;
    } cases[] = {
        {99, 100, 100, 100, 102, 100, 1, 4},  // power may pass its cap by 2
        {97, 100, 100, 100, 100, 100, 1, 4},
        {100, 99, 100, 100, 100, 100, 1, 4},
        {98, 99, 100, 100, 101, 100, 1, 4},
        {100, 100, 100, 100, 100, 100, 2, 1},
        {120, 130, 100, 100, 120, 130, 2, 1},  // above the caps (an attracted gem): nothing
        {148, 150, 150, 150, 151, 150, 1, 4},
        {149, 149, 150, 150, 152, 150, 1, 4},
        {150, 150, 150, 150, 150, 150, 2, 1},
        {100, 100, 150, 100, 103, 100, 1, 4},
    };
    for (const Case& c : cases) {
        Reset();
        g.px = 10;
        g.py = 20;
        map[CellIndex(10, 20)] = TileGem;
        g.power = c.power;
        g.health = c.health;
        g.powermax = c.powercap;
        g.healthmax = c.healthcap;
        PickUpStep(g);
        EXPECT_EQ(g.power, c.powerAfter) << c.power << "/" << c.health;
        EXPECT_EQ(g.health, c.healthAfter) << c.power << "/" << c.health;
        EXPECT_EQ(Effects(), std::vector<int>{c.effect}) << c.power << "/" << c.health;
        EXPECT_EQ(score, 5);
        EXPECT_EQ(map[CellIndex(10, 20)], TileEmpty);
        EXPECT_EQ(redomap, 0) << "a gem leaves the minimap as it is";
        // Eight sparks about the centre (672, 1312), 4 pixels out, column by
        // column from the left, none at the centre.
        const auto v = Particles();
        ASSERT_EQ(v.size(), 8u);
        const std::pair<int, int> dirs[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_EQ(v[i].x, 672.0f + 4 * dirs[i].first);
            EXPECT_EQ(v[i].y, 1312.0f + 4 * dirs[i].second);
            EXPECT_EQ(v[i].gx, c.speed * dirs[i].first);
            EXPECT_EQ(v[i].gy, c.speed * dirs[i].second);
            EXPECT_EQ(v[i].t, 0.5f);
            EXPECT_EQ(v[i].r, 255);
            EXPECT_EQ(v[i].g, 255);
            EXPECT_EQ(v[i].b, 50);
            EXPECT_EQ(v[i].n, 0);
        }
    }
}

// Power passed by a gem stands for the rest of the frame; the next frame's
// movement step cuts it back.
TEST_F(PickUp, PowerAboveTheCapLastsOneFrame) {
    map[CellIndex(128, 128)] = TileGem;
    g.power = 99;
    MovementStep(g);
    PickUpStep(g);
    EXPECT_EQ(g.power, 102);
    MovementStep(g);
    EXPECT_EQ(g.power, 100);
}

// The popup rises from the centre of the box on the screen, truncated; a
// box that set off again in the frame of arrival has its offset counted.
TEST_F(PickUp, GemPopupOverTheBox) {
    struct Case { int ox, oy; float camx, camy; int x, y; } cases[] = {
        {0, 0, 100.5f, 200.25f, 571, 1111},  // 571.5 and 1111.75
        {4, 0, 0, 0, 676, 1312},
        {0, -8, 700.75f, 1400.5f, -28, -96},  // -28.75 and -96.5 truncate toward zero
    };
    for (const Case& c : cases) {
        Reset();
        g.px = 10;
        g.py = 20;
        g.ox = c.ox;
        g.oy = c.oy;
        scrx = c.camx;
        scry = c.camy;
        map[CellIndex(10, 20)] = TileGem;
        PickUpStep(g);
        ASSERT_EQ(scoreget.Count(), 1u);
        const auto p = scoreget.Last();
        EXPECT_EQ(p->n, 5);
        EXPECT_EQ(static_cast<int>(p->x), c.x) << c.ox << "," << c.oy;
        EXPECT_EQ(static_cast<int>(p->y), c.y) << c.ox << "," << c.oy;
        EXPECT_EQ(p->r + p->g + p->b, 510);
        EXPECT_EQ(Particles()[0].x, 668.0f + c.ox);
    }
}

TEST_F(PickUp, BadgeCodes) {
    struct Case { int code, slot; } cases[] = {{50, 0}, {51, 1}, {56, 6}, {66, 16}, {99, 49}, {100, 0}, {TileGem, 0}, {0, 0}};
    for (const Case& c : cases) {
        Reset();
        map[CellIndex(128, 128)] = c.code;
        PickUpStep(g);
        const bool badge = c.slot != 0;
        for (int s = 1; s <= 64; ++s) EXPECT_EQ(GotBadge[s], s == c.slot ? 1 : 0) << c.code << " slot " << s;
        EXPECT_EQ(redomap, badge ? 1 : 0) << c.code;
        EXPECT_EQ(score, c.code == TileGem ? 5 : 0) << "a badge gives no points";
        EXPECT_EQ(map[CellIndex(128, 128)], badge || c.code == TileGem ? TileEmpty : c.code) << c.code;
        if (badge) {
            EXPECT_EQ(Effects(), std::vector<int>{3}) << c.code;
            ASSERT_EQ(splash.Count(), 1u);
            const lash card = Cards()[0];
            EXPECT_EQ(card.x, 128 * 64);
            EXPECT_EQ(card.y, 128 * 64);
            EXPECT_EQ(card.t, 1.0f);
            EXPECT_EQ(card.b, static_cast<float>(c.slot - 1));
        } else {
            EXPECT_TRUE(splash.Empty());
        }
    }
}

// Every card already in the list, the day card and one already closing
// included, starts its closing phase; the new card comes last. A badge
// under a box that has set off again still names the tile's corner.
TEST_F(PickUp, OlderCardsCloseAndTheNewCardComesLast) {
    const float ages[] = {5, 29, 300, 495};
    for (float a : ages) {
        sp = std::make_shared<lash>();
        sp->t = a;
        sp->b = 33;
        ListAddLast(splash, sp);
    }
    g.px = 40;
    g.py = 50;
    g.ox = 8;
    map[CellIndex(40, 50)] = 50 + 11;
    PickUpStep(g);
    const auto cards = Cards();
    ASSERT_EQ(cards.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cards[i].t, 490.0f) << i;
        EXPECT_EQ(cards[i].b, 33.0f) << i;
    }
    EXPECT_EQ(cards[4].t, 1.0f);
    EXPECT_EQ(cards[4].b, 10.0f);
    EXPECT_EQ(cards[4].x, 40 * 64);
    EXPECT_EQ(cards[4].y, 50 * 64);
    // The cell is empty: standing on it picks nothing up again.
    headless::ClearAudio();
    PickUpStep(g);
    EXPECT_EQ(splash.Count(), 5u);
    EXPECT_TRUE(Effects().empty());
}

}  // namespace
