/*
 * Builds battle lines from client texts and rich-text colour markup, then dispatches each as an
 * event through the game context and forgets it. The three report methods first ask getSkip() and
 * end in send(), which does nothing without a context. Hurt and buff lines start from namePart()
 * and carry the side of the one who acted, while a normal line passes its text on with side 0.
 * Buff names are looked up once, at construction, and reportTriggerBuffMsg reads them from there.
 */
#include "managers/BattleReportManager.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<BattleReportManager> g_battleReportManager;

namespace {

// Cuts the fraction off instead of rounding: 12.9 gives "12", and 0.4 gives "0".
std::string wholeText(double value) {
    return std::to_string(static_cast<int64_t>(value));
}

}  // namespace

BattleReportManager::BattleReportManager() {
    // This table is also a filter: reportTriggerBuffMsg writes nothing for a type without an
    // entry. A new buff type needs a line here and, if its value is to be shown, a place in one of
    // that method's sets.
    const std::pair<int, int64_t> names[] = {
        {TYP_ATK, 127143},     {TYP_HP, 127144},      {TYP_DEF1, 127145},    {TYP_DEF2, 127146},
        {TYP_DEF, 127147},     {TYP_ANG, 127148},     {TYP_ANGADD, 127149},  {TYP_ATKPER, 127150},
        {TYP_HPPER, 127151},   {TYP_DEF1PER, 127152}, {TYP_DEF2PER, 127153}, {TYP_DEFPER, 127154},
        {TYP_SPEED, 127155},   {TYP_EXACT, 127156},   {TYP_DODGE, 127157},   {TYP_CRIT, 127158},
        {TYP_UNCRIT, 127159},  {TYP_SUBHURT, 127160}, {TYP_SUBCURE, 127161}, {TYP_ADDHURT, 127162},
        {TYP_DIZZ, 127163},    {TYP_INVIN, 127164},   {TYP_POISON, 127165},  {TYP_CLEARSUB, 127166},
        {TYP_CLEARADD, 127167}, {TYP_SILENCE, 127168}, {TYP_STOPANG, 127169}};
    for (const auto& [type, id] : names) _buffNames[type] = texts::get(id);
}

BattleReportManager::~BattleReportManager() = default;

void BattleReportManager::send(const std::string& line, int side) const {
    if (!g_gameContext) return;
    Json event{{"name", BATTLE_MSG::INSERT_REPORT_EVT}, {"side", side}, {"msg", line}};
    g_gameContext->dispatchEvt(event);
}

// Without a row the name is empty and the quality 0, so the markup stays well formed around empty
// brackets.
std::string BattleReportManager::namePart(int64_t typeID) {
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("pet", typeID) : std::nullopt;
    const std::string name = row ? JsonField::textOr(*row, "name", "") : std::string();
    const int64_t quality = row ? JsonField::wholeOr(*row, "quality", 0) : 0;
    return "[fontColor=" + UIHelper::getLabelColorHexByQuality(quality) + "][" + name + "] [/fontColor]";
}

void BattleReportManager::reportHurtMsg(const Actor& attacker, double total, const Json& attackInfo) {
    if (getSkip() || total == 0) return;
    const bool damage = total > 0;
    const std::string verb = texts::get(damage ? 127172 : 127173);
    const bool own = attacker.side == 1;
    // Names the side that is affected, not the one that acts: an own hit and an enemy's healing
    // both give 127171, an enemy's hit and own healing both give 127170.
    const std::string sideWord = texts::get(damage == own ? 127171 : 127170);
    const std::string link = " " + texts::get(damage ? 127174 : 127175) + " ";
    const std::string amount = std::string("[fontColor=") + (damage ? "ff0000" : "00ff00") + "]" +
                               wholeText(std::fabs(total)) + "[/fontColor]";
    std::string line = namePart(attacker.typeID);
    // Only a boolean true counts as a normal attack. A missing flag or a number such as 1 takes
    // the skill branch, where a missing skill leaves the quoted name empty.
    if (JsonField::find(attackInfo, "isNormal") && attackInfo["isNormal"].is_boolean() &&
        attackInfo["isNormal"].get<bool>()) {
        line += verb;
    } else {
        const Json* skill = JsonField::find(attackInfo, "skill");
        const std::string skillName = skill ? JsonField::textOr(*skill, "name", "") : std::string();
        line += texts::get(127176, "[fontColor=cc7700]\u201c" + skillName + "\u201d[/fontColor]");
    }
    line += sideWord + link + amount;
    send(line, attacker.side);
}

void BattleReportManager::reportNormalMsg(const std::string& line) {
    if (getSkip()) return;
    send(line, 0);
}

void BattleReportManager::reportTriggerBuffMsg(int type, const Actor& source, const Actor& target, int rounds,
                                               double value) {
    if (getSkip()) return;
    auto name = _buffNames.find(type);
    if (name == _buffNames.end()) return;
    // The sets decide how the value is written. A type in none of them, such as TYP_DIZZ, shows no
    // value but keeps its rounds.
    static const std::set<int> plain{TYP_ATK, TYP_HP, TYP_DEF1, TYP_DEF2, TYP_DEF};
    static const std::set<int> rates{TYP_ATKPER, TYP_HPPER,  TYP_DEF1PER, TYP_DEF2PER, TYP_DEFPER,
                                     TYP_EXACT,  TYP_DODGE,  TYP_CRIT,    TYP_UNCRIT,  TYP_SUBHURT,
                                     TYP_SUBCURE, TYP_ADDHURT, TYP_SPEED};
    static const std::set<int> anger{TYP_ANG, TYP_ANGADD};
    static const std::set<int> clears{TYP_CLEARSUB, TYP_CLEARADD};
    std::string line = texts::get(127177, namePart(source.typeID), namePart(target.typeID), name->second);
    const std::string upDown = texts::get(value > 0 ? 127178 : 127179);
    bool duration = true;
    if (plain.count(type) || anger.count(type)) {
        line += upDown + " " + wholeText(value);
        // Anger changes and the two clearing types are written without a number of rounds.
        duration = !anger.count(type);
    } else if (rates.count(type)) {
        // Rates come in hundredths of a per cent: 1550 is shown as 15%.
        line += upDown + " " + wholeText(std::floor(value / 100)) + "%";
    } else if (clears.count(type)) {
        duration = false;
    }
    if (duration) line = texts::get(127179, line, rounds);
    send(line, source.side);
}
