/*
 * Answers the game's rule questions (experience, costs, control values, previews, dialogs) from
 * the loaded tables. A method typically finds one row, by table key with findById() or by the
 * first match of a scan with findRow(), and reads its fields. Results given as row pointers point
 * into the tables, while Json results are copies. Some answers also depend on PlayerFacts, which
 * may be absent, so each such use has a fallback. The shop lists and the map reward keys are
 * prepared by initShopList() and buildMapRewardData(), which must run before their data is read;
 * the control name index renews itself.
 */
#include "config/ConfigRules.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/PlayerFacts.h"
#include "engine/DebugLog.h"
#include "engine/TextFormat.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/WholeNumber.h"

using platform::Json;
using platform::WholeNumber;

namespace {

// Tables keep one column per quality: "needExp" with quality 3 reads `needExp3`.
std::string q(const char* field, int quality) { return field + std::to_string(quality); }

// The pieces of a ";"-separated control value that read as numbers.
std::vector<double> numberList(const Json* row) {
    std::vector<double> out;
    if (!row) return out;
    auto it = row->find("value");
    if (it == row->end()) return out;
    // A value stored as a plain number is written out first, so it gives a list of one.
    std::string text = it->is_string() ? it->get<std::string>() : it->dump();
    size_t start = 0;
    // `<=` lets the last piece end the loop: in "10;20" the pieces start at 0 and 3, then `start`
    // becomes 6, past the size of 5. A piece that does not read as a number is left out, not kept
    // as 0.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        if (auto n = TextFormat::readNumber(std::string_view(text).substr(start, end - start))) out.push_back(*n);
        start = end + 1;
    }
    return out;
}

Json numberJson(double value) {
    // The limit lies below 2^53, where each whole double converts exactly. 3.0 becomes the integer
    // 3, while 2.5 stays a double.
    if (value == std::floor(value) && std::fabs(value) < 9e15) return Json(static_cast<int64_t>(value));
    return Json(value);
}

}  // namespace

// Both lists start as empty arrays, not null, so they can be used before initShopList() has run.
ConfigRules::ConfigRules()
    : _shopList(std::make_unique<Json>(Json::array())), _vipList(std::make_unique<Json>(Json::array())) {}
// Defined here, where Json is a complete type, which unique_ptr needs to delete what it holds.
ConfigRules::~ConfigRules() = default;

// The walk visits every row and cannot stop early; the test of `found` makes the first match win.
// Rows that are not objects never reach `match`, so the matchers need no check of their own.
const Json* ConfigRules::findRow(std::string_view field, const std::function<bool(const Json&)>& match) const {
    const Json* found = nullptr;
    table(field).forEachRow([&](const Json& row) {
        if (!found && row.is_object() && match(row)) found = &row;
    });
    return found;
}

// Takes the largest `level` field, not the number of rows; an empty table gives 0.
int64_t ConfigRules::maxPetLevel() const {
    int64_t best = 0;
    table("petlevel").forEachRow([&](const Json& row) { best = std::max(best, intField(&row, "level")); });
    return best;
}

// A maximum held by PlayerFacts wins over the one found in the table.
int64_t ConfigRules::maxRoleLevel() const {
    auto facts = PlayerFacts::current();
    if (auto held = facts ? facts->maxRoleLevel() : std::nullopt) return *held;
    int64_t best = 0;
    table("exp").forEachRow([&](const Json& row) { best = std::max(best, intField(&row, "LV")); });
    return best;
}

// ---- levels and growth ----

int64_t ConfigRules::getNeedExp(int64_t level, int quality) const {
    // The cost of a level-up stands in the row of the level being reached: level 5 reads row 6.
    // With a top level of 100, a level of 100 or 250 is taken as 99, so row 100 answers.
    int64_t top = maxPetLevel();
    if (level >= top) level = top - 1;
    return intField(table("petlevel").findById(WholeNumber::add(level, 1)), q("needExp", quality));
}

int64_t ConfigRules::getPetAllExp(int64_t level, int quality) const {
    // The rows stored under 1 to `level`, walked by the table's own keys: a level far past
    // the table costs no more than the table, and the total stops at the largest amount.
    int64_t sum = 0;
    const auto& levels = table("petlevel");
    const std::string field = q("needExp", quality);
    for (const ConfigKey& key : levels.keys()) {
        auto n = key.number();
        // Text keys, fractions and keys below 1 are not levels. The upper bound must be tested
        // before the cast below, as a double out of the range of int64_t cannot be cast.
        if (!n || *n < 1 || *n != std::floor(*n) || *n > static_cast<double>(WholeNumber::kLargest)) continue;
        if (static_cast<int64_t>(*n) > level) continue;
        // `level` itself is included: with 10, 20 and 30 in rows 1 to 3, level 2 gives 30.
        sum = WholeNumber::add(sum, intField(levels.findById(key), field));
    }
    return sum;
}

// Nothing, rather than 0, tells the caller that the level has no row or no coefficient.
std::optional<double> ConfigRules::getTrainCoefficient(int64_t level) const {
    const Json* row = table("petlevel").findById(level);
    if (!row || !row->contains("culture")) return std::nullopt;
    return toNumber((*row)["culture"]);
}

int64_t ConfigRules::getExpForLvup(int64_t level) const {
    // Reads the row of the next level, held at the maximum: with a maximum of 80, levels 79 and 80
    // both read row 80.
    return intField(table("exp").findById(std::min(WholeNumber::add(level, 1), maxRoleLevel())), "Exp");
}

std::pair<int64_t, int64_t> ConfigRules::getHpMpRewardForLv(int64_t level) const {
    // Unlike getExpForLvup(), this reads the row of `level` itself.
    const Json* row = table("exp").findById(std::min(level, maxRoleLevel()));
    return {intField(row, "awardPhysical"), intField(row, "awardSpirit")};
}

std::pair<int64_t, int64_t> ConfigRules::getEliteExpMoneyForLv(int64_t level, int64_t energy) const {
    const Json* row = table("exp").findById(std::min(level, maxRoleLevel()));
    auto part = [&](const char* field) {
        // The column holds the reward for 5 energy, scaled to the energy spent and rounded down
        // once at the end: a base of 7 with 3 energy is 4.2 and gives 4.
        double base = row && row->contains(field) ? toNumber((*row)[field]) : 0;
        // A reward beyond the largest amount comes from a broken row: it counts as none,
        // as a missing value does.
        return WholeNumber::roundedDown(base * static_cast<double>(energy) / 5.0).value_or(0);
    };
    return {part("mapEliteRewardExp"), part("mapEliteRewardGold")};
}

int64_t ConfigRules::getGoldForLvEquip(int64_t level, int quality) const {
    // The cost stands in the row of the level being reached: level 4 with quality 2 reads
    // `useGold2` of row 5. There is no cap at the top level as in getNeedExp(), and the refine and
    // holy lookups below work the same way.
    return intField(table("equiplevel").findById(WholeNumber::add(level, 1)), q("useGold", quality));
}

int64_t ConfigRules::getExpForRefine(int64_t level, int quality) const {
    return intField(table("equiprefinelv").findById(WholeNumber::add(level, 1)), q("refineExp", quality));
}

int64_t ConfigRules::getHolyLvUpNdExp(int64_t level, int quality) const {
    return intField(table("holyLevel").findById(WholeNumber::add(level, 1)), q("needExp", quality));
}

const Json* ConfigRules::getHolyPurifyCfg(int64_t level, int64_t holyId) const {
    return findRow("holypurify", [&](const Json& row) {
        // `refineTime` counts the step being reached, hence level + 1. The default of -1 keeps a
        // row without `holyId` from matching id 0.
        return intField(&row, "holyId", -1) == holyId && intField(&row, "refineTime", -1) == WholeNumber::add(level, 1);
    });
}

// `times` is compared as given, without the + 1 of getHolyPurifyCfg(), so the caller passes the
// number of the step it wants.
const Json* ConfigRules::getAdvanceNeed(int64_t petId, int64_t times) const {
    return findRow("petadvance", [&](const Json& row) {
        return intField(&row, "petId", -1) == petId && intField(&row, "advanceTime", -1) == times;
    });
}

// The answer is the number of rows the pet has, not its largest `advanceTime`; a repeated row
// would raise it.
int64_t ConfigRules::getMaxAdvance(int64_t petId) const {
    int64_t count = 0;
    table("petadvance").forEachRow([&](const Json& row) {
        if (intField(&row, "petId", -1) == petId) ++count;
    });
    return count;
}

int64_t ConfigRules::getMaxPotential() const { return static_cast<int64_t>(table("petpotential").countFromOne()); }

const Json* ConfigRules::getTalent(int64_t id) const {
    return findRow("talent", [&](const Json& row) { return intField(&row, "id", -1) == id; });
}

std::tuple<double, double, double> ConfigRules::getPetAwakeAttr(int64_t petId, int64_t times) const {
    const Json* row = findRow("petwake", [&](const Json& r) {
        return intField(&r, "petId", -1) == petId && intField(&r, "wakeTime", -1) == times;
    });
    if (!row) return {0, 0, 0};
    auto value = [&](const char* field) { return row->contains(field) ? toNumber((*row)[field]) : 0.0; };
    // The order of the tuple is effect1, effect2, effect5; a missing field gives 0, as a missing
    // row does for all three.
    return {value("effect1"), value("effect2"), value("effect5")};
}

double ConfigRules::getPurifyStoneExp(int64_t typeId) const {
    const Json* row = getItemByID(typeId);
    return row && row->contains("effect") ? toNumber((*row)["effect"]) : 0;
}

// ---- costs ----

int64_t ConfigRules::getCostCountByTypeAndTime(int64_t type, int64_t n) const {
    // The count must match exactly, so an `n` past the last row finds nothing;
    // getCostCountByType() gives the largest count of a type, to which a caller can hold `n`.
    const Json* row = findRow("costCount", [&](const Json& r) {
        return intField(&r, "costType", -1) == type && intField(&r, "count", -1) == n;
    });
    return intField(row, "cost");
}

int64_t ConfigRules::getCostCountByType(int64_t type) const {
    int64_t best = 0;
    table("costCount").forEachRow([&](const Json& row) {
        if (intField(&row, "costType", -1) == type) best = std::max(best, intField(&row, "count"));
    });
    return best;
}

// A count of 13 gives 12, which fits levels that begin at 0; a count of 0 gives -1.
int64_t ConfigRules::getMaxVipLevel() const { return static_cast<int64_t>(table("vip").countFromOne()) - 1; }

// ---- control values ----

const Json* ConfigRules::getCtrlCfgBtName(const std::string& name) const {
    // The index holds pointers into the rows of the control table, so it serves only the version
    // of the tables it was built from. Without this test, lookups after a reload could follow
    // pointers to rows that are gone.
    if (_controlIndexVersion != tablesVersion()) {
        _controlByName.clear();
        table("control").forEachRow([&](const Json& row) {
            if (!row.is_object()) return;
            auto it = row.find("name");
            // emplace() keeps the entry already there, so the first row of a repeated name wins.
            if (it != row.end() && it->is_string()) _controlByName.emplace(it->get<std::string>(), &row);
        });
        _controlIndexVersion = tablesVersion();
    }
    auto it = _controlByName.find(name);
    return it == _controlByName.end() ? nullptr : it->second;
}

std::optional<double> ConfigRules::getCtrlNumber(const std::string& name) const {
    const Json* row = getCtrlCfgBtName(name);
    if (!row || !row->contains("value")) return std::nullopt;
    return platform::JsonField::number((*row)["value"]);
}

namespace {
// A control row's value as a whole number, rounded down, read from the row itself (not
// through a double, which cannot tell 2^53 + 1 from 2^53); nothing beyond ±2^53.
std::optional<int64_t> whole(const Json* row) {
    const Json* value = row ? platform::JsonField::find(*row, "value") : nullptr;
    return value ? platform::JsonField::wholeRoundedDown(*value) : std::nullopt;
}
}  // namespace

std::optional<int64_t> ConfigRules::getCtrlWhole(const std::string& name) const {
    return whole(getCtrlCfgBtName(name));
}

// A number comes back as its JSON text; a list, object, boolean or null gives nothing.
std::optional<std::string> ConfigRules::getCtrlText(const std::string& name) const {
    const Json* row = getCtrlCfgBtName(name);
    const Json* value = row ? platform::JsonField::find(*row, "value") : nullptr;
    if (!value) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number()) return value->dump();
    return std::nullopt;
}

std::optional<int64_t> ConfigRules::getMaxHp() const { return getCtrlWhole("role_hp_max"); }
std::optional<int64_t> ConfigRules::getMaxMp() const { return getCtrlWhole("role_mp_max"); }
std::optional<double> ConfigRules::getGrowBase(const std::string& kind) const {
    return getCtrlNumber("pet_grow_base_" + kind);
}
std::optional<int64_t> ConfigRules::getPortantial() const { return getCtrlWhole("potential_open_level"); }
std::optional<int64_t> ConfigRules::getLimitTimeShopOpenLevel() const {
    return getCtrlWhole("limited_time_discount_level");
}

Json ConfigRules::pairedControlList(const std::string& idsName, const std::string& valuesName) const {
    std::vector<double> ids = numberList(getCtrlCfgBtName(idsName));
    std::vector<double> values = numberList(getCtrlCfgBtName(valuesName));
    // Two lists of different length pair as far as both go.
    size_t n = std::min(ids.size(), values.size());
    std::vector<std::pair<double, double>> pairs;
    for (size_t i = 0; i < n; ++i) pairs.emplace_back(ids[i], values[i]);
    // Highest value first, and equal values keep the order of the control lists. Ids "1;2;3" with
    // values "50;200" make two pairs: 2 with 200, then 1 with 50.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    Json out = Json::array();
    for (auto& [id, value] : pairs) out.push_back({{"ID", numberJson(id)}, {"expSupport", numberJson(value)}});
    return out;
}

Json ConfigRules::getExpPets() const { return pairedControlList("pet_exp_pet_id", "pet_exp_pet_value"); }

// Builds and sorts the whole list again on each call, so a check of many pets is cheaper against
// one result of getExpPets().
bool ConfigRules::isExpPet(int64_t id) const {
    for (const auto& entry : getExpPets())
        if (toInt(entry["ID"], -1) == id) return true;
    return false;
}

Json ConfigRules::getExpHolys() const { return pairedControlList("holy_exp_pet_id", "holy_exp_pet_value"); }

namespace {
// The control rows walked from key 1 up to the first missing key.
template <class F>
void walkControlFromOne(const ConfigTable& control, F&& visit) {
    // The walk ends at the first gap in the keys, so rows after it are not seen here, though
    // getCtrlCfgBtName() finds them.
    for (int64_t key = 1;; ++key) {
        const Json* row = control.findById(key);
        if (!row) break;
        if (row->is_object()) visit(*row);
    }
}

Json controlValue(const Json& row) {
    // One branch is a temporary, so the expression yields a copy in either case, and binding it to
    // the reference keeps it alive to the end of the function.
    const Json& value = row.contains("value") ? row["value"] : Json();
    // A text such as "1200" becomes the number 1200; other texts are returned unchanged.
    if (value.is_string())
        if (auto n = TextFormat::readNumber(value.get_ref<const std::string&>())) return numberJson(*n);
    return value;
}

// The id and value of an experience item, each the value of the control row of that name,
// over what `out` holds already; the table is walked as the game walks it.
Json expItem(const ConfigTable& control, const char* idName, const char* valueName, Json out) {
    // Later rows overwrite earlier ones, so the last row of a repeated name wins, the opposite of
    // getCtrlCfgBtName().
    walkControlFromOne(control, [&](const Json& row) {
        const Json& nameValue = row.contains("name") ? row["name"] : Json();
        std::string name = nameValue.is_string() ? nameValue.get<std::string>() : std::string();
        if (name == idName) out["id"] = controlValue(row);
        if (name == valueName) out["value"] = controlValue(row);
    });
    return out;
}

}  // namespace

Json ConfigRules::getPetExpItem() const {
    // Both fields start at 0, so they exist even when the control rows are missing.
    return expItem(table("control"), "pet_exp_item_id", "pet_exp_item_value", {{"id", 0}, {"value", 0}});
}

Json ConfigRules::getHolyExpItem() const {
    // Starts from an empty object: a missing control row leaves its field out, so a caller must
    // test for `id` and `value` here, unlike with getPetExpItem().
    return expItem(table("control"), "holy_exp_item_id", "holy_exp_item_value", Json::object());
}

// ---- attribute texts ----

std::optional<std::string> ConfigRules::getEffectTypeStr(int64_t type) const {
    const Json* row = table("effecttype").findById(type);
    if (row && row->contains("descTxt") && (*row)["descTxt"].is_string()) return (*row)["descTxt"].get<std::string>();
    DebugLog::log("getEffectTypeStr: no text for attribute type " + std::to_string(type));
    return std::nullopt;
}

std::string ConfigRules::getAttrChangeStr(int64_t type, double value) const {
    const Json* row = table("effecttype").findById(type);
    // Percent attributes are stored in hundredths of a percent: 1250 is divided to 12.5 before the
    // "%" is added.
    if (intField(row, "descPercent") == 1) return TextFormat::numberText(value / 100.0) + "%";
    return TextFormat::numberText(value);
}

// ---- lists ----

Json ConfigRules::getPreViewPetByTypes(int kind) const {
    Json out = Json::array();
    // Each kind of draw has its own column in the pet table, and a value above 0 there puts the
    // pet in the preview. A kind other than 1 to 3 gives an empty list.
    const char* field = kind == 1 ? "drawJuniorRewardShow" : kind == 2 ? "drawMediumRewardShow"
                                                         : kind == 3 ? "drawSeniorRewardShow" : nullptr;
    if (!field) return out;
    table("pet").forEachRow([&](const Json& row) {
        if (row.is_object() && row.contains(field) && toNumber(row[field]) > 0) out.push_back(row);
    });
    return out;
}

Json ConfigRules::getGiftRewardByTypeId(int64_t typeId) const {
    Json out = Json::array();
    const Json* row = table("item").findById(typeId);
    if (!row) return out;
    // Missing lists count as empty, so an item with neither field passes the length test and gives
    // an empty result without an error. Ids [101, 102] with counts [5, 1] give two entries, paired
    // by position.
    Json ids = row->value("previewShowIcon", Json::array());
    Json nums = row->value("previewShowCount", Json::array());
    if (!ids.is_array() || !nums.is_array() || ids.size() != nums.size()) {
        // Lists of different length cannot be paired: the item shows no contents.
        platform::Log::error("getGiftRewardByTypeId " + std::to_string(typeId) + ": #ids != #nums");
        return out;
    }
    for (size_t i = 0; i < ids.size(); ++i) out.push_back({{"id", ids[i]}, {"count", nums[i]}});
    return out;
}

Json ConfigRules::getGiftList(bool sorted) const {
    Json out = Json::array();
    auto facts = PlayerFacts::current();
    table("jdVipPackage").forEachRow([&](const Json& row) {
        if (!row.is_object()) return;
        int64_t itemId = intField(&row, "itemId");
        // Without PlayerFacts no gift can be known as bought, so all of them are listed.
        if (facts && facts->hasBoughtVipGift(itemId)) return;
        out.push_back(row);
    });
    if (sorted) {
        std::stable_sort(out.begin(), out.end(),
                         [](const Json& a, const Json& b) { return intField(&a, "sort") < intField(&b, "sort"); });
    }
    return out;
}

// Starts from empty arrays, so a second run after a reload does not double the entries. The rows
// are copied: later changes to the tables show only after another run.
void ConfigRules::initShopList() {
    *_shopList = Json::array();
    *_vipList = Json::array();
    table("item").forEachRow([&](const Json& row) {
        if (intField(&row, "package") == 1) _shopList->push_back(row);
    });
    table("vip").forEachRow([&](const Json& row) {
        // Each row is wrapped in an object under `base`; level 0 gets no entry.
        if (row.is_object() && intField(&row, "lv") != 0) _vipList->push_back({{"base", row}});
    });
}

// Searches by the `ID` field, not by table key, so it costs a walk over the table. The shop lookup
// below does the same, while the store table spells its field `id`.
const Json* ConfigRules::getItemByID(int64_t id) const {
    return findRow("item", [&](const Json& row) { return intField(&row, "ID", -1) == id; });
}

const Json* ConfigRules::getShopByID(int64_t id) const {
    return findRow("shop", [&](const Json& row) { return intField(&row, "ID", -1) == id; });
}

const Json* ConfigRules::getStoreByID(int64_t id) const {
    return findRow("store", [&](const Json& row) { return intField(&row, "id", -1) == id; });
}

// ---- campaign map and dialogs ----

void ConfigRules::buildMapRewardData() {
    const ConfigTable& mapdata = table("mapdata");
    std::vector<std::pair<int64_t, ConfigKey>> withBoxes;
    // Only a keyed table can be searched again by key later; with a list, the result is no reward
    // rows.
    if (mapdata.isKeyed()) {
        for (const ConfigKey& key : mapdata.keys()) {
            const Json* row = mapdata.findById(key);
            auto it = row->find("boxRewardShowIcon");
            if (it != row->end() && it->is_array() && !it->empty())
                withBoxes.emplace_back(intField(row, "mapdataID"), key);
        }
    }
    // Ordered by `mapdataID`; rows with the same number keep the order of the table's keys.
    std::stable_sort(withBoxes.begin(), withBoxes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    _mapRewardKeys.clear();
    // Keys are kept rather than row pointers, so the readers look each row up afresh and can skip
    // one that no longer exists.
    for (auto& [id, key] : withBoxes) _mapRewardKeys.push_back(key);
}

Json ConfigRules::mapRewardData() const {
    Json out = Json::array();
    const ConfigTable& mapdata = table("mapdata");
    for (const auto& key : _mapRewardKeys)
        if (const Json* row = mapdata.findById(key)) out.push_back(*row);
    return out;
}

Json ConfigRules::getMapRewardTenData() {
    Json out = Json::array();
    ConfigTable* mapdata = findTable("mapdata");
    if (!mapdata) return out;
    auto facts = PlayerFacts::current();
    for (const auto& key : _mapRewardKeys) {
        // This is the table's own row, not a copy: the status written below stays in the loaded
        // table and shows in later reads of it.
        Json* row = mapdata->findById(key);
        if (!row) continue;
        int status = 3;  // before the campaign model every box is "not yet reached"
        const int64_t* barrierID = key.wholeNumber();
        if (facts && barrierID) status = facts->levelBoxStatus(*barrierID).value_or(3);
        // Boxes with status 1 are left out before the row is touched, so such a row keeps the
        // status written by an earlier call.
        if (status == 1) continue;
        (*row)["rewardBoxStatu"] = status;
        out.push_back(*row);
        if (out.size() > 10) break;
    }
    return out;
}

const Json* ConfigRules::getMapItemPos(int64_t index) const {
    const Json* row = table("mapItemPoint").findById(index);
    if (!row) DebugLog::log("getMapItemPos: no map item point " + std::to_string(index));
    return row;
}

const Json* ConfigRules::getPassChapterDialog(int64_t chapter) const {
    const Json* found = findRow("dialog", [&](const Json& row) {
        // Dividing by 100 drops the last two digits, which leaves the chapter: a `mapDataID` of
        // 1205 belongs to chapter 12. The first dialog of type 4 in that chapter is taken.
        return intField(&row, "type") == 4 && intField(&row, "mapDataID") / 100 == chapter;
    });
    if (!found) DebugLog::log("getPassChapterDialog: no chapter dialog for chapter " + std::to_string(chapter));
    return found;
}

const Json* ConfigRules::getRandActorDialog() const {
    const ConfigTable& dialogs = table("actorDialog");
    auto facts = PlayerFacts::current();
    // Before the player's facts exist the level counts as 0, so usually no row qualifies and the
    // fallback row is returned.
    int64_t level = facts ? facts->level() : 0;
    // Every row takes part, whatever its key: a table whose keys have gaps still offers
    // the rows past the gap. The draw only repeats while some row can end it; with none,
    // the row that opens first stands in, so the main view always has a dialog to show.
    std::vector<const Json*> rows;
    dialogs.forEachRow([&](const Json& row) { rows.push_back(&row); });
    const Json* lowest = nullptr;
    bool anyQualifies = false;
    for (const Json* row : rows) {
        // The comparison is strict: at level 10 a dialog with `openLv` 9 qualifies and one with 10
        // does not. The draw below must use the same test, or it might never end.
        if (intField(row, "openLv") < level) anyQualifies = true;
        if (!lowest || intField(row, "openLv") < intField(lowest, "openLv")) lowest = row;
    }
    // An empty table also leaves here, with `lowest` still null, so the draw never runs on an
    // empty list and callers must accept null.
    if (!anyQualifies) return lowest;
    auto& random = platform::Random::current();
    while (true) {
        // The draw runs from 1 to the number of rows, hence the - 1 for the index. Rows that do
        // not qualify are drawn again, which gives each qualifying row the same chance.
        const Json* row = rows[static_cast<size_t>(random.random(1, static_cast<int64_t>(rows.size())) - 1)];
        if (intField(row, "openLv") < level) return row;
    }
}
