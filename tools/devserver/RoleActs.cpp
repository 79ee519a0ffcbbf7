#include "devserver/RoleActs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "devserver/AccountBook.h"
#include "devserver/AwardAnswers.h"
#include "devserver/BattleResults.h"
#include "devserver/FormationAnswers.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

// The currencies a drop or an award pays into the role record, by object type id.
struct Currency {
    int64_t typeID;
    const char* field;
};
constexpr Currency kCurrencies[] = {{43001, "gold"},   {43501, "diamond"},      {44001, "starCoin"}, {44501, "honor"},
                                    {46001, "titan"},  {47001, "prestige"},     {47501, "spirit"},   {43555, "medal"},
                                    {43557, "battlepet_coin"}, {42005, "hp"},   {42505, "mp"}};
// What a battle result's own fields grant, as role record fields.
constexpr const char* kResultGains[] = {"gold", "exp", "diamond", "honor", "titan", "prestige", "medal"};
// The object kinds (type id / 10000) that are counted in a role's collection.
struct Collection {
    int64_t kind;
    const char* block;
};
constexpr Collection kCollections[] = {{2, "stoneDB"}, {4, "itemDB"}, {8, "awakeItemDB"}};
constexpr int64_t kPetDropType = DrawGenerator::PET_DROP_TYPE;

Json dataOf(const Json& reply) {
    const Json* data = JsonField::find(reply, "data");
    return data && data->is_object() ? *data : Json::object();
}

Json& block(Json& state, const char* name) {
    if (!state[name].is_object()) state[name] = Json::object();
    return state[name];
}

int64_t kindOf(int64_t typeID) { return typeID >= 0 ? typeID / 10000 : -1; }

// The id the role's next pet gets: above every pet it has, and above the world's roster.
int64_t nextPetId(const Json& state) {
    int64_t next = DrawGenerator::FIRST_PET_ID;
    if (const Json* pets = JsonField::find(state, "petDB"); pets && pets->is_object())
        for (auto it = pets->begin(); it != pets->end(); ++it)
            if (auto id = JsonField::wholeFromText(it.key())) next = std::max(next, *id + 1);
    return next;
}

// A new pet's record: level 1, in no team, nothing trained.
Json newPet(int64_t kind) {
    return Json{{"id", kind},
                {"level", 1},
                {"exp", 0},
                {"grade", 0},
                {"evolve", 0},
                {"formation", 0},
                {"formation_p", 0},
                {"ally", 0},
                {"wait_for_battle", 0},
                {"temple", 0},
                {"power", 0},
                {"culture", {{"hp", {0, 0}}, {"atk", {0, 0}}, {"def", {0, 0}}, {"spe", {0, 0}}}},
                {"potential", {{"exp", 0}, {"level", 1}, {"time", 0}}},
                {"feeds", {{"exp", 0}, {"gold", 0}, {"pot", 0}, {"pet", 0}, {"item", 0}}},
                {"awake", {{"level", 0}, {"wear", {0, 0, 0, 0}}}},
                {"skillLvl", 1}};
}

void addToRole(Json& state, const char* field, int64_t amount) {
    Json& role = block(state, "roleDB");
    role[field] = JsonField::wholeOr(role, field, 0) + amount;
}

// Credits `count` of the object to the role: a currency into its record, a stone, item or
// awakening item into its collection. False for an object the world does not keep.
bool credit(Json& state, int64_t typeID, int64_t count) {
    for (const Currency& currency : kCurrencies)
        if (currency.typeID == typeID) {
            addToRole(state, currency.field, count);
            return true;
        }
    for (const Collection& collection : kCollections)
        if (collection.kind == kindOf(typeID)) {
            Json& held = block(state, collection.block);
            const std::string key = std::to_string(typeID);
            held[key] = JsonField::wholeOr(held, key.c_str(), 0) + count;
            return true;
        }
    return false;
}

// Credits a drop list; a pet drop joins the role as a new pet, and the drop names its id.
void creditDrops(Json& state, Json& drops) {
    if (!drops.is_array()) return;
    for (Json& drop : drops) {
        if (!drop.is_object()) continue;
        const int64_t typeID = JsonField::wholeOr(drop, "objectID", 0);
        const int64_t count = JsonField::wholeOr(drop, "objectCount", 0);
        if (JsonField::wholeOr(drop, "dropType", 0) == kPetDropType) {
            const int64_t id = nextPetId(state);
            block(state, "petDB")[std::to_string(id)] = newPet(typeID);
            drop["petID"] = id;
        } else if (count != 0 && !credit(state, typeID, count)) {
            platform::Log::debug("devserver: a drop of {} is not kept", typeID);
        }
    }
}

// What a battle result grants: its own gains, and the drops of its lists.
void creditResult(Json& state, Json& data) {
    for (const char* field : kResultGains)
        if (auto amount = JsonField::wholeAt(data, field); amount && *amount != 0) addToRole(state, field, *amount);
    for (const char* list : {"dropData", "cardDrop"})
        if (data.contains(list)) creditDrops(state, data[list]);
    for (const char* nested : {"allDrop", "dropArr"})
        if (data.contains(nested) && data[nested].is_array())
            for (Json& part : data[nested]) creditResult(state, part);
}

bool spendFromRole(Json& state, const char* field, int64_t amount) {
    Json& role = block(state, "roleDB");
    const int64_t held = JsonField::wholeOr(role, field, 0);
    if (held < amount) return false;
    role[field] = held - amount;
    return true;
}

// The asked pet's key: the request's `field`, else the canned reply's.
std::string askedPet(const Json& params, const char* field, const Json& cannedID) {
    if (auto id = JsonField::whole(params.value(field, Json()))) return std::to_string(*id);
    if (auto id = JsonField::wholeFromText(params.value(field, std::string()))) return std::to_string(*id);
    if (cannedID.is_string()) return cannedID.get<std::string>();
    if (auto id = JsonField::whole(cannedID)) return std::to_string(*id);
    return {};
}

bool blank(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

bool isRead(const std::string& act) {
    return act.rfind("get", 0) == 0 || act.rfind("query", 0) == 0 || act == "allianceInfo";
}

}  // namespace

RoleActs::RoleActs(const WorldFolder& world, const std::string& configFolder, DrawGenerator* draws)
    : _world(world), _draws(draws), _edits(configFolder), _team(configFolder), _sale(configFolder) {}

Json RoleActs::canned(const std::string& mod, const std::string& act, const WorldFolder::Addresses& addresses) const {
    Json reply = Json::parse(_world.actFile(mod, act, addresses).value_or(""), nullptr, false);
    return reply.is_object() ? reply : Json();
}

Json RoleActs::newRole(const WorldFolder::Addresses& addresses, const std::string& name, std::optional<int64_t> face,
                       std::optional<int64_t> roleID, int64_t now) const {
    Json state = dataOf(canned("Player", "roleInfo", addresses));
    state.erase("newbie");
    state.erase("guide");  // the account's finished steps answer it
    state[AwardAnswers::BLOCK] = AwardAnswers::startingAwards(canned("AwardCenter", "awardCenter", addresses), now);
    if (const Json draws = dataOf(canned("Mall", "getDrawData", addresses)); draws.contains("drawDB"))
        state["drawDB"] = draws["drawDB"];
    state[EXTENDED_BLOCK] = dataOf(canned("Player", "roleInfoEx", addresses));
    if (!name.empty()) block(state, "roleDB")["roleName"] = name;
    if (roleID) block(state, "roleDB")["roleID"] = *roleID;
    if (face) state["face"] = *face;
    return state;
}

bool RoleActs::answers(const Request& request, const WorldFolder::Addresses& addresses) const {
    const std::string& act = request.act;
    return BattleResults::answers(act) || RoleEdits::answers(act) || FormationAnswers::answers(act) ||
           TeamAnswers::answers(act) || SaleAnswers::answers(act) || AwardAnswers::answers(act) ||
           _world.actFile(request.mod, act, addresses).has_value();
}

Reply RoleActs::answer(const Request& request, const Json& params, Context& context) const {
    // A world without a role of its own (the built-in one) keeps no roles.
    const bool keepsRoles = dataOf(canned("Player", "roleInfo", context.addresses)).contains("roleDB");
    WorldStore::Session* session = keepsRoles ? context.session : nullptr;
    WorldStore::Account* account = keepsRoles ? context.account : nullptr;
    std::optional<Json> stored;
    if (session && account) stored = session->loadRole(account->id, context.gameID);
    if (request.act == "roleCreate") {
        Context kept = context;
        kept.session = session;
        kept.account = account;
        return roleCreate(params, kept, stored.has_value());
    }

    // A registered account meets role creation before it has a role; with new players off
    // the world's role is its own from the first request.
    const bool newbie = !stored && account && context.newPlayers && account->registered;
    if (newbie && request.act == "roleInfo") {
        Json reply = canned(request.mod, "roleInfo", context.addresses);
        const Json template_ = dataOf(reply);
        if (!reply.is_object()) reply = Json{{"code", "success"}};
        reply["data"] = {{"newbie", 1},
                         {"praiseCnt", template_.value("praiseCnt", Json(0))},
                         {"marks", template_.value("marks", Json::object())}};
        AccountBook::enterServer(*account, context.gameID);
        return Reply::fromJson(reply).value_or(Reply::success(reply["data"]));
    }
    const bool make = !stored && !newbie && session && account;
    Json state = stored ? *stored : newRole(context.addresses, "", std::nullopt, std::nullopt, context.now);
    const Json before = state;
    Reply reply = answerAct(request, params, context, state);
    if (reply.code != "success") return reply;
    if (newbie) {
        if (state != before) return Reply::error("role_not_exist");
        return reply;
    }
    if (!session || !account) return reply;
    const bool saved = make ? session->addRole(account->id, context.gameID, state)
                            : session->saveRole(account->id, context.gameID, before, state);
    if (!saved) return Reply::error("common_server_error").withMessage("devserver: the role could not be stored");
    return reply;
}

Reply RoleActs::answerAct(const Request& request, const Json& params, Context& context, Json& state) const {
    const std::string& act = request.act;
    if (act == "roleInfo") return roleInfo(request, context, state);
    if (act == "roleInfoEx") {
        Json reply = canned(request.mod, act, context.addresses);
        Json data = dataOf(reply);
        const Json& extended = state[EXTENDED_BLOCK];
        for (auto it = data.begin(); it != data.end(); ++it)
            if (extended.is_object() && extended.contains(it.key())) it.value() = extended[it.key()];
        reply["data"] = data;
        if (auto answered = Reply::fromJson(reply)) return *answered;
        return Reply::success(data);
    }
    if (auto result = BattleResults::answer(act, params)) {
        if (result->code != "success") return *result;
        Json data = Json::parse(result->dataText.empty() ? "{}" : result->dataText, nullptr, false);
        if (data.is_object()) {
            creditResult(state, data);
            result->dataText = data.dump();
        }
        return *result;
    }
    if (RoleEdits::answers(act)) {
        const int64_t self = context.account ? context.account->id : 0;
        return _edits.answer(act, params, state, [&](const std::string& name) {
            return context.session && context.session->nameTaken(context.gameID, name, self);
        });
    }
    if (auto result = FormationAnswers::answer(act, params, state)) return *result;
    if (auto result = _team.answer(act, params, state)) return *result;
    if (auto result = _sale.answer(act, params, state)) return *result;
    if (AwardAnswers::answers(act)) {
        auto result = *AwardAnswers::answer(act, params, state, canned("AwardCenter", "awardCenter", context.addresses));
        if (act == "takeAward" && result.code == "success") {
            Json data = Json::parse(result.dataText, nullptr, false);
            if (data.is_object() && data.contains("dropData")) creditDrops(state, data["dropData"]);
        }
        return result;
    }
    return cannedAct(request, params, context, state);
}

Reply RoleActs::roleInfo(const Request& request, Context& context, Json& state) const {
    Json reply = canned(request.mod, "roleInfo", context.addresses);
    if (!reply.is_object()) return Reply::error("common_act_unknown").withMessage("devserver: nothing answers roleInfo");
    Json data = dataOf(reply);
    for (auto it = data.begin(); it != data.end(); ++it)
        if (state.contains(it.key())) it.value() = state[it.key()];
    data["newbie"] = 0;
    data["guide"] = context.account ? context.account->guide : Json::array();
    reply["data"] = data;
    if (context.account) AccountBook::enterServer(*context.account, context.gameID);
    auto answered = Reply::fromJson(reply);
    return answered ? *answered : Reply::success(data);
}

Reply RoleActs::roleCreate(const Json& params, Context& context, bool hasRole) const {
    const std::string name = RoleEdits::decodeName(JsonField::textOr(params, "name", ""));
    if (blank(name)) return Reply::error("role_name_empty");
    if (name.size() > kMaxNameBytes) return Reply::error("role_name_too_long");
    if (hasRole) return Reply::error("role_exist");
    const Json starting = newRole(context.addresses, name, std::nullopt, std::nullopt, context.now);
    std::optional<int64_t> face;
    if (params.contains("face")) {
        face = JsonField::whole(params["face"]);
        if (!face || !_edits.faceAllowed(*face, starting)) return Reply::error("role_face_locked");
    }
    WorldStore::Session* session = context.session;
    const int64_t self = context.account ? context.account->id : 0;
    if (session && session->nameTaken(context.gameID, name, self)) return Reply::error("role_name_exist");
    const int64_t worldRole = JsonField::wholeOr(starting.value("roleDB", Json::object()), "roleID", 0);
    int64_t roleID = worldRole;
    if (session) {
        const int64_t highest = session->highestRoleId(context.gameID);
        if (highest > 0) roleID = std::max(highest, worldRole) + 1;
    }
    Json state = newRole(context.addresses, name, face, roleID, context.now);
    if (session && context.account && !session->addRole(context.account->id, context.gameID, state))
        return Reply::error("common_server_error").withMessage("devserver: the role could not be stored");
    Json reply = canned("Player", "roleCreate", context.addresses);
    if (!reply.is_object()) reply = Json{{"code", "success"}};
    reply["data"] = {{"roleID", roleID}, {"roleName", name}};
    auto answered = Reply::fromJson(reply);
    return answered ? *answered : Reply::success(reply["data"]);
}

Reply RoleActs::cannedAct(const Request& request, const Json& params, Context& context, Json& state) const {
    const std::string& act = request.act;
    auto text = _world.actFile(request.mod, act, context.addresses);
    if (!text) return Reply::error("common_act_unknown").withMessage("devserver: nothing answers " + act);
    auto reply = Reply::fromJson(Json::parse(*text, nullptr, false));
    if (!reply)
        return Reply::error("common_act_unknown").withMessage("devserver: the canned reply of " + act + " is not a reply object");
    if (_draws)
        if (auto drawn = _draws->answer(act, params, request.value("uuid"), *reply)) reply = *drawn;
    if (reply->code != "success") return *reply;
    Json data = Json::parse(reply->dataText.empty() ? "{}" : reply->dataText, nullptr, false);
    if (!data.is_object()) return *reply;

    if (!isRead(act)) {
        for (const char* cost : {"diamondExpend", "drawDiamond"})
            if (auto amount = JsonField::wholeAt(data, cost); amount && *amount > 0 && !spendFromRole(state, "diamond", *amount))
                return Reply::error("role_diamond_not_enough");
        if (auto stone = JsonField::wholeAt(data, "stoneID")) {
            Json& stones = block(state, "stoneDB");
            const std::string key = std::to_string(*stone);
            const int64_t held = JsonField::wholeOr(stones, key.c_str(), 0);
            const int64_t cost = JsonField::wholeOr(data, "stoneCount", 0);
            if (cost < 0 || held < cost) return Reply::error("common_game_praram");
            stones[key] = held - cost;
        }
        if (auto gold = JsonField::wholeAt(data, "rewardGold"); gold && *gold > 0) addToRole(state, "gold", *gold);
        for (const char* list : {"dropData", "dropDataArr"})
            if (data.contains(list)) creditDrops(state, data[list]);
        // The records a change answers (VIP, draws, mall) are the role's from now on.
        for (auto it = data.begin(); it != data.end(); ++it) {
            const std::string& key = it.key();
            if (key != "roleDB" && key != "petDB" && key.size() > 2 && key.compare(key.size() - 2, 2, "DB") == 0 &&
                it.value().is_object())
                state[key] = it.value();
        }
        // A pet the reply changes: the asked one, which the role must own, takes the change
        // the world's reply makes to its own pet; a pet the world's roster lacks is a new one.
        const Json roster =
            newRole(context.addresses, "", std::nullopt, std::nullopt, context.now).value("petDB", Json::object());
        for (const auto& [idField, dataField] : {std::pair{"petID", "petData"}, std::pair{"targetID", "targetData"}}) {
            if (!data.contains(idField) || !data.contains(dataField) || !data[dataField].is_object()) continue;
            const std::string cannedKey = askedPet(Json::object(), idField, data[idField]);
            Json& pets = block(state, "petDB");
            std::string key;
            if (!roster.contains(cannedKey)) {
                // The world's id for it while the role has no pet under that id.
                key = !cannedKey.empty() && !pets.contains(cannedKey) ? cannedKey : std::to_string(nextPetId(state));
                pets[key] = data[dataField];
            } else {
                key = askedPet(params, idField, data[idField]);
                if (key.empty() || !pets.contains(key) || !pets[key].is_object()) return Reply::error("common_game_praram");
                const Json& was = roster[cannedKey];
                for (auto it = data[dataField].begin(); it != data[dataField].end(); ++it)
                    if (!was.contains(it.key()) || was[it.key()] != it.value()) pets[key][it.key()] = it.value();
            }
            data[idField] = key;
            data[dataField] = pets[key];
        }
    }
    for (auto it = data.begin(); it != data.end(); ++it)
        if (it.key() != EXTENDED_BLOCK && state.contains(it.key())) it.value() = state[it.key()];
    reply->dataText = data.dump();
    return *reply;
}

}  // namespace devserver
