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

namespace T = G_BATTLE_TYPE_TAB;

namespace {

constexpr int kPvp = 1;
constexpr int kPve = 0;
constexpr int kNoFlag = -1;

// What the battle layer knows of each battle type: its player-versus-player flag (kNoFlag:
// none) and whether the battle flow shows no level-up after it. The rest of each type's
// row is the battle flow's (BattleTypes), one layer up.
struct TypeFlags {
    int type;
    int pvp;
    bool noLevelUp;
};
constexpr TypeFlags kTypeFlags[] = {
    {T::BattleLevel, kPve, false},      {T::BattleArena, kPvp, false},       {T::BattleRobHoly, kPvp, false},
    {T::BattleExpedition, kPve, true},  {T::BattleCorsair, kPve, true},      {T::BattlePlayer, kPvp, false},
    {T::BattleDungeon, kPve, false},    {T::BattleEpic, kPve, true},         {T::BattleGuide, kPve, true},
    {T::BattleDailyCopy, kPve, false},  {T::BattleGuild, kPve, true},        {T::BattleElite, kPve, false},
    {T::BattleCorsairBoss, kPve, true}, {T::BattleEngergy, kPve, true},      {T::BattleScore, kPvp, true},
    {T::BattleMiJing, kPvp, true},      {T::BattleAuto, kPve, true},         {T::BattleGuildFight, kNoFlag, false},
};

const TypeFlags* flagsOf(int battleType) {
    for (const TypeFlags& flags : kTypeFlags)
        if (flags.type == battleType) return &flags;
    return nullptr;
}

}  // namespace

std::optional<int> pvpFlagOf(int battleType) {
    const TypeFlags* flags = flagsOf(battleType);
    if (!flags || flags->pvp == kNoFlag) return std::nullopt;
    return flags->pvp;
}

bool isPVEBattleType(int battleType) {
    const auto flag = pvpFlagOf(battleType);
    return flag && *flag == 0;
}

bool isNotLevelUpBattleType(int battleType) {
    const TypeFlags* flags = flagsOf(battleType);
    return flags && flags->noLevelUp;
}

int sideOfPos(int battlePos) { return (battlePos + 99) / 100; }

int placeOfPos(int battlePos) { return battlePos % 100; }

int rowOfPos(int battlePos) { return (placeOfPos(battlePos) + G_BATTLE_COL - 1) / G_BATTLE_COL; }

int colOfPos(int battlePos) {
    const int col = placeOfPos(battlePos) % G_BATTLE_COL;
    return col == 0 ? G_BATTLE_COL : col;
}

int posOf(int side, int row, int col) { return (side - 1) * 100 + col + G_BATTLE_COL * (row - 1); }

