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

    // `side` is 1 or -1; `count` is read by orders 4 to 8 only.
    static Targets find(const BattleContext& battle, int order, int count, const BattleUnit& attacker,
                        const std::vector<const BattleUnit*>& units, int side);
    // The default target's cell: nearest row first (or back first), then the column nearest
    // the attacker's, the lower of two at the same distance; or one unit drawn at random.
    static std::optional<int> findDefault(const BattleUnit& attacker, const SearchMap& map, int side,
                                          bool frontFirst = true, bool random = false);

    static int rowOf(int cell);
    static int colOf(int cell);
};
