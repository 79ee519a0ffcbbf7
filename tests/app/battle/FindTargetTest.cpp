// Target selection on small grids: every order's victims and main target, with the random
// orders' draws scripted. Grids are written as enemy places 1 to 20 (cells 101 to 120).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battle/BattleFixture.h"
#include "app/battle/FindTarget.h"
#include "config/GlobalConstants.h"

namespace {

using platform::Json;

// Runs the target search over hand-placed units and compares the ordered victims and the main
// target with expected battle positions. A test fills `_units`, builds an attacker, scripts the
// draws where an order is random, and calls `find`, which passes units and attacker on together.
// Places run in rows of five from the front, so place 8 is row 2, column 3, and an enemy there has
// position 108. Victims are compared in sequence, so their order matters as much as their choice.
std::optional<std::vector<int>> positions(std::vector<int> list) { return list; }

// Owns the units on the field; the search gets raw pointers to them, so they must stay in `_units`
// while it runs.
class FindTargetTest : public BattleFixture {
protected:
    // Enemies on the given places, each with its own attack, defences and life.
    void enemies(const std::vector<int>& places) {
        for (int place : places) {
            // The attributes follow from the place so that each order has a predictable winner:
            // attack rises with it, normal defence falls, and special defence repeats every seven
            // places. Places 6 and 13 both get 6, which gives order 19 its tie.
            auto u = unit(10026, -1, place,
                          {{"_atk", 100 + place}, {"_def1", 200 - place}, {"_def2", place % 7}, {"_hp", 1000}});
            _units.push_back(std::move(u));
        }
    }
    TestUnit& at(int pos) {
        for (auto& u : _units) {
            if (u->getBattlePos() == pos) return *u;
        }
        // Throwing makes a wrong place in a test fail at once instead of changing some other unit.
        throw std::out_of_range("no unit");
    }
    FindTarget::Targets find(int order, int count, const TestUnit& attacker, int side = -1) {
        std::vector<const BattleUnit*> all;
        for (auto& u : _units) all.push_back(u.get());
        // The attacker is on the field too, which lets order 1 and searches of its own side find
        // it.
        all.push_back(&attacker);
        return FindTarget::find(battle, order, count, attacker, all, side);
    }
    std::vector<std::unique_ptr<TestUnit>> _units;
};

struct Case {
    const char* name;
    int order, count;
    int attackerPos;             // own place of the attacker
    std::vector<int> places;     // enemy places 1 to 20
    // Each draw is the scripted result followed by the range it is drawn from: {3, 1, 3} answers 3
    // to a draw from 1 to 3.
    std::vector<Draw> draws;
    std::vector<int> victims;    // battle positions
    int main;
};

TEST_F(FindTargetTest, EveryOrderOnGrids) {
    // In order 12 the enemies fill columns 1, 2 and 3. Drawing 3 takes column 3, back to front as
    // 108 and 103; the next draw runs from 1 to 2 because one column is gone, and its 1 takes
    // column 1 with 101. In order 17 the third of six units is 106, and 105 is left out because it
    // ends the row in front.
    const std::vector<Case> cases = {
        {"default: column 2 beats 4 at the same distance", 2, 0, 3, {2, 4, 8}, {}, {102}, 102},
        {"default: front row empty, row 2 from column 3 out", 99, 0, 3, {9, 11, 7}, {}, {107}, 107},
        {"default: the attacker's own column first", 0, 0, 4, {6, 9}, {}, {109}, 109},
        {"3: all, map order, main the default", 3, 0, 1, {12, 3, 20}, {}, {103, 112, 120}, 103},
        {"4: distinct draws, repeats drawn again", 4, 2, 1, {1, 2, 3},
         {{3, 1, 3}, {3, 1, 3}, {1, 1, 3}}, {103, 101}, 103},
        {"4: count at least the units gives all", 4, 5, 1, {7, 2}, {}, {102, 107}, 102},
        {"5: lowest life ratio first", 5, 2, 1, {1, 2, 3}, {}, {103, 101}, 103},
        {"6: highest ratio first, ties to the lower cell", 6, 2, 1, {1, 2, 3}, {}, {101, 102}, 101},
        {"7: count 1 still adds one of the row", 7, 1, 3, {1, 3, 5, 8}, {}, {103, 101}, 103},
        {"7: count 3 stops at three", 7, 3, 3, {1, 2, 3, 4, 5}, {}, {103, 101, 102}, 103},
        {"8: back row first", 8, 2, 3, {3, 18, 19}, {}, {118, 19 + 100}, 118},
        {"9: its column", 9, 0, 3, {3, 8, 9, 13}, {}, {103, 108, 113}, 103},
        {"10: its row and column", 10, 0, 3, {3, 5, 8, 9}, {}, {103, 105, 108}, 103},
        {"11: at the edge no neighbour across rows", 11, 0, 1, {6, 5, 1, 7, 11}, {}, {101, 106}, 101},
        {"11: around the default", 11, 0, 2, {7, 2, 6, 8, 12, 3}, {}, {102, 103, 107}, 102},
        {"11: row 2 target", 11, 0, 2, {7, 6, 8, 12}, {}, {107, 106, 108, 112}, 107},
        {"12: two drawn columns, each back to front", 12, 0, 1, {1, 2, 3, 8},
         {{3, 1, 3}, {1, 1, 2}}, {108, 103, 101}, 108},
        {"12: no more than two columns gives all", 12, 0, 1, {1, 6, 2}, {}, {101, 102, 106}, 101},
        {"13: two drawn rows", 13, 0, 1, {1, 6, 12, 13}, {{2, 1, 3}, {1, 1, 2}}, {106, 101}, 106},
        {"14: front of each column, 5 first", 14, 0, 1, {11, 1, 5, 20}, {}, {105, 101}, 105},
        {"15: front and back rows", 15, 0, 1, {1, 2, 7, 16}, {}, {102, 101, 116}, 102},
        {"16: lowest and highest columns", 16, 0, 1, {1, 3, 5, 10}, {}, {101, 110, 105}, 101},
        {"17: random target and its neighbours", 17, 0, 1, {6, 5, 7, 1, 11, 12}, {{3, 1, 6}},
         {106, 101, 107, 111}, 106},
        {"18: highest attack", 18, 0, 1, {1, 9, 4}, {}, {109}, 109},
        {"19: highest special defence, first of equals", 19, 0, 1, {1, 8, 6, 13}, {}, {106}, 106},
        {"20: highest normal defence", 20, 0, 1, {4, 1, 9}, {}, {101}, 101},
        {"21: random target, its row and column", 21, 0, 1, {1, 2, 6, 7, 12}, {{4, 1, 5}},
         {107, 102, 106, 112}, 107},
        {"22: back of each column, 5 first", 22, 0, 1, {1, 11, 5, 20, 3}, {}, {120, 111, 103}, 120},
        {"23: default on the enemy side", 23, 0, 1, {4}, {}, {104}, 104},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same places, so units left from the last case would join this grid.
        _units.clear();
        enemies(c.places);
        // Only the life orders set lives, as other grids may lack these places and `at` would
        // throw. Order 5 sees ratios of 0.5, 0.9 and 0.1 and takes 103, then 101; order 6 lifts
        // 101 to 0.9 to tie with 102.
        if (c.order == 5 || c.order == 6) {
            at(101).record->setCurHp(500);
            at(102).record->setCurHp(900);
            at(103).record->setCurHp(100);
            if (c.order == 6) at(101).record->setCurHp(900);
        }
        auto attacker = unit(10025, 1, c.attackerPos, {});
        // Scripted after the units are built, so that the draws are left for the search.
        script(c.draws);
        const auto t = find(c.order, c.count, *attacker);
        // Stops the test before an empty result is dereferenced.
        ASSERT_TRUE(t.victims.has_value());
        EXPECT_EQ(*t.victims, c.victims);
        EXPECT_EQ(t.main, std::optional<int>(c.main));
        expectAllDrawn();
    }
}

TEST_F(FindTargetTest, OrderOneAndTheOwnSide) {
    enemies({3});
    auto attacker = unit(10025, 1, 7, {});
    auto ally = unit(10025, 1, 12, {});
    _units.push_back(std::move(ally));
    const auto self = find(1, 0, *attacker, 1);
    EXPECT_EQ(self.victims, positions({7}));
    // A heal-all on the own side; order 2 aims at the enemy whatever side is asked.
    EXPECT_EQ(find(3, 0, *attacker, 1).victims, positions({7, 12}));
    // The side passed is 1, yet the result is the enemy at 103.
    EXPECT_EQ(find(2, 0, *attacker, 1).victims, positions({103}));
}

TEST_F(FindTargetTest, AnEnemyAttackerSearchesTheOwnCells) {
    auto own = unit(10025, 1, 4, {});
    auto other = unit(10025, 1, 2, {});
    _units.push_back(std::move(own));
    _units.push_back(std::move(other));
    auto attacker = unit(10026, -1, 5, {});  // column 5 of the enemy grid
    // The column is compared as it stands, without mirroring: from column 5, place 4 is nearer
    // than 2. Mirrored to column 1 the attacker would pick 2.
    EXPECT_EQ(find(0, 0, *attacker, 1).main, std::optional<int>(4));
}

TEST_F(FindTargetTest, AMovedUnitIsFoundByItsCellAndReportedByItsPosition) {
    enemies({2, 8});
    // `at` looks up the battle position, which stays 102 when the current cell changes.
    at(102).curPos = 117;  // knocked to the back
    at(108).dead = true;
    auto attacker = unit(10025, 1, 2, {});
    const auto t = find(0, 0, *attacker);
    EXPECT_EQ(t.victims, positions({102}));
    EXPECT_EQ(t.main, std::optional<int>(102));
}

TEST_F(FindTargetTest, NoLivingUnitGivesNothingForEveryOrder) {
    enemies({4});
    at(104).dead = true;
    auto attacker = unit(10025, 1, 2, {});
    // Order 1 is left out because the living attacker is its own target. The others must return no
    // value at all, not an empty list.
    for (int order = 2; order <= 23; ++order) {
        const auto t = find(order, 3, *attacker);
        EXPECT_FALSE(t.victims.has_value()) << order;
        EXPECT_FALSE(t.main.has_value()) << order;
    }
}

TEST_F(FindTargetTest, TheTutorialDrawsNoTargets) {
    battle.battleType = G_BATTLE_TYPE_TAB::BattleGuide;
    enemies({1, 2, 3});
    // With 101 at a tenth of its life, 102 and 103 tie at full life and come in cell order.
    at(101).record->setCurHp(100);
    auto attacker = unit(10025, 1, 1, {});
    script({});
    // The count must stay below the three enemies: order 4 takes everyone without drawing once the
    // count reaches them, and the empty script would prove nothing.
    const auto t = find(4, 2, *attacker);  // read as order 6: highest life ratio
    EXPECT_EQ(t.victims, positions({102, 103}));
    expectAllDrawn();
}

}  // namespace
