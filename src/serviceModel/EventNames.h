#pragma once
// The event names of the event bus, one table per family, and two small enumerations.
// A table maps a constant to the name that travels on the bus (compared without regard
// to letter case); code refers to an event by its constant, as BATTLE_MSG::CHANGEHP.
// Some names are irregular ("topup_gift_updata", "user_title") and stay exactly so.
//
// A few more events are plain texts agreed between a sender and its listeners (for
// example "l_TeamLayer_update"); they are in no table.

// Battle scene messages.
namespace BATTLE_MSG {
inline constexpr const char* ADDBOX_COUNT = "addboxcount";
inline constexpr const char* ATTACKER_BUFF_EVT = "attackerbuffevt";
inline constexpr const char* BT_TYPE_BREAK = "bttypebreak";
inline constexpr const char* CHANGEEN = "changeen";
inline constexpr const char* CHANGEHP = "changehp";
inline constexpr const char* CHANGEPET = "changepet";
inline constexpr const char* CHANGE_AUTO_BARRIER = "change_auto_barrier";
inline constexpr const char* CHANGE_ENEMYHP_EVT = "change_enemy_hp_evt";
inline constexpr const char* CHANGE_MAP_TEST = "change_map_test";
inline constexpr const char* CHANGE_ROUND_EVT = "change_round_evt";
inline constexpr const char* DEFENDER_BUFF_EVT = "defenderbuffevt";
inline constexpr const char* ENEMY_ENTRANCE_EVT = "enemy_entrance";
inline constexpr const char* INSERT_REPORT_EVT = "insert_report_evt";
inline constexpr const char* SHAKESCENE = "shakescene";
inline constexpr const char* SOLDIERCHANGE_EVT = "soldierchangeevt";
inline constexpr const char* SOLDIERDEAD_EVT = "soldierdeadevt";
inline constexpr const char* UPDATE_AUTO_NEXT_ROUND_EVT = "update_auto_next_round";
inline constexpr const char* UPDATE_RED_POINT = "update_red_point";
}  // namespace BATTLE_MSG

// City frame and navigation.
namespace CITY_MSG {
inline constexpr const char* NEW_CHANGE_VIEW = "newChangeView";
inline constexpr const char* RED_POINT = "redPoint";  // sysID: the system whose red point is refreshed
inline constexpr const char* SETHFCMD = "setheadfoot";
inline constexpr const char* UPDATE_MAIN_ICON = "updateMainIcon";
inline constexpr const char* UPDATE_UI = "updateUI";
}  // namespace CITY_MSG

namespace LOGIN_MSG {
inline constexpr const char* CHANGETOCHAR = "changetochar";
}  // namespace LOGIN_MSG

// Campaign map.
namespace LEVEL_MSG {
inline constexpr const char* GETSTARBOX = "getstarBox";
inline constexpr const char* SHOWATTACKINFO = "showAttackInfo";
inline constexpr const char* UPDATESTARBOX = "updatestarbox";
}  // namespace LEVEL_MSG

// Team screen.
namespace TEAM_MSG {
inline constexpr const char* EQUIPCHANGEFROMEQUIPINFO = "equipChangeFromEquipInfo";
inline constexpr const char* EQUIPEQUIP = "equipequip";
inline constexpr const char* EQUIPHOLY = "equipHoly";
inline constexpr const char* HOLYCHANGEFROMHOLYINFO = "holyChangeFromHolyInfo";
inline constexpr const char* PETADDTOTEAM = "teamPetAdd";
inline constexpr const char* PETCHANGE = "teamPetChange";
inline constexpr const char* PETCHANGEFROMPETINFO = "teamPetChangeFromPetInfo";
}  // namespace TEAM_MSG

namespace GROUP_MSG {
inline constexpr const char* LEVEL_FIGHT = "levelFight";
inline constexpr const char* PK_LINEUP = "pklineup";
inline constexpr const char* PK_START = "pkstart";
}  // namespace GROUP_MSG

// Changes of the player's values. MODIFY_MSG_ is the general one: the player model sends
// it on every change of a currency, energy, level or VIP value (isAnim false: no rolling
// animation; param: the battle's attribute changes after a battle).
namespace MODIFY_MSG {
inline constexpr const char* BATTLENUM = "modify_BATTLENUM";
inline constexpr const char* DIAMOND = "modify_diamond";
inline constexpr const char* ENERGY = "modify_energy";
inline constexpr const char* FACE = "modify_face";
inline constexpr const char* FIGHTVALUE = "modify_fightvar";
inline constexpr const char* FRAGMENT = "modify_fragment";
inline constexpr const char* GOLD = "modify_gold";
inline constexpr const char* MAGIC = "modify_magic";
inline constexpr const char* MODIFY_MSG_ = "modify_msg_";
inline constexpr const char* NAME = "modify_name";
inline constexpr const char* PALYERLV = "modify_playerlv";
inline constexpr const char* STAR = "modify_STAR";
inline constexpr const char* STONE = "modify_stone";
inline constexpr const char* VIPLV = "modify_viplv";
}  // namespace MODIFY_MSG

namespace CLOCK_MSG {
inline constexpr const char* CLOCK_MALL = "clock_mall_msg_";
}  // namespace CLOCK_MSG

namespace FRIEND_MSG {
inline constexpr const char* ADD_BLACKLIST = "add_blacklist";
inline constexpr const char* ADD_FRIEND = "add_friend";
inline constexpr const char* DEL_FRIEND = "del_friend";
}  // namespace FRIEND_MSG

namespace ACTIVITY_MSG {
inline constexpr const char* TAKE_CHARGE_SPRITE = "take_charge_sprite";
inline constexpr const char* TAKE_FUND_AWARD = "takeFundAward";
inline constexpr const char* TAKE_FUND_REBATE = "takeFundRebate";
}  // namespace ACTIVITY_MSG

namespace DUNGEON_MSG {
inline constexpr const char* DUNGEONATTACKINFO = "dungeon_attack_info";
inline constexpr const char* DUNGEONEPIC = "dungeon_epic";
}  // namespace DUNGEON_MSG

namespace ELITE_MSG {
inline constexpr const char* ELITE_FIGHT = "elite_fight";
inline constexpr const char* UPDATE_ELITE_STAR_BOX = "update_elite_star_box";
}  // namespace ELITE_MSG

namespace TOPUP_MSG {
inline constexpr const char* LIMITTIMESHOPTOPUP = "limitTimeShopTopup";
inline constexpr const char* TOPUP = "topup";
inline constexpr const char* TOPUP_GIFT_UPDATE = "topup_gift_updata";
}  // namespace TOPUP_MSG

// Not a bus event: it goes through the engine's custom-event dispatcher, with errorType
// 1 just before a notice sends the player back to the login scene; text input boxes
// disable themselves on errorType 1 and enable themselves on any other value.
namespace NETWORK_MSG {
inline constexpr const char* ERRORTIP = "netmsg_errortip";
}  // namespace NETWORK_MSG

namespace AWARD_CENTER {
inline constexpr const char* GET_DATA = "AwardCenterGetData";  // data: the award-centre reply of the heartbeat
}  // namespace AWARD_CENTER

namespace FIGHT_INFO {
inline constexpr const char* UPDATEFIGHTPOINT = "fightRedPoint";
}  // namespace FIGHT_INFO

// Chat; the IM_ events carry the voice-chat SDK's answers that the native side passes on.
namespace CHAT_MSG {
inline constexpr const char* FRIEND_ICON_SEL = "friend_icon_select";
inline constexpr const char* IM_GET_THIRDBINDINFO_RESP = "im_get_thirdbindinfo_resp";
inline constexpr const char* IM_NET_STATE_NOTIFY = "im_net_state_notify";
inline constexpr const char* IM_RECORD_FINISHPLAY_RESP = "im_record_finishplay_resp";
inline constexpr const char* IM_RECORD_PLAY_PERCENT_NOTIFY = "im_record_play_percent_notify";
inline constexpr const char* IM_RECORD_STOP_RESP = "im_record_stop_resp";
inline constexpr const char* IM_RECORD_VOLUME_NOTIFY = "im_record_volume_notify";
inline constexpr const char* IM_THIRD_LOGIN_RESP = "im_third_login_resp";
inline constexpr const char* MESSAGE = "chat_message";
inline constexpr const char* READ_STATUS = "read_status";
inline constexpr const char* SHOW_CHAT_BUTTON = "show_chat_button";
inline constexpr const char* WHISPER = "chat_whisper";
}  // namespace CHAT_MSG

namespace GUILD_MSG {
inline constexpr const char* ALLIANCEDB_CHANGED = "alliancedb_changed";
inline constexpr const char* ALLIANCEDB_GETBAOZANG = "alliancedb_getbaozang";
inline constexpr const char* ALLIANCEDB_LEFTNUM = "alliancedb_leftnum";
inline constexpr const char* PET_DEFEND_EVT = "pet_defend_evt";
inline constexpr const char* UPDATE_GUILD_DEFEND_FLAG = "update_guild_defend_flag";
inline constexpr const char* UPDATE_GUILD_HONOR = "update_guild_honor";
inline constexpr const char* UPDATE_GUILD_ITEM_COUNT = "updata_guild_item_count";
}  // namespace GUILD_MSG

namespace HOLY_MSG {
inline constexpr const char* GET_HOLY_DB = "GetHolyDB";
inline constexpr const char* ROB_HOLY_ONE_KEY = "RobHolyOneKey";
}  // namespace HOLY_MSG

namespace AWAKE_ITEM {
inline constexpr const char* COMPOSE = "awake_item_compose";
inline constexpr const char* MARK = "awake_item_mark";
}  // namespace AWAKE_ITEM

namespace GENIUS {
inline constexpr const char* ADVANCED_UP = "genius_advanced_up";
inline constexpr const char* AWAKE_UP = "genius_awake_up";
inline constexpr const char* LEVEL_UP = "genius_level_up";
inline constexpr const char* TRAIN_UP = "genius_train_up";
}  // namespace GENIUS

// The energy plunder event.
namespace ENERGY {
inline constexpr const char* CHALLENGE_NUM = "energy_challenge_num";
inline constexpr const char* END_TIME = "energy_end_time";
inline constexpr const char* REVENGE_NUM = "energy_revenge_num";
inline constexpr const char* TAKE_AWARD = "energy_take_award";
inline constexpr const char* TOTAL_NUM = "energy_total_num";
}  // namespace ENERGY

namespace TITLE_MSG {
inline constexpr const char* USE_TITLE = "user_title";
}  // namespace TITLE_MSG

namespace SELETE_PET {
inline constexpr const char* SET_IDEX = "set_pet_idex";
}  // namespace SELETE_PET

namespace SELETE_EQUIP {
inline constexpr const char* SET_EQUIP_IDEX = "set_equip_idex";
}  // namespace SELETE_EQUIP


// Where a pet is placed.
namespace Arrange_PetToType {
inline constexpr int Formation = 1;  // a battle position of the formation
inline constexpr int Ally = 2;       // an ally (fate partner)
inline constexpr int Standby = 3;    // standby
inline constexpr int BattlePet = 4;  // the battle pet's place in the formation
}  // namespace Arrange_PetToType

// The state of the idle hand-up battle.
namespace Handup_BarrierStatus {
inline constexpr int Finding = 1;   // looking for its next barrier
inline constexpr int Found = 2;     // the next barrier waits to be fought
inline constexpr int Fighting = 3;  // the barrier is being fought
}  // namespace Handup_BarrierStatus
