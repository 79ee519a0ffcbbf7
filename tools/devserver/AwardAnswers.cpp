#include "devserver/AwardAnswers.h"

#include "platform/core/JsonField.h"

namespace devserver {

using platform::Json;
using platform::JsonField;

namespace {

const Json* awardList(const Json& canned) {
    const Json* data = JsonField::find(canned, "data");
    const Json* list = data ? JsonField::find(*data, "awardCenterDB") : nullptr;
    return list && list->is_array() ? list : nullptr;
}

}  // namespace

bool AwardAnswers::answers(const std::string& act) { return act == "awardCenter" || act == "takeAward"; }

std::optional<Reply> AwardAnswers::answer(const std::string& act, const Json& params, const std::string& uuid,
                                          const Json& canned) {
    if (!answers(act)) return std::nullopt;
    const Json* list = awardList(canned);
    std::lock_guard lock(_mutex);
    std::set<int64_t>& taken = _taken[uuid];
    if (act == "awardCenter") {
        Json reply = canned.is_object() ? canned : Json{{"code", "success"}};
        Json left = Json::array();
        if (list)
            for (const Json& award : *list)
                if (!taken.count(JsonField::wholeOr(award, "awardID", 0))) left.push_back(award);
        if (!reply["data"].is_object()) reply["data"] = Json::object();
        reply["data"]["awardCenterDB"] = left;
        if (auto answered = Reply::fromJson(reply)) return answered;
        return Reply::success({{"awardCenterDB", left}});
    }

    auto id = JsonField::whole(params.value("awardID", Json()));
    if (!id || !list || taken.count(*id)) return Reply::error("common_game_praram");
    for (const Json& award : *list) {
        if (JsonField::wholeOr(award, "awardID", 0) != *id) continue;
        Json drops = Json::array();
        if (const Json* objs = JsonField::find(award, "objs"); objs && objs->is_object())
            for (auto it = objs->begin(); it != objs->end(); ++it) {
                auto typeID = JsonField::wholeFromText(it.key());
                if (typeID) drops.push_back({{"objectID", *typeID}, {"objectCount", it.value()}});
            }
        taken.insert(*id);
        return Reply::success({{"dropData", drops}});
    }
    return Reply::error("common_game_praram");
}

}  // namespace devserver
