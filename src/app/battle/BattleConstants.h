#pragma once
// The battle-wide constants every battle reader finds in one place: which battle types are
// fought against players, which give no level-up, the result codes, the grid of battle
// positions with its screen points, the battle-pet positions and formation zones, and the
// limits and scales. The battle type numbers themselves are G_BATTLE_TYPE_TAB of the
// configuration's constants.
//
// The grid: each side has 4 rows of 5 places; position = column + 5 × (row − 1). Row 1
// stands nearest the middle of the field, row 4 at the back; column 1 is the top of the
// screen (farthest in depth), column 5 the bottom. Enemy positions are the same numbers plus
// 100; the battle pets stand at 51 and 151, outside the grid.
#include <array>
#include <optional>
#include <utility>

#include "config/BattleTypeTraits.h"


inline constexpr int G_BATTLE_ROW = 4;
inline constexpr int G_BATTLE_COL = 5;
inline constexpr int G_BATTLE_POS_MAX_COUNT = 20;
inline constexpr int G_BATTLE_PET_MAX_COUNT = 10;
inline constexpr int G_BATTLE_MAX_ROUND_COUNT = 20;

// The card figure's scale by its column 1 to 5: nearer columns stand larger.
inline constexpr std::array<double, 5> G_BATTLE_CARD_SCALE = {0.6, 0.7, 0.75, 0.85, 0.9};

// The battle positions of the own battle pet and of the enemy's.
inline constexpr std::array<int, 2> G_BATTLEPET_POS_TAB = {51, 151};

namespace G_BATTLE_RESULT_TAB {
inline constexpr int Win = 1;
inline constexpr int Failed = 2;
}  // namespace G_BATTLE_RESULT_TAB

// The order in which a pet joining the formation in a new slot is offered a free place.
inline constexpr std::array<int, 10> G_DEFUALT_BATTLE_POS_TAB = {3, 7, 9, 11, 15, 17, 19, 1, 5, 13};

// The formation zone (1 to 6) of each place 1 to 20: rows 1 and 2 give zones 1 (columns 1
// and 2), 2 (column 3) and 3 (columns 4 and 5); rows 3 and 4 give zones 4 to 6 alike.
inline constexpr std::array<int, 20> G_BATTLEPET_ADDATTR_FORMATION_TAB = {
    1, 1, 2, 3, 3, 1, 1, 2, 3, 3, 4, 4, 5, 6, 6, 4, 4, 5, 6, 6};

struct BattlePoint {
    double x;
    double y;
};

// The design-screen point of each place, own side first, then the enemy's; readers add half
// of ADPAT_SUB_HEIGHT to y.
extern const std::array<std::array<BattlePoint, 20>, 2> G_BATTLE_POINT_TAB;
// Where each formation zone's buff lines appear, per side; y as above.
extern const std::array<std::array<BattlePoint, 6>, 2> G_BATTLEPET_ADDATTR_POS_TAB;

// What each battle type does differently in the battle: config/BattleTypeTraits.
// The player-versus-player flag of a battle type: 1, 0, or nothing for a type without one
// (the guild war on a city) or without a row.
std::optional<int> pvpFlagOf(int battleType);
// Fought against the computer exactly when the flag is 0; a type without a flag is not.
bool isPVEBattleType(int battleType);
// The battle types after which the battle flow shows no level-up.
bool isNotLevelUpBattleType(int battleType);

// 1 for the own side, 2 for the enemy: the position divided by 100, rounded up.
int sideOfPos(int battlePos);
// The place 1 to 20 within its side's grid.
int placeOfPos(int battlePos);
// Row 1 to 4 and column 1 to 5 of a grid position of either side.
int rowOfPos(int battlePos);
int colOfPos(int battlePos);
// The grid position of a row and column on a side (1 own, 2 enemy).
int posOf(int side, int row, int col);

