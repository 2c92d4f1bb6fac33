// The enemy pass on screen: drawing and visibility, the touch of the box
// (damage, Protection, the floor at 0, the pixel-exact test), shot hits
// and the combo chain.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/display.h"
#include "framework/settings.h"
#include "framework/draw.h"
#include "framework/sfx.h"
#include "game/frame/enemies.h"
#include "game/state.h"
#include "levelsetup_helpers.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "scores/popups.h"
#include "scores/result.h"
#include "world/cave.h"
#include "world/images.h"
#include "world/lists.h"

namespace {

// A w x h frame with its handle at its centre; alpha(x, y) per pixel.
template <class Alpha>
int MidImage(int w, int h, Alpha alpha) {
    // The 1 asks for a single frame. The buffer from LockImage is written directly and the handle
    // is set after unlocking, so the image is returned ready to draw about its centre.
    const int img = CreateImage(w, h, 1, 0);
    uint8_t* p = LockImage(img);
    // The alpha goes into the top byte over white. It is widened to uint32_t before the shift
    // because 255 << 24 does not fit a signed int.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) WritePixelARGB(p, w, x, y, (static_cast<uint32_t>(alpha(x, y)) << 24) | 0xFFFFFF);
    UnlockImage(img);
    MidHandleImage(img);
    return img;
}

int Opaque(int, int) { return 255; }

// Every enemy stands alone in a one-cell pocket, so it never leaves its
// cell; the box has a pocket of its own unless it shares an enemy's.
class EnemyPass : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this starts fresh. The lists, badges,
    // camera and score are globals and outlive a test, which is why SetUp and TearDown reset them.
    Game g;
    int hitSound = 0, touchSound = 0;

    // The screen comes first because the images made below need it, and the cave is crafted before
    // a pocket is cut into it. The two logs are cleared last, so a test counts just what its own
    // steps draw and play.
    void SetUp() override {
        headless::Reset();
        ASSERT_EQ(Graphics(1600, 900, 0), 1);
        SetVirtualResolution(1600, 900);
        JScrw = 1600;
        JScrh = 900;
        SetDefaults();
        // Budgets and channels as a fresh start has them, whatever ran before.
        for (int c = 0; c < 20; ++c) DrawMax[c] = 50000, DrawCount[c] = 0;
        SkipDraw = 0;
        for (int& c : Channel) c = 0;
        LChan = 20;
        PlayDay = 1;
        // Tests turn on slots 3, 9 and 12 and flip some of them. A badge left over from another
        // test would change the damage or the chain.
        for (int i = 0; i < 65; ++i) GotBadge[i] = FlipBadge[i] = 0;
        combo = combocount = 0;
        score = 0;
        // With the camera at 0, screen and cave pixels agree: the centre of cell (10, 10) is 10 *
        // 64 + 32 = 672 on both.
        scrx = scry = 0;
        CraftCave({});
        EmptyList(bullets, bul);
        EmptyList(particles, part);
        ClearList(scoreget);
        for (int t = 1; t <= 5; ++t) badi[t] = MidImage(32, 32, Opaque);
        box = MidImage(64, 64, Opaque);
        touchSound = LoadSound("Files/237/030.wav");
        hitSound = LoadSound("Files/237/010.wav");
        ASSERT_NE(touchSound, 0);
        ASSERT_NE(hitSound, 0);
        sfx[30] = touchSound;
        sfx[10] = hitSound;
        // Cell (20, 3) has its centre at (1312, 224), far from the enemies around (10, 10), so
        // shot tests there cannot turn into touches by accident.
        g.px = 20;
        g.py = 3;
        g.health = 100;
        Pocket(g.px, g.py);
        headless::ClearDraws();
        headless::ClearAudio();
    }
    // The lists are emptied and the image and sound slots zeroed so that no later test finds
    // enemies, shots or handles belonging to this one.
    void TearDown() override {
        EmptyList(baddies, bad);
        EmptyList(bullets, bul);
        EmptyList(particles, part);
        ClearList(scoreget);
        for (int& b : badi) b = 0;
        box = 0;
        sfx[10] = sfx[30] = 0;
        EndGraphics();
    }

    static void Pocket(int x, int y) { map[CellIndex(x, y)] = TileEmpty; }
    // The cell is opened before the enemy is put in it. The returned pointer shares ownership with
    // the list, so a test can still read the hit points after the pass has removed the enemy.
    static std::shared_ptr<die> AddEnemy(int x, int y, int t, int hp) {
        Pocket(x, y);
        bad = std::make_shared<die>();
        bad->x = x;
        bad->y = y;
        bad->t = t;
        bad->hp = hp;
        ListAddLast(baddies, bad);
        return bad;
    }
    // Takes cave pixels, where AddEnemy takes cells: a shot at the centre of cell (10, 10) is
    // AddShot(672, 672).
    static void AddShot(int x, int y) {
        bul = std::make_shared<let>();
        bul->x = x;
        bul->y = y;
        ListAddLast(bullets, bul);
    }
    static int Cues(int sound) {
        int n = 0;
        for (const auto& a : headless::AudioLog())
            if (a.op == "cue" && a.sound == sound) ++n;
        return n;
    }
    static int SpriteDraws(int image) {
        int n = 0;
        for (const auto& d : headless::Draws())
            if (d.kind == headless::DrawCall::Image && d.image == image) ++n;
        return n;
    }
    // Copies the entries out, so the result stays valid and unchanged if the list is cleared or
    // grows later.
    static std::vector<ore> Popups() {
        std::vector<ore> v;
        for (const auto& p : scoreget.ToVector()) v.push_back(*p);
        return v;
    }
};

TEST_F(EnemyPass, DrawsTheSpriteAndAShadowedLabelAtScale1_5) {
    AddEnemy(10, 10, 3, 25);
    EnemyStep(g);
    ASSERT_EQ(SpriteDraws(badi[3]), 1);
    std::vector<headless::DrawCall> texts;
    for (const auto& d : headless::Draws())
        if (d.kind == headless::DrawCall::Text) texts.push_back(d);
    ASSERT_EQ(texts.size(), 2u);
    for (const auto& t : texts) {
        EXPECT_EQ(t.text, "25");
        EXPECT_FLOAT_EQ(t.sx, 1.5f);
        EXPECT_FLOAT_EQ(t.sy, 1.5f);
        EXPECT_EQ(t.font, Font[13]);
    }
    // The draw log keeps the order of drawing: the black copy, one pixel right and down, must come
    // first so that the white one lies over it. A sum of 0 means black and 765 means white.
    EXPECT_EQ(texts[0].r + texts[0].g + texts[0].b, 0);
    EXPECT_EQ(texts[1].r + texts[1].g + texts[1].b, 3 * 255);
    EXPECT_FLOAT_EQ(texts[0].x - texts[1].x, 1);
    EXPECT_FLOAT_EQ(texts[0].y - texts[1].y, 1);
    EXPECT_EQ(baddies.Count(), 1u);
}

TEST_F(EnemyPass, OnScreenWithin63PixelsBeyondEachEdge) {
    // The enemy at (10, 10): sprite corner (648, 648) in the cave. A shot on
    // its centre shows whether it took part in the shot tests.
    struct Case {
        const char* what;
        float camx, camy;
        bool on;
    } cases[] = {
        {"x -63", 711, 0, true},        {"x -64", 712, 0, false},
        {"x -63.9 truncates", 711.9f, 0, true},
        {"x JScrw + 63", -1015, 0, true}, {"x JScrw + 64", -1016, 0, false},
        {"y -63", 0, 711, true},        {"y -64", 0, 712, false},
        {"y JScrh + 63", 0, -315, true},  {"y JScrh + 64", 0, -316, false},
    };
    // The corner on screen is 648 minus the camera: 648 - 711 = -63 is still on, 648 + 1015 = 1663
    // is JScrw + 63. An enemy that is on loses 3 hit points and uses up the shot; one that is off
    // leaves both alone.
    for (const auto& c : cases) {
        EmptyList(baddies, bad);
        EmptyList(bullets, bul);
        const auto e = AddEnemy(10, 10, 1, 50);
        AddShot(672, 672);
        scrx = c.camx;
        scry = c.camy;
        headless::ClearDraws();
        EnemyStep(g);
        EXPECT_EQ(SpriteDraws(badi[1]), c.on ? 1 : 0) << c.what;
        EXPECT_EQ(e->hp, c.on ? 47 : 50) << c.what;
        EXPECT_EQ(bullets.Count(), c.on ? 0u : 1u) << c.what;
    }
}

// A touch costs the enemy's hit points, at least 1, and Protection halves them by integer division
// before that minimum applies: 25 gives 12, 15 gives 7, and 1 gives 0, raised to 1.
TEST_F(EnemyPass, TouchDamageTable) {
    struct Case {
        const char* what;
        int hp, got12, flip12, health, after;
    } cases[] = {
        {"full hit points", 25, 0, 0, 100, 75},
        {"Protection halves", 25, 1, 0, 100, 88},
        {"Protection, 15 costs 7", 15, 1, 0, 100, 93},
        {"Protection, 1 still costs 1", 1, 1, 0, 100, 99},
        {"Teleportation is no Protection", 25, 1, 1, 100, 75},
        {"slot 12 not held, flip ignored", 25, 0, 1, 100, 75},
        {"no hit points left costs 1", 0, 0, 0, 100, 99},
        {"negative hit points cost 1", -7, 0, 0, 100, 99},
        {"floor at 0", 25, 0, 0, 10, 0},
        {"already at 0", 5, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EmptyList(baddies, bad);
        EmptyList(particles, part);
        headless::ClearAudio();
        GotBadge[12] = c.got12;
        FlipBadge[12] = c.flip12;
        g.health = c.health;
        AddEnemy(g.px, g.py, 4, c.hp);  // on the box's cell
        EnemyStep(g);
        EXPECT_EQ(g.health, c.after) << c.what;
        // The enemy goes after one touch whatever its hit points, even when health was already 0.
        EXPECT_EQ(baddies.Count(), 0u) << c.what;
        EXPECT_EQ(Cues(touchSound), 1) << c.what;
        // One burst is 24 particles, the unit behind the counts of 48 and 72 in the other tests.
        ASSERT_EQ(particles.Count(), 24u) << c.what;
        const auto first = particles.First();
        EXPECT_EQ(first->r, 255) << c.what;  // kind 4's colour
        EXPECT_EQ(first->g, 255) << c.what;
        EXPECT_EQ(first->b, 50) << c.what;
        // The first particle starts 16 pixels left of the centre of the box's cell: 1312 - 16 =
        // 1296.
        EXPECT_FLOAT_EQ(first->x, g.px * 64 + 32 - 16.0f) << c.what;
        EXPECT_FLOAT_EQ(first->gx, -16.0f) << c.what;
    }
}

// The touches are taken one after another with the floor applied: 60 - 30 = 30, then 50 more
// brings it to 0. The third enemy still plays its sound, bursts and goes, though there is no
// health left to lose.
TEST_F(EnemyPass, SeveralTouchesInOnePassEachCost) {
    AddEnemy(g.px, g.py, 1, 30);
    AddEnemy(g.px, g.py, 2, 50);
    AddEnemy(g.px, g.py, 3, 40);
    g.health = 60;
    EnemyStep(g);
    EXPECT_EQ(g.health, 0);
    EXPECT_EQ(baddies.Count(), 0u);
    EXPECT_EQ(Cues(touchSound), 3);
    EXPECT_EQ(particles.Count(), 72u);
}

// The enemy's tested area (48 x 48 about its sprite corner) covers columns
// 16..63 of the box's frame when both stand on one cell. Pixels there below
// alpha 128 never touch; alpha 128 does.
TEST_F(EnemyPass, PixelExactTouchCountsAlpha128AndUp) {
    struct Case {
        const char* what;
        int alphaInside;  // alpha of the box's columns 16..63
        bool touch;
    } cases[] = {{"overlap only under alpha 128", 127, false}, {"alpha 128 counts", 128, true}};
    for (const auto& c : cases) {
        EmptyList(baddies, bad);
        FreeImage(box);
        // Columns 0..15 stay fully opaque in both cases. They lie outside the tested area, so a
        // touch reported at alpha 127 would mean that the wrong columns were compared.
        box = MidImage(64, 64, [&](int x, int) { return x < 16 ? 255 : c.alphaInside; });
        g.health = 100;
        AddEnemy(g.px, g.py, 1, 10);
        EnemyStep(g);
        EXPECT_EQ(g.health, c.touch ? 90 : 100) << c.what;
        EXPECT_EQ(baddies.Count(), c.touch ? 0u : 1u) << c.what;
    }
    // The geometry: an enemy in the cell right of the box is tested 72
    // pixels right of it (48 x 48 against 64 x 64): no touch; one a cell
    // below and to the left is tested 56 pixels left of it: no touch.
    EmptyList(baddies, bad);
    // The box is opaque again, so distance alone can prevent the touch here, not transparent
    // pixels.
    FreeImage(box);
    box = MidImage(64, 64, Opaque);
    g.health = 100;
    AddEnemy(g.px + 1, g.py, 1, 10);
    AddEnemy(g.px - 1, g.py + 1, 1, 10);
    EnemyStep(g);
    EXPECT_EQ(g.health, 100);
    EXPECT_EQ(baddies.Count(), 2u);
}

// A hit needs both distances from the enemy's centre under 32, so the corner (31, 31) counts while
// (32, 0) fails on one axis alone.
TEST_F(EnemyPass, ShotHitSquareIs31PixelsEachWay) {
    struct Case {
        int dx, dy;
        bool hit;
    } cases[] = {{31, 31, true}, {-31, -31, true}, {31, -31, true}, {0, 0, true},
                 {32, 0, false}, {-32, 0, false}, {0, 32, false}, {0, -32, false}};
    for (const auto& c : cases) {
        EmptyList(baddies, bad);
        EmptyList(bullets, bul);
        score = 0;
        const auto e = AddEnemy(10, 10, 2, 50);  // centre (672, 672)
        AddShot(672 + c.dx, 672 + c.dy);
        EnemyStep(g);
        EXPECT_EQ(e->hp, c.hit ? 47 : 50) << c.dx << "," << c.dy;
        EXPECT_EQ(bullets.Count(), c.hit ? 0u : 1u) << c.dx << "," << c.dy;
        // The scores expected in these tests fit 5 * kind * shot damage: kind 2 at damage 3 gives
        // 30, kind 1 at damage 9 gives 45.
        EXPECT_EQ(score, c.hit ? 30 : 0) << c.dx << "," << c.dy;
    }
}

TEST_F(EnemyPass, SeveralShotsOnOneEnemyEachHitWithFlame) {
    GotBadge[3] = 1;  // shot damage 9
    scrx = 100.5f;
    scry = 200.25f;
    const auto e = AddEnemy(10, 10, 1, 2);
    AddEnemy(10, 12, 1, 2);  // another enemy, out of reach of the shots
    AddShot(672, 672);
    AddShot(660, 690);
    AddShot(900, 900);  // in reach of no enemy
    EnemyStep(g);
    // The first shot already takes the enemy to -7, yet the second still hits and brings it to
    // -16. Removal therefore has to wait until the shots have been tested against this enemy.
    EXPECT_EQ(e->hp, 2 - 9 - 9);
    EXPECT_EQ(baddies.Count(), 1u);
    EXPECT_EQ(bullets.Count(), 1u);
    EXPECT_EQ(bullets.First()->x, 900);
    EXPECT_EQ(score, 2 * 45);
    EXPECT_EQ(Cues(hitSound), 2);
    // Two hits at 24 particles each: going for lack of hit points adds no burst of its own.
    EXPECT_EQ(particles.Count(), 48u);
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].n, 45);
    // Shots and enemies are kept in cave pixels, but a popup is placed in screen pixels, so the
    // camera is subtracted when it is made.
    EXPECT_FLOAT_EQ(popups[0].x, 571);  // 672 - 100.5, truncated
    EXPECT_FLOAT_EQ(popups[0].y, 471);  // 672 - 200.25, truncated
    EXPECT_EQ(popups[0].r, 255);
    EXPECT_EQ(popups[0].g, 255);
    EXPECT_EQ(popups[0].b, 0);
    EXPECT_EQ(combo, 0);  // no Combo badge
}

// The shot is used up by the enemy that comes first in the list, so the second, on the same cell,
// is never tested against it.
TEST_F(EnemyPass, OneShotHitsTheFirstEnemyOnItsSpot) {
    const auto first = AddEnemy(10, 10, 2, 50);
    const auto second = AddEnemy(10, 10, 2, 50);
    AddShot(672, 672);
    EnemyStep(g);
    EXPECT_EQ(first->hp, 47);
    EXPECT_EQ(second->hp, 50);
}

TEST_F(EnemyPass, ComboChainsHitsOnOneKindAndRestartsOnAnother) {
    GotBadge[9] = 1;  // Combo
    scry = 10;
    const int kinds[] = {2, 2, 3, 2, 2};
    // The enemies stand two cells, or 128 pixels, apart, so each shot reaches just its own enemy.
    // The order of adding then decides the order of the hits.
    for (int i = 0; i < 5; ++i) {
        AddEnemy(10 + 2 * i, 10, kinds[i], 100);
        AddShot((10 + 2 * i) * 64 + 32, 672);
    }
    EnemyStep(g);
    std::vector<int> chain;
    // Chain popups are told from the yellow score popups by their colour, and sit 30 pixels above
    // the enemy's centre.
    for (const auto& p : Popups())
        if (p.r == 80 && p.g == 255 && p.b == 255) {
            chain.push_back(p.n);
            EXPECT_FLOAT_EQ(p.y, 672 - 10 - 30);
        }
    // Each further hit on the same kind adds 5, and a change of kind starts again at 5. The kind 3
    // in the middle breaks the run, so the last two give 5 and 10 instead of 15 and 20.
    EXPECT_EQ(chain, (std::vector<int>{5, 10, 5, 5, 10}));
    // combo holds the kind hit last and combocount the length of its run; both happen to be 2
    // here.
    EXPECT_EQ(combo, 2);
    EXPECT_EQ(combocount, 2);
    // The chain bonuses come on top of the normal hit scores: 35 + 4 * 30 + 45 = 200.
    EXPECT_EQ(score, 5 + 10 + 5 + 5 + 10 + 4 * 30 + 45);

    // With Destruction in slot 9 no hit chains.
    EmptyList(bullets, bul);
    ClearList(scoreget);
    combo = combocount = 0;
    FlipBadge[9] = 1;
    // The enemy at (10, 10) survived the first pass with 97 hit points, so this shot has a target
    // and leaves the score popup alone.
    AddShot(672, 672);
    EnemyStep(g);
    EXPECT_EQ(Popups().size(), 1u);
    EXPECT_EQ(combo, 0);
    EXPECT_EQ(combocount, 0);
}

TEST_F(EnemyPass, ATouchingEnemyIsStillHitBeforeItGoes) {
    AddEnemy(g.px, g.py, 5, 25);
    AddShot(g.px * 64 + 32, g.py * 64 + 32);
    EnemyStep(g);
    // The touch costs the full 25, not 22, so the damage is taken from the hit points as they were
    // before the shot removed 3.
    EXPECT_EQ(g.health, 75);
    EXPECT_EQ(score, 75);
    EXPECT_EQ(bullets.Count(), 0u);
    EXPECT_EQ(baddies.Count(), 0u);
    // One burst for the touch and one for the hit.
    EXPECT_EQ(particles.Count(), 48u);
}

// Cell 200 begins at pixel 12800, far beyond the 1600 wide screen. The check for spent hit points
// has to run for enemies off screen too, or they would stay in the list.
TEST_F(EnemyPass, OffScreenEnemyWithoutHitPointsIsRemovedUndrawn) {
    AddEnemy(200, 200, 1, 0);
    AddEnemy(201, 200, 1, 1);
    EnemyStep(g);
    EXPECT_EQ(baddies.Count(), 1u);
    EXPECT_EQ(baddies.First()->hp, 1);
    EXPECT_EQ(SpriteDraws(badi[1]), 0);
}

}  // namespace
