/*
 * Turns a reply of counters into yes-or-no answers and a list of tip icons. setRiskValues stores
 * the reply and copies its counters into plain fields; many of the tests join such a field with a
 * check that its system is open, and getTipList runs the tests over a fixed table. The system
 * model reaches some of them by name, so its manager has to exist before this one is made. The two
 * pirate windows come from control values and the server's clock, not from the reply. Setters may
 * change a field between replies, and the next reply overwrites it.
 */
#include "managers/RiskManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "launcher/ServerClock.h"
#include "managers/ActivityManager.h"
#include "managers/HolyManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<RiskManager> g_riskManager;

namespace {

// A missing system manager and an answer without a value both count as closed, so a red point
// stays off until the system is known to be open.
bool open(int64_t sysID) { return g_systemModelManager && g_systemModelManager->isSystemOpen(sysID).value_or(false); }

// A counter of the reply: a whole number or a text of digits; true counts as 1; anything
// else, and an absent field, as 0.
int64_t counter(const Json& reply, const char* name) {
    // Booleans are handled before the number conversion, so true gives 1 and false gives 0. A
    // negative number passes through unchanged; callers that need a lower bound apply it
    // themselves.
    const Json* value = JsonField::find(reply, name);
    if (!value) return 0;
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    return JsonField::whole(*value).value_or(0);
}

// The answers the system model asks for the red points of systems 900 and 1500. Each
// reads the live manager, so an answer left behind by a manager that has gone says no.
void registerRedPointAnswers() {
    // Without the system manager nothing is registered, and only the constructor calls this, so
    // the answers would then stay unregistered for this manager's whole life.
    if (!g_systemModelManager) return;
    // Wraps a member test in a query that ignores its argument. The closure holds only the pointer
    // to the member function and looks up g_riskManager at each call, so it keeps no pointer to
    // one particular manager.
    auto answer = [](bool (RiskManager::*test)() const) {
        return [test](const Json&) -> Json { return g_riskManager ? Json((*g_riskManager.*test)()) : Json(false); };
    };
    // The names are the keys the queries are registered under, so their spelling, "Avaliable"
    // included, has to stay as the asking side writes it.
    const std::pair<const char*, bool (RiskManager::*)() const> tests[] = {
        {"riskManager.isPirateFeatAward", &RiskManager::isPirateFeatAward},
        {"riskManager.isArenaShopReward", &RiskManager::isArenaShopReward},
        {"riskManager.isExpeditionRedPointAvaliable", &RiskManager::isExpeditionRedPointAvaliable},
        {"riskManager.isRobHolyRedPointAvaliable", &RiskManager::isRobHolyRedPointAvaliable},
        {"riskManager.isBossOpen", &RiskManager::isBossOpen},
        {"riskManager.isBossAward", &RiskManager::isBossAward},
        {"riskManager.isMiJingLeftTime", &RiskManager::isMiJingLeftTime},
        {"riskManager.isMiJingReset", &RiskManager::isMiJingReset},
        {"riskManager.isMiJingBaoZang", &RiskManager::isMiJingBaoZang},
    };
    for (const auto& [name, test] : tests) g_systemModelManager->setFeatureQuery(name, answer(test));
    // Hands out a copy of the stored reply, so changing the answer does not change the manager's
    // data.
    g_systemModelManager->setFeatureQuery("riskManager.data", [](const Json&) -> Json {
        return g_riskManager ? g_riskManager->data() : Json::object();
    });
}

}  // namespace

// The empty object is made before the queries are registered, and _data is never null afterwards.
// That is why data() and the friend counts use it without a check.
RiskManager::RiskManager() : _data(std::make_unique<Json>(Json::object())) { registerRedPointAnswers(); }
RiskManager::~RiskManager() = default;

// A reply that is no object is stored as an empty one, which sets all the copied counters to 0.
// The replacement is complete: friend counts set since the last reply are lost unless the new
// reply carries them.
void RiskManager::setRiskValues(const Json& reply) {
    *_data = reply.is_object() ? reply : Json::object();
    const Json& r = *_data;
    _expeditionReset = counter(r, "expeditionReset");
    _expeditionReward = counter(r, "expeditionReward");
    _arenaReward = counter(r, "arenaReward");
    _pirateFeatAward = counter(r, "pirateFeatAward");
    _pirateAliveNum = counter(r, "pirateAliveNum");
    pirateBossOpen = counter(r, "pirateBossOpen");
    pirateBossAward = counter(r, "pirateBossAward");
    scoreMatchWimAward = counter(r, "scoreMatchWimAward");
    scoreMatchState = counter(r, "scoreMatchState");
    mineReaward = counter(r, "mineReaward");
    mineFreePet = counter(r, "mineFreePet");
    mijingReset = counter(r, "mijingReset");
    mijingBaoZang = counter(r, "mijingBaoZang");
    mijingLeftTime = counter(r, "mijingLeftTime");
    wonderChallengeNum = counter(r, "wonderChallengeNum");
    wonderInvite = counter(r, "wonderInvite");
    wonderShopReward = counter(r, "wonderShopReward");
    updateTimeWindows();
}

// Reads the live fields, not the stored reply, so a value changed by setPirateFeatAward or a
// similar setter shows here at once. A name outside the table gives 0, even one that the reply
// holds, such as friendMpNum. A new counter needs a line here as well as in setRiskValues.
int64_t RiskManager::getValue(const std::string& name) const {
    const std::pair<const char*, int64_t> values[] = {
        {"expeditionReset", _expeditionReset}, {"expeditionReward", _expeditionReward},
        {"arenaReward", _arenaReward},         {"pirateFeatAward", _pirateFeatAward},
        {"pirateAliveNum", _pirateAliveNum},   {"pirateBossOpen", pirateBossOpen},
        {"pirateBossAward", pirateBossAward},  {"scoreMatchWimAward", scoreMatchWimAward},
        {"scoreMatchState", scoreMatchState},  {"mineReaward", mineReaward},
        {"mineFreePet", mineFreePet},          {"mijingReset", mijingReset},
        {"mijingBaoZang", mijingBaoZang},      {"mijingLeftTime", mijingLeftTime},
        {"wonderChallengeNum", wonderChallengeNum}, {"wonderInvite", wonderInvite},
        {"wonderShopReward", wonderShopReward}};
    for (const auto& [field, value] : values)
        if (name == field) return value;
    return 0;
}

// Writes into the stored reply itself, adding the field when it is absent. This relies on _data
// being an object.
void RiskManager::setFriendMpNum(int64_t count) { (*_data)["friendMpNum"] = std::max<int64_t>(count, 0); }
void RiskManager::setFriendAskNum(int64_t count) { (*_data)["friendAskNum"] = std::max<int64_t>(count, 0); }
// The bound is applied on reading too, because a value that came with the reply has not passed
// through the setter: -2 in the reply reads as 0.
int64_t RiskManager::getFriendMpNum() const { return std::max<int64_t>(counter(*_data, "friendMpNum"), 0); }
int64_t RiskManager::getFriendAskNum() const { return std::max<int64_t>(counter(*_data, "friendAskNum"), 0); }

// ---- answers ----

bool RiskManager::isExpeditionReset() const { return open(1300) && _expeditionReset > 0; }
// Asks the holy manager directly and uses neither a counter of the reply nor a check of the
// system; tip 2 gets its system check from checkRiskTipIcon.
bool RiskManager::isRobHolyRedPointAvaliable() const { return g_holyManager && g_holyManager->isHolySummon(); }
bool RiskManager::isPirateFeatAward() const { return open(1600) && _pirateFeatAward > 0; }
// Tests with != 0 accept any non-zero value, while those with > 0 also turn negative ones away: -1
// would count as open here but not as a feat award above.
bool RiskManager::isBossOpen() const { return open(1620) && pirateBossOpen != 0; }
bool RiskManager::isBossAward() const { return open(1620) && pirateBossAward != 0; }
bool RiskManager::isScoreAward() const { return open(3700) && scoreMatchWimAward > 0; }
bool RiskManager::isScoreOpen() const { return open(3700) && scoreMatchState > 0; }
bool RiskManager::isMineReward() const { return open(4000) && mineReaward != 0; }
bool RiskManager::isMineFreePet() const { return open(4000) && mineFreePet != 0; }
bool RiskManager::isMiJingLeftTime() const { return open(5300) && mijingLeftTime != 0; }
bool RiskManager::isMiJingReset() const { return open(5300) && mijingReset != 0; }
bool RiskManager::isMiJingBaoZang() const { return open(5300) && mijingBaoZang != 0; }
bool RiskManager::isSacredRedPoint() const { return open(5400) && wonderChallengeNum != 0; }
bool RiskManager::isSacredWonderInvite() const { return open(5400) && wonderInvite != 0; }
bool RiskManager::isSacredShopReward() const { return open(5400) && wonderShopReward != 0; }

bool RiskManager::isInActivityTime(const std::string& key) const {
    return isInActivityTime(key, g_svrManager ? g_svrManager->getNowServerTime() : 0);
}

// With "12-14" the hyphen is at index 2, giving 12 and 14; hour 13 lies inside and hour 14 does
// not. The first hour must be lower than the second for any hour to match, since both comparisons
// have to hold. A missing database or row gives an empty text, which has no hyphen and so answers
// false.
bool RiskManager::isInActivityTime(const std::string& key, int64_t serverTime) const {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(key) : nullptr;
    const std::string value = row ? JsonField::textOr(*row, "value", "") : std::string();
    const auto dash = value.find('-');
    if (dash == std::string::npos) return false;
    const auto first = JsonField::wholeFromText(value.substr(0, dash));
    const auto end = JsonField::wholeFromText(value.substr(dash + 1));
    if (!first || !end) return false;
    const int hour = ServerClock::hourOfDay(serverTime);
    return hour >= *first && hour < *end;
}

void RiskManager::updateTimeWindows() {
    half_time = isInActivityTime("pirate_wp_half_time");
    double_time = isInActivityTime("pirate_feat_double_time");
}

// ---- tip icons ----

std::vector<RiskManager::TipIcon> RiskManager::tipIcons() {
    struct Row {
        int id;
        int64_t sysID;
        const char* icon;
        const char* tag;
        int64_t name;
    };
    // Each id selects its test in checkRiskTipIcon, so a new row needs a case there or it never
    // shows. The last column is a text id, turned into words when the list is built.
    const Row table[] = {
        {1, 1200, "#item/item003_b.png", "ui/public/public_261.png", 118017},
        {2, 420, "", "ui/public/public_261.png", 103014},
        {3, 1300, "", "", 120005},
        {4, 1404, "ui/mission/dungeon_040.png", "ui/public/public_260.png", 120006},
        {5, 1600, "", "ui/public/public_261.png", 122044},
        {6, 1600, "", "ui/public/public_261.png", 122045},
        {7, 1600, "", "ui/public/public_260.png", 122046},
        {8, 1212, "#item/item003_b.png", "ui/public/public_261.png", 118018},
        {9, 1620, "ui/corsair/bossEnter.png", "ui/public/public_260.png", 122047},
        {10, 1620, "ui/corsair/bossEnter.png", "ui/public/public_261.png", 122048},
        {11, 3800, "ui/funcs/nengyuanzhan.png", "ui/public/public_261.png", 118019},
        {12, 3720, "ui/funcs/winreward.png", "ui/public/public_260.png", 123003},
        {13, 3700, "#item/item_liansaixunzhang_b.png", "ui/public/public_261.png", 123004},
        {14, 4000, "ui/funcs/minebasereward.png", "", 121019},
        {15, 4000, "ui/funcs/minebase.png", "", 121020},
        {16, 5300, "ui/mijing/reset.png", "", 124003},
        {17, 5300, "ui/mijing/reset.png", "", 124004},
        {18, 5300, "ui/mijing/baozang.png", "", 124005},
        {19, 5400, "ui/funcs/jizhanshengyu.png", "", 125001},
    };
    std::vector<TipIcon> out;
    for (const Row& r : table) out.push_back({r.id, r.sysID, r.icon, r.tag, texts::get(r.name)});
    return out;
}

// Builds the whole table and its texts on each call and keeps the rows that pass. It is not const
// because the check of tip 5 stores its result.
std::vector<RiskManager::TipIcon> RiskManager::getTipList() {
    std::vector<TipIcon> list;
    for (const TipIcon& row : tipIcons())
        if (checkRiskTipIcon(row)) list.push_back(row);
    return list;
}

bool RiskManager::checkRiskTipIcon(const TipIcon& row) {
    // The row's system is checked first, and some tests then check a system of their own. Tip 12
    // needs both: 3720 from its row and 3700 inside isScoreAward.
    if (!open(row.sysID)) return false;
    switch (row.id) {
        case 1: return g_activityManager && g_activityManager->getActivityConfigByID(7).has_value();
        case 2: return g_holyManager && g_holyManager->isHolySummon();
        case 3: return isExpeditionReset();
        // Only the exact value 1 shows this tip, whereas isExpeditionReward accepts any value
        // above 0.
        case 4: return _expeditionReward == 1;
        // The single = is an assignment: the window is worked out afresh, stored in half_time and
        // returned.
        case 5: return half_time = isInActivityTime("pirate_wp_half_time");
        // Reads the flag as updateTimeWindows last left it, so it can lag behind the clock until
        // the next reply or a direct call.
        case 6: return double_time;
        case 7: return isPirateFeatAward();
        case 8: return isArenaShopReward();
        case 9: return isBossAward();
        case 10: return isBossOpen();
        // isEnergyOpen is a constant false, so tip 11 does not appear even while system 3800 is
        // open.
        case 11: return isEnergyOpen();
        case 12: return isScoreAward();
        case 13: return isScoreOpen();
        case 14: return isMineReward();
        case 15: return isMineFreePet();
        case 16: return isMiJingLeftTime();
        case 17: return isMiJingReset();
        case 18: return isMiJingBaoZang();
        case 19: return isSacredRedPoint();
        default: return false;
    }
}
