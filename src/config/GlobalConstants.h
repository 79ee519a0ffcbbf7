#pragma once
// The game-wide constants of the data model: the object kinds by which every reward and
// cost is routed, the type ids of the currencies with the text ids of their names, the
// attribute and battle-state numbers, the condition types of tasks and events, and a few
// enumerations and layout values. Nothing changes them at run time. The identifiers are
// the game's vocabulary and stand exactly as written (T_EUIQP_PURIFY_CNT, T_MACHA, ...).
#include <array>
#include <optional>
#include <string_view>
#include <utility>

// ---- Object kinds: the whole part of an object's type id divided by 10000 ---------------
inline constexpr int T_PET = 1;
inline constexpr int T_SPIRITE = 2;          // soul stones (pet id plus 10000)
inline constexpr int T_EQUIP = 3;
inline constexpr int T_ITEM = 4;             // items and currencies
inline constexpr int T_EQUIP_FRAGMENT = 5;   // equipment id plus 20000
inline constexpr int T_HOLY = 6;             // holy relics
inline constexpr int T_HOLY_FRAGMENT = 7;
inline constexpr int T_AWAKE_ITEM = 8;
inline constexpr int T_MACHA = 10;           // outfits
inline constexpr int T_BATTLE_PET = 11;
inline constexpr int T_BATTLE_PET_FRAGMENT = 12;
inline constexpr int T_TITLE_ITEM = 16;

// ---- Currencies and special items (type ids) ---------------------------------------------
inline constexpr int ITEM_GOLD = 43001;
inline constexpr int ITEM_DIAMOND = 43501;
inline constexpr int ITEM_STAR = 44001;
inline constexpr int ITEM_HONOR = 44501;
inline constexpr int ITEM_TITAN = 46001;
inline constexpr int ITEM_WARFEATS = 47001;
inline constexpr int ITEM_SPIRIT = 47501;
inline constexpr int ITEM_ORDER = 46501;        // an item, bought through the quick-buy dialog
inline constexpr int ITEM_ORDER_VALUE = 43551;
inline constexpr int ITEM_EXP = 43552;          // a drop of it changes nothing by itself
inline constexpr int ITEM_HP = 42005;           // held in the role record, not in the bag
inline constexpr int ITEM_MP = 42505;           // held in the role record, not in the bag
inline constexpr int ITEM_DONATE = 43553;       // adds to the guild member's honour
inline constexpr int ITEM_GUILD_EXP = 43554;
inline constexpr int ITEM_AWAKE_PILL = 40551;
inline constexpr int ITEM_MEDAL = 43555;
inline constexpr int ITEM_JINGSHI = 43556;
inline constexpr int ITEM_ESSENCE_EQU = 45061;
inline constexpr int ITEM_ESSENCE_SPR = 45071;
inline constexpr int ITEM_BTTALEPETCOIN = 43557;
inline constexpr int ITEM_STAR_ENERGY = 45120;
inline constexpr int ITEM_VIP_EXP = 43505;      // VIP experience in a drop; it has no name text

inline constexpr int ITEM_PURIFY1 = 45505;      // refining stones
inline constexpr int ITEM_PURIFY2 = 45510;
inline constexpr int ITEM_PURIFY3 = 45515;
inline constexpr int ITEM_PURIFY4 = 45520;
inline constexpr int ITEM_TRAIN = 40531;        // training item
inline constexpr int ITEM_REFRESH = 45021;      // shop refresh item
inline constexpr int ITEM_JUNIOR_CALL = 45001;  // summoning tickets
inline constexpr int ITEM_MEDIUM_CALL = 45002;
inline constexpr int ITEM_CONSTELLATE_STAR = 45051;  // star-chart item

// The text id of the name of each currency and special item, by type id.
class ItemNameTable {
public:
    using Row = std::pair<int, int>;  // type id, name text id
    template <size_t N>
    constexpr explicit ItemNameTable(const std::array<Row, N>& rows) : _count(N) {
        static_assert(N <= kCapacity);
        for (size_t i = 0; i < N; ++i) _rows[i] = rows[i];
    }
    // The name's text id; nothing for a type id without a name.
    constexpr std::optional<int> find(int typeID) const {
        for (size_t i = 0; i < _count; ++i)
            if (_rows[i].first == typeID) return _rows[i].second;
        return std::nullopt;
    }
    constexpr size_t size() const { return _count; }

private:
    static constexpr size_t kCapacity = 32;
    std::array<Row, kCapacity> _rows{};
    size_t _count = 0;
};

inline constexpr ItemNameTable ITEM_NAMES{std::array<ItemNameTable::Row, 21>{{
    {ITEM_GOLD, 200112},        {ITEM_DIAMOND, 200113},    {ITEM_STAR, 200114},
    {ITEM_HONOR, 200115},       {ITEM_TITAN, 200116},      {ITEM_WARFEATS, 200117},
    {ITEM_SPIRIT, 200118},      {ITEM_ORDER, 200119},      {ITEM_ORDER_VALUE, 200120},
    {ITEM_EXP, 200121},         {ITEM_HP, 200122},         {ITEM_MP, 200123},
    {ITEM_DONATE, 200124},      {ITEM_GUILD_EXP, 200125},  {ITEM_AWAKE_PILL, 200126},
    {ITEM_MEDAL, 200127},       {ITEM_JINGSHI, 200128},    {ITEM_ESSENCE_EQU, 200129},
    {ITEM_ESSENCE_SPR, 200130}, {ITEM_BTTALEPETCOIN, 200131}, {ITEM_STAR_ENERGY, 200132},
}}};

// ---- Hit results of the damage calculation ------------------------------------------------
inline constexpr int T_DODGE = 1000;
inline constexpr int T_CRIT = 1001;

// ---- Attribute and battle-state types -----------------------------------------------------
inline constexpr int TYP_ATK = 1;      // attack
inline constexpr int TYP_HP = 2;       // hit points
inline constexpr int TYP_DEF1 = 3;     // the two defences
inline constexpr int TYP_DEF2 = 4;
inline constexpr int TYP_DEF = 5;      // both defences
inline constexpr int TYP_ANG = 6;      // rage
inline constexpr int TYP_ANGADD = 7;   // rage gain
inline constexpr int TYP_ATKPER = 51;  // the percentage forms
inline constexpr int TYP_HPPER = 52;
inline constexpr int TYP_DEF1PER = 53;
inline constexpr int TYP_DEF2PER = 54;
inline constexpr int TYP_DEFPER = 55;
inline constexpr int TYP_SPEED = 56;
inline constexpr int TYP_EXACT = 101;    // hit
inline constexpr int TYP_DODGE = 102;
inline constexpr int TYP_CRIT = 103;
inline constexpr int TYP_UNCRIT = 104;   // critical resistance
inline constexpr int TYP_SUBHURT = 105;  // damage reduction
inline constexpr int TYP_ADDHURT = 106;  // damage increase
inline constexpr int TYP_SUBCURE = 167;  // healing reduction
inline constexpr int TYP_DIZZ = 301;
inline constexpr int TYP_INVIN = 302;
inline constexpr int TYP_POISON = 303;
inline constexpr int TYP_CLEARSUB = 304;  // clear debuffs
inline constexpr int TYP_CLEARADD = 305;  // clear buffs
inline constexpr int TYP_SILENCE = 306;
inline constexpr int TYP_STOPANG = 307;
inline constexpr int TYP_ONEBLOOD = 308;
inline constexpr int TYP_BOUNCE = 309;
inline constexpr int TYP_VAMPIRE = 310;
inline constexpr int TYP_KNOCKBACK = 311;
inline constexpr int TYP_PULL = 312;
inline constexpr int TYP_COLLECT = 313;
inline constexpr int TYP_SHIELDS = 314;
inline constexpr int TYP_ADDFINAL = 315;
inline constexpr int TYP_MINUSFINAL = 316;
inline constexpr int TYP_MAXHP = 317;

// ---- Condition types of tasks, achievements and event goals (hundreds: the feature) -------
// A condition type of 0 counts as T_LOGIN.
inline constexpr int T_DISCOUNT_BUY = 1;
inline constexpr int T_NOR_BARRIRER_CNT = 101;
inline constexpr int T_NOR_BARRIRER_STAR = 102;
inline constexpr int T_NOR_BARRIRER = 103;
inline constexpr int T_DUNGEON_CHALLENGE = 201;
inline constexpr int T_DUNGEON_BARRIER = 202;
inline constexpr int T_EXPEDITION_CNT = 301;
inline constexpr int T_EXPEDITION_RESET = 302;
inline constexpr int T_EXPEDITION_RANK = 303;
inline constexpr int T_EXPEDITION_STAR = 304;
inline constexpr int T_ARENA_CHALLENGE = 401;
inline constexpr int T_ARENA_RANK = 402;
inline constexpr int T_ARENA_WIN_CNT = 403;
inline constexpr int T_HOLY_COMPOSE = 501;
inline constexpr int T_HOLY_STRONG_CNT = 502;
inline constexpr int T_HOLY_QUALITY_COMPOSE = 503;
inline constexpr int T_HOLY_ROB_CNT = 504;
inline constexpr int T_EQUIP_STRONG_CNT = 601;
inline constexpr int T_EUIQP_PURIFY_CNT = 602;
inline constexpr int T_PET_TRAIN_CNT = 701;
inline constexpr int T_PET_CALL_CNT = 702;
inline constexpr int T_5_PET_LEVEL = 703;
inline constexpr int T_5_PET_POTENTIAL = 704;
inline constexpr int T_1_PET_POTENTIAL = 705;
inline constexpr int T_5_PET_FULL_EQUIP = 706;
inline constexpr int T_5_PET_FULL_HOLY = 707;
inline constexpr int T_5_PET_QUALITY_EQUIP = 708;
inline constexpr int T_5_PET_STRONG_EQUIP = 709;
inline constexpr int T_5_PET_PURIFY_EQUIP = 710;
inline constexpr int T_1_PET_PURIFY_EQUIP = 711;
inline constexpr int T_5_PET_PURIFY_HOLY = 712;
inline constexpr int T_1_PET_PURIFY_HOLY = 713;
inline constexpr int T_PET_AWAKE = 715;
inline constexpr int T_FRIEND_MP = 801;
inline constexpr int T_CORSAIR_CHALLENGE = 901;
inline constexpr int T_CORSAIR_SHARE = 902;
inline constexpr int T_CORSAIR_FINAL = 903;
inline constexpr int T_CORSAIR_WARFEATS = 904;
inline constexpr int T_CORSAIR_SUM_HURT = 905;
inline constexpr int T_BUY_ITEM = 1001;
inline constexpr int T_VIP_LEVEL = 1101;
inline constexpr int T_VIP_BUY = 1102;
inline constexpr int T_VIP_ONCE_BUY = 1103;
inline constexpr int T_VIP_FIRST = 1104;
inline constexpr int T_LOGIN = 1201;
inline constexpr int T_TEAM_LEVEL = 1301;
inline constexpr int T_TEAM_FIGHT_VALUE = 1302;
inline constexpr int T_PETSHOP_REFRESH = 1401;
inline constexpr int T_PETSHOP_BUY = 1402;
inline constexpr int T_ELITE_CHALLENGE_CNT = 1501;
inline constexpr int T_ELITE_CHALLENGE = 1503;

// ---- Enumerations -------------------------------------------------------------------------
// The battle types.
namespace G_BATTLE_TYPE_TAB {
inline constexpr int BattleLevel = 1;
inline constexpr int BattleArena = 2;
inline constexpr int BattleRobHoly = 3;
inline constexpr int BattleExpedition = 4;
inline constexpr int BattleCorsair = 5;
inline constexpr int BattlePlayer = 6;
inline constexpr int BattleDungeon = 7;
inline constexpr int BattleEpic = 8;
inline constexpr int BattleGuide = 9;
inline constexpr int BattleDailyCopy = 10;
inline constexpr int BattleGuild = 11;
inline constexpr int BattleElite = 12;
inline constexpr int BattleCorsairBoss = 13;
inline constexpr int BattleEngergy = 14;
inline constexpr int BattleScore = 15;
inline constexpr int BattleMiJing = 16;
inline constexpr int BattleAuto = 17;
inline constexpr int BattleGuildFight = 18;  // the guild war on a city
}  // namespace G_BATTLE_TYPE_TAB

namespace SHOP_TYPE {
inline constexpr int kPetShop = 1;
inline constexpr int kAwakeShop = 2;
inline constexpr int kAllianceShop = 3;
inline constexpr int kLimitTimeDiscount = 4;
inline constexpr int kBattlePetShop = 5;
}  // namespace SHOP_TYPE

// The phase of the guild war.
namespace GUILD_BATTLE_STATUS {
inline constexpr int kOpen = 0;
inline constexpr int kNone = 1;
inline constexpr int kCanSign = 2;
inline constexpr int kSign = 3;
inline constexpr int kWait = 4;
inline constexpr int kBattle = 5;
inline constexpr int kFinish = 6;
}  // namespace GUILD_BATTLE_STATUS

// The tabs of the level map.
namespace LevelMainMapName {
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view Elite = "elite";
inline constexpr std::string_view Daily = "daily";
inline constexpr std::string_view Dungeon = "dungeon";
}  // namespace LevelMainMapName

// The tab names in tab order: tab n (1 to 4) is entry n - 1.
inline constexpr std::array<std::string_view, 4> LevelMainMapTag = {
    LevelMainMapName::Level, LevelMainMapName::Elite, LevelMainMapName::Daily, LevelMainMapName::Dungeon};

// The fields of active-skill configuration rows whose first value the configuration
// loader holds in the protected number form.
inline constexpr std::array<std::string_view, 4> ACTIVESKILL_FORCE = {"enemy1Force", "enemy2Force", "ally1Force",
                                                                      "ally2Force"};

// The words for the numbers 1 to 10, looked up by the number; in this build the digits.
class NumberWords {
public:
    // The word for n (1 to 10); the empty text for any other number.
    constexpr std::string_view operator[](int n) const { return n >= 1 && n <= 10 ? kWords[n - 1] : ""; }

private:
    static constexpr std::array<std::string_view, 10> kWords = {"1", "2", "3", "4", "5",
                                                                "6", "7", "8", "9", "10"};
};
inline constexpr NumberWords NUM_CHINESE{};

// ---- Single values ------------------------------------------------------------------------
// 1 switches top-up off: its buttons show the floating text 190005 instead. A value, not a
// constant, so that a build or a test can switch it; 0 unless set.
inline int CHARGE_NOT_AVALIABLE = 0;
// Opacity (of 255) of the dark backdrop behind dialogs and layout-bound panels.
inline constexpr int GLOBAL_MASK_OPACITY = 200;
// Height of the bottom menu in design pixels.
inline constexpr int T_BOTTOM_MENU_HEIGHT = 100;
