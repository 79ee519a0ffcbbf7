/*
 * Loads the config tables group by group from JSON files and answers lookups on them by id or
 * name. One static list ties each table to its file and key, and both the first load and a reload
 * go through it and through afterLoad(), so data derived from a table is rebuilt with it. Row
 * lookups hand out copies, with a few fields completed on the way, while text lookups also expand
 * line breaks and fill in arguments. A group must be loaded before its tables are asked for.
 * Changes to the player's objects are passed on to the installed ItemSink.
 */
#include "config/ClientDB.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/ConfigDigestTable.h"
#include "config/ConfigLoader.h"
#include "config/ExtReward.h"
#include "config/ItemSink.h"
#include "config/PlayerFacts.h"
#include "engine/DebugLog.h"
#include "platform/core/JsonField.h"
#include "platform/core/WholeNumber.h"
#include "platform/core/Log.h"
#include "platform/fs/FileUtils.h"

using platform::Json;

// The one owner of the database. It is null until something installs an instance, so users test it
// first.
std::unique_ptr<ClientDB> g_clientDB;

namespace {

using TableFile = ClientDB::TableFile;

// The loading groups: store field, file under "config/", key field (null: the default).
const std::vector<std::vector<TableFile>>& groups() {
    // A group's number is its position here, counted from 1: the texts are group 1 and the shop
    // tables group 10, a number loadConfig() tests for. Inserting a group before the shop would
    // break that test. The store field may differ from the file name, as "skillnew" does from
    // activeSkill.json. The last group is empty and loads nothing.
    static const std::vector<std::vector<TableFile>> kGroups = {
        {{"textNode", "TextNode.json", nullptr}},
        {{"background", "Background.json", nullptr},
         {"costCount", "costCount.json", nullptr},
         {"face", "face.json", nullptr},
         {"rollName", "defaultNickname.json", nullptr},
         {"control", "Control.json", nullptr},
         {"battleres", "battleRes.json", nullptr},
         {"obtainway", "obtainWay.json", nullptr},
         {"guide", "guide.json", nullptr},
         {"avatarcoordinates", "avatarCoordinates.json", nullptr},
         {"dialog", "dialog.json", nullptr},
         {"esse", "esse.json", nullptr},
         {"actorDialog", "actorDialog.json", nullptr}},
        {{"map", "map.json", nullptr},
         {"mapdata", "mapData.json", nullptr},
         {"monster", "monster.json", nullptr},
         {"robot", "robot.json", nullptr},
         {"mapelite", "mapElite.json", nullptr},
         {"mapelitedata", "mapEliteData.json", nullptr},
         {"dailyMap", "dailyMap.json", nullptr},
         {"dailyMapData", "dailyMapData.json", nullptr},
         {"biographyMapData", "biography.json", nullptr},
         {"biographydata", "biographyData.json", nullptr},
         {"biographyEpicData", "biographyTentData.json", nullptr},
         {"mapItemPoint", "mapItemPoint.json", "index"}},
        {{"pet", "pet.json", nullptr},
         {"petlevel", "petLevel.json", nullptr},
         {"talent", "talent.json", nullptr},
         {"petadvance", "petAdvance.json", nullptr},
         {"petpotential", "petPotential.json", nullptr},
         {"skillnew", "activeSkill.json", nullptr},
         {"effecttype", "effectType.json", nullptr},
         {"wakeitem", "wakeItem.json", nullptr},
         {"petwake", "petWake.json", "index"},
         {"waketalent", "wakeTalent.json", nullptr}},
        {{"equip", "equip.json", nullptr},
         {"equiplevel", "equipLevel.json", nullptr},
         {"equiprefinelv", "equipRefineLevel.json", nullptr},
         {"equipsuit", "equipSuit.json", nullptr},
         {"equipUpgradeMaster", "equipUpgradeMaster.json", nullptr},
         {"equipRefineMaster", "equipRefineMaster.json", nullptr},
         {"equipstar", "equipStar.json", nullptr}},
        {{"holy", "holy.json", nullptr},
         {"holyLevel", "holyLevel.json", nullptr},
         {"holypurify", "holyRefineLevel.json", nullptr},
         {"holyfragment", "holyFragment.json", nullptr},
         {"holyRefineMaster", "holyRefineMaster.json", nullptr},
         {"holyUpgradeMaster", "holyUpgradeMaster.json", nullptr},
         {"holyskill", "holySkill.json", nullptr}},
        {{"item", "item.json", nullptr},
         {"reward", "reward.json", nullptr},
         {"arenaDailyReward", "arenaDailyReward.json", nullptr},
         {"rankingReward", "rankingReward.json", nullptr},
         {"foodreachreward", "foodReachReward.json", nullptr},
         {"foodrankreward", "foodRankReward.json", nullptr},
         {"leaguerankreward", "leagueRankReward.json", nullptr},
         {"leaguereachreward", "leagueReachReward.json", nullptr},
         {"groupbuyreward", "groupBuyReward.json", nullptr}},
        {{"topup", "topup.json", nullptr}, {"vip", "Vip.json", nullptr}, {"exp", "exp.json", "LV"}},
        {{"mysteryData", "mysteryData.json", nullptr},
         {"callnameGroup", "callnameGroup.json", nullptr},
         {"callname", "callname.json", nullptr}},
        {{"shop", "shop.json", nullptr},
         {"store", "store.json", nullptr},
         {"jd", "jd.json", nullptr},
         {"jdCost", "jdCost.json", nullptr},
         {"jdVipPackage", "jdVipPackage.json", nullptr}},
        {{"starlist", "starList.json", nullptr}},
        {{"expeditiondata", "expeditionData.json", nullptr},
         {"expeditionbuff", "expeditionBuff.json", nullptr},
         {"expeditiongroup", "expeditionGroup.json", nullptr},
         {"expeditiontreasure", "expeditionTreasure.json", nullptr}},
        {{"piratedata", "pirateData.json", nullptr},
         {"piratefeatsreward", "pirateFeatsReward.json", nullptr},
         {"piraterankreward", "pirateRankReward.json", nullptr},
         {"piratebossdatamonster", "pirateBossDataMonster.json", nullptr},
         {"piratebossrankreward", "pirateBossRankReward.json", nullptr},
         {"piratebossserverkillreward", "pirateBossServerKillReward.json", nullptr},
         {"piratebosspstgreward", "pirateBossPstgReward.json", nullptr}},
        {{"activityseven", "activitySeven.json", nullptr},
         {"activitydailycheck", "activityDailyCheck.json", nullptr},
         {"activitydailyfundall", "activityDailyFundAll.json", nullptr},
         {"activitydailyfundrebate", "activityDailyFundRebate.json", nullptr},
         {"activitydailymine", "activityDailyMine.json", nullptr},
         {"activitydailyvip", "activityDailyVip.json", nullptr},
         {"activitydailytopup", "activityDailyTopup.json", nullptr},
         {"activitymission", "activityMission.json", nullptr},
         {"activitymissionscore", "activityMissionScore.json", nullptr},
         {"activityachieve", "activityAchieve.json", nullptr},
         {"activitysevendescr", "activitySevenDescr.json", nullptr},
         {"starcoinstore", "starcoinstore.json", nullptr},
         {"limitedTimeDiscountRebate", "limitedTimeDiscountRebate.json", nullptr}},
        {{"guildMapData", "guildMapData.json", nullptr},
         {"guildbattlerankreward", "guildBattleRankReward.json", nullptr},
         {"guildbattlereward", "guildBattleReward.json", nullptr},
         {"guildbuild", "guildBuild.json", nullptr},
         {"guildbuildlv", "guildBuildLv.json", nullptr},
         {"guildcharge", "guildCharge.json", nullptr},
         {"guildlevel", "guildLevel.json", "level"}},
        {{"mecha", "mecha.json", nullptr},
         {"mechalevel", "mechaLevel.json", "level"},
         {"mechalist", "mechaList.json", nullptr},
         {"mechatalent", "mechaTalent.json", nullptr}},
        {{"minebasegrube", "minebaseGrube.json", nullptr},
         {"minebaselevel", "minebaseLevel.json", "level"},
         {"minebasetech", "minebaseTech.json", nullptr},
         {"minebaserankreward", "minebaseRankReward.json", nullptr}},
        {{"animal", "animal.json", nullptr},
         {"animallevel", "animalLevel.json", "level"},
         {"animalstar", "animalStar.json", "level"},
         {"animalrefinelevel", "animalRefineLevel.json", "refineLevel"},
         {"animallist", "animalList.json", nullptr},
         {"animalteam", "animalTeam.json", "index"},
         {"animalactiveskill", "animalActiveSkill.json", nullptr}},
        {{"fiercecallnamereward", "fierceCallnameReward.json", nullptr},
         {"fiercerankreward", "fierceRankReward.json", nullptr}},
        {},
    };
    return kGroups;
}

}  // namespace

// Search paths are added in order of precedence, with the shipped folder ahead of the generated
// one.
ClientDB::ClientDB() : _extReward(std::make_unique<ExtReward>()) {
    auto& files = platform::FileUtils::getInstance();
    files.addSearchPath("res/");
#ifdef PETCLIENT_GENERATED_RES_DIR
    // The digest file is build output; the shipped and updated folders come first.
    files.addSearchPath(PETCLIENT_GENERATED_RES_DIR);
#endif
    // The digests and the loader's text node are both reset before this object loads a table.
    confgMd5.reset();
    ConfigLoader::resetConfigTextNode();
}

// Defined here, where ExtReward is a complete type, because destroying the unique_ptr to it needs
// one.
ClientDB::~ClientDB() = default;

// Turns the 1-based number into an index. With twenty groups listed, 0 and 21 both give the shared
// empty list, so a caller's loop simply does nothing.
const std::vector<TableFile>& ClientDB::group(int group) {
    static const std::vector<TableFile> kNone;
    const auto& all = groups();
    if (group < 1 || group > static_cast<int>(all.size())) return kNone;
    return all[static_cast<size_t>(group - 1)];
}

// Each table is finished by afterLoad() before the next one is read. A null key must become
// nullopt and not a string, since building a std::string from a null pointer is undefined.
void ClientDB::loadConfig(int groupNumber) {
    for (const auto& entry : group(groupNumber)) {
        loadTable(entry.field, entry.file, entry.key ? std::optional<std::string>(entry.key) : std::nullopt);
        afterLoad(entry.field);
    }
    // The shop lists are derived once the whole shop group is in.
    if (groupNumber == 10) initShopList();
}

// Goes in number order, so the texts of group 1 are in before any other table.
void ClientDB::loadAll() {
    for (int g = 1; g <= GROUP_COUNT; ++g) loadConfig(g);
}

// Runs after a load and a reload alike. At a first load mapdata is the second table of its group,
// so buildMapRewardData() cannot count on the tables listed after it, such as monster, being
// there.
void ClientDB::afterLoad(const std::string& field) {
    if (field == "mapdata") buildMapRewardData();
}

// Matches the exact file name, extension and case included, for instance "pet.json" and not the
// field "pet". An unknown name changes nothing, and the search ends at the first match.
void ClientDB::reloadTable(std::string_view file) {
    for (const auto& entries : groups()) {
        for (const auto& entry : entries) {
            if (file != entry.file) continue;
            loadTable(entry.field, entry.file, entry.key ? std::optional<std::string>(entry.key) : std::nullopt);
            afterLoad(entry.field);
            return;
        }
    }
}

// ---- lookups by id ----

int64_t ClientDB::levelLimit(std::string_view column, int64_t level) const {
    // Finds the row with the highest LV that does not exceed the level, whatever the order of the
    // rows. With rows at 1, 10 and 20, level 15 takes the row of 10, and level 0 finds none and
    // returns 0. Starting at -1 lets a row of level 0 count.
    int64_t bestLevel = -1, limit = 0;
    const std::string key(column);
    table("exp").forEachRow([&](const Json& row) {
        auto rowLevel = platform::JsonField::wholeAt(row, "LV");
        // Rows without a whole LV are skipped, and of two rows with the same LV the first one met
        // is kept.
        if (!rowLevel || *rowLevel > level || *rowLevel <= bestLevel) return;
        bestLevel = *rowLevel;
        // A column missing from the chosen row gives 0, the same result as no row at all.
        limit = platform::JsonField::wholeOr(row, key, 0);
    });
    return limit;
}

std::optional<Json> ClientDB::getBaseVoById(std::string_view tableName, const Json& id,
                                            std::source_location caller) const {
    // An id that is not a number gives nullopt here and ends as a miss below, with "nil" in the
    // log.
    std::optional<double> number = platform::JsonField::number(id);

    // The table name is matched without regard to case, which is why the pet test further down
    // lowers it too.
    const ConfigTable* source = findTableAnyCase(tableName);
    const Json* row = source && number ? source->findById(ConfigKey::fromNumber(*number)) : nullptr;
    // An unknown table, an id that is no number and an id without a row all end here. The log
    // names the caller's file, line and function, because the miss is usually explained there and
    // not in this method.
    if (!row) {
        std::string line(34, '=');
        DebugLog::log(line);
        DebugLog::log(fmt::format("   dump from: {}:{} {}", caller.file_name(), caller.line(), caller.function_name()));
        DebugLog::log("", "  Error: have no this id", tableName,
                      number ? TextFormat::numberText(*number) : std::string("nil"));
        DebugLog::log(line);
        return std::nullopt;
    }

    // The edits below go into a copy, so the stored table keeps its original text with the
    // placeholder still in it.
    Json copy = *row;
    std::string lowered(tableName);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // This one pet's instruction contains a number that grows with the team level, by 100 for
    // every full ten levels. At level 37 the integer division gives 3 and the text shows 400;
    // without player facts the level counts as 0 and it shows 100. Reading *number is fine here,
    // since a row is found only through a number.
    if (lowered == "pet" && *number == 18006 && copy.contains("instruction") && copy["instruction"].is_string()) {
        auto facts = PlayerFacts::current();
        int64_t teamLevel = facts ? facts->level() : 0;
        int64_t bonus = 100 + 100 * (teamLevel / 10);
        copy["instruction"] = TextFormat::sprintf(copy["instruction"].get<std::string>(), bonus);
    }
    // Gives each object row a dubbing field, so readers need not test for it.
    if (copy.is_object() && !copy.contains("dubbing")) copy["dubbing"] = "";
    return copy;
}

// The kind is the id divided by 10000: 18006 is kind 1 and 120005 is kind 12.
int ClientDB::kindOf(int64_t typeID) {
    // Rounded toward minus infinity, without negating: the most negative id has no negation.
    // An id beyond ±2^53 names no object; truncating its quotient could name a real kind.
    if (typeID > platform::WholeNumber::kLargest || typeID < -platform::WholeNumber::kLargest) return 0;
    int64_t kind = typeID / 10000;
    // C++ division rounds toward zero, so a negative id with a remainder needs one less: -1 gives
    // 0 and becomes -1, while -10000 divides evenly and stays -1.
    if (typeID % 10000 < 0) --kind;
    return static_cast<int>(kind);
}

// Returns the kind beside the row, and does so even when no row is found, so a caller can tell an
// unknown kind from a missing entry.
std::pair<std::optional<Json>, int> ClientDB::getBaseDataByID(int64_t typeID) const {
    int kind = kindOf(typeID);
    switch (kind) {
        case 1: return {getBaseVoById("pet", typeID), kind};
        // Kinds 2, 5 and 12 have no table of their own: the last four digits are moved into the
        // range of the object they belong to. So 20015 reads pet 10015, 50007 reads equip 30007
        // and 120003 reads animal 110003, while the returned kind stays 2, 5 or 12.
        case 2: return {getBaseVoById("pet", typeID % 10000 + 10000), kind};
        case 3: return {getBaseVoById("equip", typeID), kind};
        case 4: return {getBaseVoById("item", typeID), kind};
        case 5: return {getBaseVoById("equip", typeID % 10000 + 30000), kind};
        case 6: return {getBaseVoById("holy", typeID), kind};
        case 7: return {getBaseVoById("holyfragment", typeID), kind};
        case 8: return {getBaseVoById("wakeitem", typeID), kind};
        case 10: return {getBaseVoById("mecha", typeID), kind};
        case 11: return {getBaseVoById("animal", typeID), kind};
        case 12: return {getBaseVoById("animal", 110000 + typeID % 10000), kind};
        // Kinds without a case, 9 among them, return no row and skip the log lines that a failed
        // table lookup writes.
        default: return {std::nullopt, kind};
    }
}

// Asks the installed owner of the player's objects, not the config tables; the result is null when
// no owner is installed.
std::shared_ptr<BaseData> ClientDB::getDataByID(int64_t typeID) const {
    auto sink = ItemSink::current();
    return sink ? sink->getDataByID(typeID) : nullptr;
}

// The shorter forms fill what was left out with JSON null, so the sink can tell "not given" from a
// count of 0.
void ClientDB::updateItem(const Json& typeID) { updateItem(typeID, nullptr, nullptr); }

void ClientDB::updateItem(const Json& typeID, const Json& count) { updateItem(typeID, count, nullptr); }

void ClientDB::updateItem(const Json& typeID, const Json& count, const Json& serverID, const std::string& reason) {
    auto sink = ItemSink::current();
    // The change is dropped with a warning and is not kept for a sink installed later.
    if (!sink) {
        platform::Log::warning("updateItem {}: no owner of the player's objects is installed", typeID.dump());
        return;
    }
    sink->updateItem(typeID, count, serverID, reason);
}

// ---- texts ----

std::string ClientDB::getTextByID(int64_t id, const std::vector<TextArg>& args) const {
    // A missing text comes back as an empty string with a log line, so screens can use the result
    // directly.
    const Json* row = table("textNode").findById(ConfigKey(id));
    if (!row || !row->is_object() || !row->contains("value")) {
        DebugLog::log("getTextByID==============没有发现文本：", id);
        return "";
    }
    const Json& value = (*row)["value"];
    // A number goes through numberText, and other values that are not strings are written as JSON,
    // so true reads "true".
    std::string text = value.is_string()   ? value.get<std::string>()
                       : value.is_number() ? TextFormat::numberText(value.get<double>())
                                           : value.dump();
    // Line breaks are expanded before the arguments go in, so the arguments' own text is left as
    // given.
    text = ConfigLoader::expandLineBreaks(std::move(text));
    // Without arguments the formatter is not run, and any placeholders in the text stay as
    // written.
    if (!args.empty()) text = TextFormat::format(text, args);
    return text;
}

// Stricter than getTextByID(): only a string value counts, and a miss is nullopt, so the caller
// can tell it from a text that is empty.
std::optional<std::string> ClientDB::getTextByName(std::string_view name, const std::vector<TextArg>& args) const {
    const Json* row = table("textNode").findById(ConfigKey::fromText(std::string(name)));
    if (!row || !row->is_object() || !row->contains("value") || !(*row)["value"].is_string()) {
        DebugLog::log("getTextByName==============没有发现文本：", name);
        return std::nullopt;
    }
    std::string text = ConfigLoader::expandLineBreaks((*row)["value"].get<std::string>());
    if (!args.empty()) text = TextFormat::format(text, args);
    return text;
}

// Replaces each multi-byte UTF-8 character with a single question mark and copies single bytes
// unchanged, so "café" becomes "caf?".
std::string ClientDB::changeText2Test(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 192 to 223 two bytes, 224 to 239 three, 240 to 247 four.
        // Lower values, stray continuation bytes included, count as one.
        size_t length = lead >= 240 && lead <= 247 ? 4 : lead >= 224 ? 3 : lead >= 192 ? 2 : 1;
        // Bytes from 248 up start no valid character, but the chain above would give them three;
        // here they become single bytes.
        if (lead >= 248) length = 1;
        if (length == 1) {
            out += text[i];
        } else {
            out += '?';
        }
        // A character cut off at the end of the text advances only by the bytes that remain, so
        // the index never passes the end.
        i += std::min(length, text.size() - i);
    }
    return out;
}

// ---- timed extra rewards ----

void ClientDB::setExtReward() { _extReward->apply(*this, std::nullopt); }

// ExtReward does the work on this database. The form without arguments passes nullopt, which is
// distinct from a JSON value holding null.
void ClientDB::setExtReward(const std::optional<Json>& events) { _extReward->apply(*this, events); }
