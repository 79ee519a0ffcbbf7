#pragma once
// Turns a skill group's target order into its victims: a list of battle positions and the
// main target the attacker runs to. It keeps no state. Units are found by the cell they
// stand on now and reported by their battle positions. The map of living units is walked
// in ascending cells, and every tie goes to the lower cell, so a battle plays the same way
// on every run with the same draws.
#include <map>
#include <optional>
#include <vector>

class BattleContext;
class BattleUnit;

class FindTarget {
public:
    struct Targets {
        std::optional<std::vector<int>> victims;  // nothing when no unit was found
        std::optional<int> main;
    };
    using SearchMap = std::map<int, const BattleUnit*>;  // cell → living unit

    // The target orders of the skill tables.
    enum Order : int {
        kDefault = 0,             // the default target of the side asked
        kSelf = 1,                // the attacker itself
        kEnemyDefault = 2,        // the default target on the enemy side, whatever side was asked
        kWholeSide = 3,           // every unit of the side, run at the default target
        kRandom = 4,              // `count` units drawn at random
        kLowestLife = 5,          // the `count` units with the lowest share of their life
        kHighestLife = 6,         // the `count` units with the highest share of their life
        kRowFrontFirst = 7,       // up to `count` of the default target's row (front row first)
        kRowBackFirst = 8,        // up to `count` of the default target's row (back row first)
        kColumn = 9,              // the default target's column
        kColumnAndRow = 10,       // the default target's column and row
        kNeighbours = 11,         // the default target and the four cells beside it
        kTwoColumns = 12,         // two columns drawn at random
        kTwoRows = 13,            // two rows drawn at random
        kColumnFronts = 14,       // the front unit of each column
        kOuterRows = 15,          // the first and last occupied rows
        kOuterColumns = 16,       // the first and last occupied columns
        kRandomAndAdjacent = 17,  // a unit drawn at random and the units next to it
        kHighestAttack = 18,      // the unit with the highest attack
        kHighestSpecialDefence = 19,
        kHighestNormalDefence = 20,
        kRandomRowAndColumn = 21,  // a unit drawn at random, its row and its column
        kColumnBacks = 22,         // the back unit of each column
        kLastOrder = kColumnBacks  // an order above it plays as kEnemyDefault
    };

    // `side` is 1 or -1; `count` is read by orders kRandom to kRowBackFirst only.
    static Targets find(const BattleContext& battle, int order, int count, const BattleUnit& attacker,
                        const std::vector<const BattleUnit*>& units, int side);
    // The default target's cell: nearest row first (or back first), then the column nearest
    // the attacker's, the lower of two at the same distance; or one unit drawn at random.
    static std::optional<int> findDefault(const BattleUnit& attacker, const SearchMap& map, int side,
                                          bool frontFirst = true, bool random = false);

    static int rowOf(int cell);
    static int colOf(int cell);
};
