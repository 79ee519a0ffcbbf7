#include "devserver/RoleActs.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "devserver/AccountBook.h"
#include "devserver/AwardAnswers.h"
#include "devserver/DrawPrices.h"
#include "devserver/RoleLedger.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

Json dataOf(const Json& reply) {
    const Json* data = JsonField::find(reply, "data");
    return data && data->is_object() ? *data : Json::object();
}

Json& block(Json& state, const char* name) {
    if (!state[name].is_object()) state[name] = Json::object();
    return state[name];
}

// The asked pet's key: the request's `field` (a whole number or its text), else the
// canned reply's. Empty when the request names it in any other shape.
std::string askedPet(const Json& params, const char* field, const Json& cannedID) {
    if (const Json* asked = JsonField::find(params, field)) {
        std::optional<int64_t> id = JsonField::whole(*asked);
        if (!id && asked->is_string()) id = JsonField::wholeFromText(asked->get<std::string>());
        return id ? std::to_string(*id) : std::string();
    }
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
    : _world(world), _modules(configFolder, draws), _edits(_modules.get<RoleEdits>()),
      _handUp(_modules.get<HandUpAnswers>()), _energy(_modules.get<EnergyAnswers>()),
      _guideGifts(_modules.get<GuideGifts>()) {}

Json RoleActs::canned(const std::string& mod, const std::string& act, const WorldFolder::Addresses& addresses) const {
    auto reply = _world.actJson(mod, act, addresses);
    return reply && reply->is_object() ? *reply : Json();
}

const Json* RoleActs::startingPart(const char* part, const WorldFolder::Addresses& addresses,
                                   std::shared_ptr<const Json>& holder) const {
    holder = _world.actJson("Player", "roleInfo", addresses);
    const Json* data = holder ? JsonField::find(*holder, "data") : nullptr;
    return data && data->is_object() ? JsonField::find(*data, part) : nullptr;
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

void RoleActs::registerActs(ActTable& table) const {
    table.add("roleInfo", {[this](ActCall& call) { return roleInfo(call); }, ActTable::Storage::role, true, false});
    table.add("roleInfoEx", {[this](ActCall& call) { return roleInfoEx(call); }, ActTable::Storage::role, true});
    table.add("roleCreate", {[this](ActCall& call) { return roleCreate(call); }, ActTable::Storage::byAnswer, true});
    // The modules, each registering its acts from its own file.
    _modules.registerActs(table);
    table.setFallback([this](ActCall& call) { return cannedAct(call); });
}

bool RoleActs::hasCanned(const Request& request, const WorldFolder::Addresses& addresses) const {
    return _world.actJson(request.mod, request.act, addresses) != nullptr;
}

Reply RoleActs::answer(const ActTable::Act& act, const ActTable& table, const Request& request, const Json& params,
                       ActContext& context) const {
    // A world without a role of its own (the built-in one) keeps no roles.
    std::shared_ptr<const Json> startingReply;
    const bool keepsRoles = startingPart("roleDB", context.addresses, startingReply) != nullptr;
    WorldStore::Session* session = keepsRoles ? context.session : nullptr;
    WorldStore::Account* account = keepsRoles ? context.account : nullptr;
    std::optional<RoleMemo::Role> stored;
    if (session && account) stored = session->readRole(account->id, context.gameID);
    Json cannedReply = canned(request.mod, request.act, context.addresses);
    if (act.storage != ActTable::Storage::role) {
        ActContext kept = context;
        kept.session = session;
        kept.account = account;
        Json nothing = Json::object();
        ActCall call{request, params, nothing, kept, std::move(cannedReply), stored.has_value(), false, &_world, &table};
        return act.answer(call);
    }

    // A registered account meets role creation before it has a role; with new players off
    // the world's role is its own from the first request.
    const bool newbie = !stored && account && context.newPlayers && account->registered;
    const bool make = !stored && !newbie && session && account;
    Json state = stored ? std::move(stored->state) : newRole(context.addresses, "", std::nullopt, std::nullopt, context.now);
    // What the stored role was is its texts (see writeRole); a new player's starting role
    // is kept to see that the answer left it as it was.
    const Json starting = newbie ? state : Json();
    // The idle battle's income is the world's: each act of the role sees it paid first.
    // So are the waits of the free draws and the day's free draws.
    if (stored && act.settles) {
        _handUp.settleIdle(state, context.now);
        DrawPrices::settle(state, context.now);
    }
    ActCall call{request, params, state, context, std::move(cannedReply), stored.has_value(), newbie, &_world, &table};
    Reply reply = act.answer(call);
    if (reply.code != "success") return reply;
    if (newbie) {
        if (state != starting) return Reply::error("role_not_exist");
        return reply;
    }
    if (!session || !account) return reply;
    // A tutorial step heard for the first time gives its gift with this reply.
    _guideGifts.give(state, context.guideSteps, reply);
    const bool saved = make ? session->addRole(account->id, context.gameID, state)
                            : session->writeRole(account->id, context.gameID, std::move(*stored), std::move(state));
    if (!saved) return Reply::error("common_server_error").withMessage("devserver: the role could not be stored");
    return reply;
}

Reply RoleActs::roleInfoEx(ActCall& call) const {
    Json reply = call.canned;
    Json data = dataOf(reply);
    const Json& extended = call.state[EXTENDED_BLOCK];
    for (auto it = data.begin(); it != data.end(); ++it)
        if (extended.is_object() && extended.contains(it.key())) it.value() = extended[it.key()];
    // The awake item stock is the role's own, which the awake acts change.
    if (data.contains("awakeItemDB") && call.state.contains("awakeItemDB")) data["awakeItemDB"] = call.state["awakeItemDB"];
    // The plunder contest's record rides on the login once the role has reached it.
    if (EnergyAnswers::opensFor(call.state)) data["energyInfo"] = _energy.record(call.state, call.context.now);
    reply["data"] = data;
    if (auto answered = Reply::fromJson(reply)) return *answered;
    return Reply::success(data);
}

Reply RoleActs::roleInfo(ActCall& call) const {
    ActContext& context = call.context;
    // A login ends the last one's idle battle (its offline award starts it again) and
    // brings the draws' waits to now.
    if (call.hasRole) {
        _handUp.endIdle(call.state);
        DrawPrices::settle(call.state, context.now);
    }
    Json reply = call.canned;
    if (call.newbie) {
        const Json template_ = dataOf(reply);
        if (!reply.is_object()) reply = Json{{"code", "success"}};
        reply["data"] = {{"newbie", 1},
                         {"praiseCnt", template_.value("praiseCnt", Json(0))},
                         {"marks", template_.value("marks", Json::object())}};
        AccountBook::enterServer(*context.account, context.gameID);
        return Reply::fromJson(reply).value_or(Reply::success(reply["data"]));
    }
    if (!reply.is_object()) return Reply::error("common_act_unknown").withMessage("devserver: nothing answers roleInfo");
    Json data = dataOf(reply);
    for (auto it = data.begin(); it != data.end(); ++it)
        if (call.state.contains(it.key())) it.value() = call.state[it.key()];
    data["newbie"] = 0;
    data["guide"] = context.account ? context.account->guide : Json::array();
    reply["data"] = data;
    if (context.account) AccountBook::enterServer(*context.account, context.gameID);
    auto answered = Reply::fromJson(reply);
    return answered ? *answered : Reply::success(data);
}

Reply RoleActs::roleCreate(ActCall& call) const {
    const Json& params = call.params;
    ActContext& context = call.context;
    const std::optional<std::string> decoded = RoleEdits::decodeName(JsonField::textOr(params, "name", ""));
    if (!decoded) return Reply::error("common_text_invalid");
    const std::string& name = *decoded;
    if (blank(name)) return Reply::error("role_name_empty");
    if (name.size() > kMaxNameBytes) return Reply::error("role_name_too_long");
    if (call.hasRole) return Reply::error("role_exist");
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
    // The role's life starts now: the newcomer events count their days from here.
    block(state, "roleDB")["registerTime"] = context.now;
    if (session && context.account && !session->addRole(context.account->id, context.gameID, state))
        return Reply::error("common_server_error").withMessage("devserver: the role could not be stored");
    Json reply = canned("Player", "roleCreate", context.addresses);
    if (!reply.is_object()) reply = Json{{"code", "success"}};
    reply["data"] = {{"roleID", roleID}, {"roleName", name}};
    auto answered = Reply::fromJson(reply);
    return answered ? *answered : Reply::success(reply["data"]);
}

Reply RoleActs::cannedAct(ActCall& call) const {
    const Request& request = call.request;
    const Json& params = call.params;
    ActContext& context = call.context;
    Json& state = call.state;
    const std::string& act = request.act;
    if (!_world.actJson(request.mod, act, context.addresses) && !call.canned.is_object())
        return Reply::error("common_act_unknown").withMessage("devserver: nothing answers " + act);
    auto reply = Reply::fromJson(call.canned);
    if (!reply)
        return Reply::error("common_act_unknown").withMessage("devserver: the canned reply of " + act + " is not a reply object");
    if (reply->code != "success") return *reply;
    Json data = Json::parse(reply->dataText.empty() ? "{}" : reply->dataText, nullptr, false);
    if (!data.is_object()) return *reply;

    // The client books what the reply names as taken and given (the costs, the items used,
    // the drops) on top of the blocks the reply carries: those are the role as it stood
    // before the act, so that after the booking the client holds what is stored. Only the
    // blocks the reply can carry are kept from before: the reply's own names.
    Json before = Json::object();
    auto keepBefore = [&](const std::string& key) {
        if (key != EXTENDED_BLOCK && !before.contains(key))
            if (auto it = state.find(key); it != state.end()) before[key] = *it;
    };
    for (auto it = data.begin(); it != data.end(); ++it) keepBefore(it.key());
    std::set<std::string> records;
    if (!isRead(act)) {
        for (const char* cost : {"diamondExpend", "drawDiamond"})
            if (auto amount = JsonField::wholeAt(data, cost); amount && *amount > 0 && !RoleLedger::spendFromRole(state, "diamond", *amount))
                return Reply::error("role_diamond_not_enough");
        // The ticket a draw names as used.
        if (auto item = JsonField::wholeAt(data, "drawItemID")) {
            const int64_t used = JsonField::wholeOr(data, "drawItemNum", 0);
            if (used < 0 || (used > 0 && !RoleLedger::take(state, *item, used))) return Reply::error("item_not_enough");
        }
        if (auto stone = JsonField::wholeAt(data, "stoneID")) {
            Json& stones = block(state, "stoneDB");
            const std::string key = std::to_string(*stone);
            const int64_t held = JsonField::wholeOr(stones, key.c_str(), 0);
            const int64_t cost = JsonField::wholeOr(data, "stoneCount", 0);
            if (cost < 0 || held < cost) return Reply::error("common_game_praram");
            stones[key] = held - cost;
        }
        if (auto gold = JsonField::wholeAt(data, "rewardGold"); gold && *gold > 0) RoleLedger::addToRole(state, "gold", *gold);
        for (const char* list : {"dropData", "dropDataArr"})
            if (data.contains(list)) RoleLedger::creditDrops(state, data[list]);
        // The records a change answers (VIP, draws, mall) are the role's from now on.
        for (auto it = data.begin(); it != data.end(); ++it) {
            const std::string& key = it.key();
            if (key != "roleDB" && key != "petDB" && key.size() > 2 && key.compare(key.size() - 2, 2, "DB") == 0 &&
                it.value().is_object()) {
                state[key] = it.value();
                records.insert(key);
            }
        }
        // A pet the reply changes: the asked one, which the role must own, takes the change
        // the world's reply makes to its own pet; a pet the world's roster lacks is a new one.
        // The starting role's pets, as the world's reply gives them.
        std::shared_ptr<const Json> startingReply;
        const Json* startingPets = startingPart("petDB", context.addresses, startingReply);
        static const Json kNoPets = Json::object();
        const Json& roster = startingPets && startingPets->is_object() ? *startingPets : kNoPets;
        for (const auto& [idField, dataField] : {std::pair{"petID", "petData"}, std::pair{"targetID", "targetData"}}) {
            if (!data.contains(idField) || !data.contains(dataField) || !data[dataField].is_object()) continue;
            const std::string cannedKey = askedPet(Json::object(), idField, data[idField]);
            Json& pets = block(state, "petDB");
            std::string key;
            if (!roster.contains(cannedKey)) {
                // The world's id for it while the role has no pet under that id.
                key = !cannedKey.empty() && !pets.contains(cannedKey) ? cannedKey : std::to_string(RoleLedger::nextPetId(state));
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
        if (it.key() != EXTENDED_BLOCK && !records.count(it.key()) && before.contains(it.key()))
            it.value() = before[it.key()];
    reply->dataText = data.dump();
    return *reply;
}

}  // namespace devserver
