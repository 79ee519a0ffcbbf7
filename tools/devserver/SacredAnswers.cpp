#include "devserver/SacredAnswers.h"

#include <nlohmann/json.hpp>

#include "devserver/RoleLedger.h"
#include "devserver/WorldFolder.h"
#include "platform/core/JsonField.h"

namespace devserver {

namespace {

using platform::Json;
using platform::JsonField;

const Json& paramsOf(const Json& params) {
    const Json* inner = JsonField::find(params, "params");
    return inner && inner->is_object() ? *inner : params;
}

Json dataOf(const Json& canned) {
    const Json* data = JsonField::find(canned, "data");
    return data && data->is_object() ? *data : Json();
}

const char* const kNames[] = {"Brisk", "Coral", "Dune", "Ember", "Frost", "Gale", "Haze", "Iris", "Jade", "Kestrel"};

}  // namespace

SacredAnswers::SacredAnswers(const std::string& configFolder) {
    for (const Json& row : WorldFolder::readTable(configFolder + "Control.json")) {
        const std::string name = row.value("name", std::string());
        const int64_t value = JsonField::whole(row.value("value", Json())).value_or(0);
        if (name == "fierce_level") _openLevel = value;
        if (name == "fierce_challengenum") _challenges = value;
        if (name == "fierce_challengenum_buy") _purchases = value;
    }
    for (const Json& row : WorldFolder::readTable(configFolder + "costCount.json"))
        if (JsonField::wholeOr(row, "costType", 0) == kCostType)
            _costs[JsonField::wholeOr(row, "count", 0)] = JsonField::wholeOr(row, "cost", 0);
}

void SacredAnswers::registerActs(ActTable& table) const {
    for (const char* act : {"wonderqueryInfo", "wonderbuyChallengeNum", "wonderleaderBoards"})
        table.add(std::string("Wonder.") + act,
                  [this, act](ActCall& call) { return answer(act, call.params, call.state, call.canned); });
}

Json& SacredAnswers::record(Json& state) const {
    Json& db = state[BLOCK];
    if (!db.is_object())
        db = {{"room", 0}, {"captain", 0}, {"challenge_num", _challenges}, {"buy_challenge_num", _purchases},
              {"score", 0}, {"honor", 0}};
    return db;
}

Reply SacredAnswers::answer(const std::string& act, const Json& rawParams, Json& state, const Json& canned) const {
    const Json* role = JsonField::find(state, "roleDB");
    if (JsonField::wholeOr(role, "level", 0) < _openLevel) return Reply::error("common_system_not_open");
    const Json& params = paramsOf(rawParams);
    Json& db = record(state);
    const Json* rank = JsonField::find(state, RANK);
    const int64_t myRank = JsonField::wholeOr(rank, "myRank", 0);

    if (act == "wonderbuyChallengeNum") return buy(params, state);
    if (act == "wonderleaderBoards") {
        if (JsonField::whole(params.value("ranktype", Json())) != 0) return Reply::error("common_game_praram");
        const Json own = dataOf(canned);
        if (const Json* board = JsonField::find(own, "rankinfo"); board && board->is_array())
            return Reply::success(Json{{"myRank", myRank}, {"rankinfo", *board}});
        Json board = Json::array();
        for (int64_t r = 1; r <= kBoardSize; ++r)
            board.push_back({{"rank", r},
                             {"face", (r - 1) % 6 + 1},
                             {"vip", r % 3},
                             {"name", kNames[r - 1]},
                             {"honor", 5000 - r * 300},
                             {"server", 1},
                             {"ID", r}});  // an arena ladder place: its detail is answered
        return Reply::success(Json{{"myRank", myRank}, {"rankinfo", board}});
    }

    Json data = {{"wonderDB", db},
                 {"myRank", myRank},
                 {"titleID", JsonField::wholeOr(rank, "titleID", 0)},
                 {"startBattleCD", 0}};
    const Json* room = JsonField::find(state, ROOM);
    if (JsonField::wholeOr(db, "room", 0) > 0 && room && room->is_object()) data[ROOM] = *room;
    return Reply::success(data);
}

Reply SacredAnswers::buy(const Json& params, Json& state) const {
    const auto num = JsonField::whole(params.value("num", Json()));
    if (!num || *num < 1) return Reply::error("common_game_praram");
    Json& db = record(state);
    const int64_t left = JsonField::wholeOr(db, "buy_challenge_num", 0);
    if (*num > left) return Reply::error("wonder_buy_num_not_enough");
    const int64_t bought = _purchases - left;
    int64_t price = 0;
    for (int64_t i = 1; i <= *num; ++i) {
        auto cost = _costs.find(bought + i);
        price += cost == _costs.end() ? 0 : cost->second;
    }
    if (!RoleLedger::spendFromRole(state, "diamond", price)) return Reply::error("role_diamond_not_enough");
    db["buy_challenge_num"] = left - *num;
    db["challenge_num"] = JsonField::wholeOr(db, "challenge_num", 0) + *num;
    Json data = {{"wonderDB", db}, {"diamondExpend", price}};
    const Json* room = JsonField::find(state, ROOM);
    if (JsonField::wholeOr(db, "room", 0) > 0 && room && room->is_object()) data[ROOM] = *room;
    return Reply::success(data);
}

}  // namespace devserver
