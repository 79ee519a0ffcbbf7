/*
 * Holds the screen tables of the battle grid and the arithmetic that splits a position number into
 * side, place, row and column and joins it again. Positions count from 1 while the tables count
 * from 0, so place 1 of a side is its entry 0.
 */
#include "app/battle/BattleConstants.h"


#include "config/GlobalConstants.h"


const std::array<std::array<BattlePoint, 20>, 2> G_BATTLE_POINT_TAB = {{
    {{{273, 710}, {270, 675}, {267, 636}, {264, 593}, {261, 547},
      {229, 710}, {224, 675}, {218, 636}, {212, 593}, {205, 547},
      {186, 710}, {178, 675}, {169, 636}, {159, 593}, {148, 547},
      {143, 710}, {133, 675}, {121, 636}, {107, 593}, {93, 547}}},
    {{{370, 710}, {374, 675}, {376, 636}, {379, 593}, {383, 547},
      {414, 710}, {419, 675}, {425, 636}, {431, 593}, {438, 547},
      {457, 710}, {465, 675}, {474, 636}, {484, 593}, {495, 547},
      {500, 710}, {511, 675}, {522, 636}, {538, 593}, {551, 547}}},
}};

const std::array<std::array<BattlePoint, 6>, 2> G_BATTLEPET_ADDATTR_POS_TAB = {{
    {{{250, 690}, {244, 636}, {234, 570}, {156, 690}, {142, 636}, {125, 570}}},
    {{{390, 690}, {400, 636}, {406, 570}, {484, 690}, {498, 636}, {516, 570}}},
}};

std::optional<int> pvpFlagOf(int battleType) { return battleTraitsOf(battleType).pvp; }

bool isPVEBattleType(int battleType) {
    const auto flag = pvpFlagOf(battleType);
    // A type without a flag fails the first test, so it is not taken for a 0.
    return flag && *flag == 0;
}

bool isNotLevelUpBattleType(int battleType) { return battleTraitsOf(battleType).noLevelUp; }

// Adding 99 keeps 100 on side 1: 199 / 100 is 1, while 101 gives 2.
int sideOfPos(int battlePos) { return (battlePos + 99) / 100; }

int placeOfPos(int battlePos) { return battlePos % 100; }

int rowOfPos(int battlePos) { return (placeOfPos(battlePos) + G_BATTLE_COL - 1) / G_BATTLE_COL; }

int colOfPos(int battlePos) {
    // The last column leaves remainder 0: position 110 is place 10, hence column 5.
    const int col = placeOfPos(battlePos) % G_BATTLE_COL;
    return col == 0 ? G_BATTLE_COL : col;
}

// Undoes the splitting: side 2, row 2, column 3 gives 100 + 3 + 5 = 108.
int posOf(int side, int row, int col) { return (side - 1) * 100 + col + G_BATTLE_COL * (row - 1); }

