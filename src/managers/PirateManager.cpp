#include "managers/PirateManager.h"

#include <nlohmann/json.hpp>

#include <string>

#include "config/ClientDB.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<PirateManager> g_pirateManager;

PirateManager::PirateManager() {
    // pirateArr, hots, featDB and the two top lists stay absent until the first reply.
    setValue("featValue", 0);
    setValue("damageValue", 0);
    setValue("featRank", 0);
    setValue("damageRank", 0);
    Json rewards = Json::array();
    if (g_clientDB) {
        if (const ConfigTable* table = g_clientDB->findTable("piratefeatsreward"))
            table->forEachRow([&rewards](const Json& row) { rewards.push_back(row); });
    }
    setValue("piratefeatsreward", rewards);
    setValue("fightData", Json{{"monHurt", Json::object()}});
    setValue("isFb", false);
    setValue("isDouble", false);
}

Json PirateManager::fightData() const {
    Json record = getValue("fightData");
    if (!record.is_object()) record = Json::object();
    if (!record.contains("monHurt") || !record["monHurt"].is_object()) record["monHurt"] = Json::object();
    return record;
}

void PirateManager::setFightPirate(const Json& pirate, int fightType) {
    setValue("fightData", Json{{"pirateID", JsonField::wholeOr(pirate, "id", 0)},
                               {"pirate", pirate},
                               {"type", fightType},
                               {"hurt", 0},
                               {"monHurt", Json::object()}});
}

int64_t PirateManager::getFightPirateID() const {
    const Json* pirate = JsonField::find(getValue("fightData"), "pirate");
    return pirate ? JsonField::wholeOr(*pirate, "id", 0) : 0;
}

const Json& PirateManager::getFightPirate() const {
    static const Json kNone = Json::object();
    const Json* pirate = JsonField::find(getValue("fightData"), "pirate");
    return pirate && pirate->is_object() ? *pirate : kNone;
}

int PirateManager::getFightType() const {
    return static_cast<int>(JsonField::wholeOr(getValue("fightData"), "type", 0));
}

std::map<int, double> PirateManager::getMonsterHurts() const {
    std::map<int, double> hurts;
    const Json* record = JsonField::find(getValue("fightData"), "monHurt");
    if (!record || !record->is_object()) return hurts;
    for (const auto& [key, value] : record->items()) {
        const auto pos = JsonField::numberFromText(key);
        if (pos) hurts[static_cast<int>(*pos)] = JsonField::number(value).value_or(0);
    }
    return hurts;
}

void PirateManager::addMonsterHurt(int battlePos, double damage) {
    Json record = fightData();
    Json& hurts = record["monHurt"];
    const std::string key = std::to_string(battlePos);
    hurts[key] = JsonField::number(hurts.value(key, Json(0))).value_or(0) + damage;
    setValue("fightData", record);
}

void PirateManager::resetMonsterHurts() {
    Json record = fightData();
    record["monHurt"] = Json::object();
    setValue("fightData", record);
}

void PirateManager::setFightHurt(double n) {
    Json record = fightData();
    record["hurt"] = n;
    setValue("fightData", record);
}

double PirateManager::getFightHurt() const {
    const Json* hurt = JsonField::find(getValue("fightData"), "hurt");
    return hurt ? JsonField::number(*hurt).value_or(0) : 0;
}

bool PirateManager::isDoubleReward() const { return getValue("isDouble") == Json(true); }
void PirateManager::setDoubleReward(bool flag) { setValue("isDouble", flag); }
void PirateManager::addFeatValue(int64_t n) { setValue("featValue", getFeatValue() + n); }
int64_t PirateManager::getFeatValue() const { return JsonField::whole(getValue("featValue")).value_or(0); }
void PirateManager::setFightBack(bool flag) { setValue("isFb", flag); }
bool PirateManager::isFightBack() const { return getValue("isFb") == Json(true); }

namespace {
// The `pirateArr` key of a pirate id sent as a number or as text.
std::optional<std::string> pirateKey(const Json& pirateID) {
    if (pirateID.is_string()) return pirateID.get<std::string>();
    if (auto id = JsonField::whole(pirateID)) return std::to_string(*id);
    return std::nullopt;
}
}  // namespace

void PirateManager::dealWithPirateData() {
    Json pirates = getValue("pirateArr");
    if (!pirates.is_object()) return;
    for (auto it = pirates.begin(); it != pirates.end(); ++it)
        if (it.value().is_object()) it.value()["pID"] = it.key();
    setValue("pirateArr", pirates);
}

std::optional<Json> PirateManager::getPirateByID(const Json& pirateID) const {
    const Json& pirates = getValue("pirateArr");
    auto key = pirateKey(pirateID);
    if (!key || !pirates.is_object()) return std::nullopt;
    auto it = pirates.find(*key);
    if (it == pirates.end()) return std::nullopt;
    return *it;
}

void PirateManager::sharePirate(const Json& pirateID) {
    auto key = pirateKey(pirateID);
    Json pirates = getValue("pirateArr");
    if (!key || !pirates.is_object()) return;
    auto it = pirates.find(*key);
    if (it == pirates.end() || !it->is_object()) return;
    (*it)["share"] = 1;
    setValue("pirateArr", pirates);
}

void PirateManager::updateFeatsReward(const Json& awardID) {
    Json feats = getValue("featDB");
    if (!feats.is_object()) feats = Json::object();
    if (!feats.contains("award") || !feats["award"].is_array()) feats["award"] = Json::array();
    feats["award"].push_back(awardID);
    setValue("featDB", feats);
}
