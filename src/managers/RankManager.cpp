#include "managers/RankManager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<RankManager> g_rankManager;

RankManager::RankManager()
    : _rankList(std::make_unique<Json>(Json::object())),
      _praiseList(std::make_unique<Json>()),
      _luckSeat(std::make_unique<Json>(Json::array())) {}

RankManager::~RankManager() = default;

void RankManager::setRankByType(int64_t type, const Json& ids, const Json& hots) {
    Json list = Json::array();
    if (ids.is_array()) {
        int64_t rank = 0;
        for (const Json& id : ids) {
            ++rank;
            const auto roleID = JsonField::whole(id);
            const Json* record = roleID ? JsonField::find(hots, std::to_string(*roleID)) : nullptr;
            if (!record || !record->is_object()) continue;
            Json entry = *record;
            entry["rank"] = rank;
            entry["ID"] = *roleID;
            list.push_back(std::move(entry));
        }
    }
    (*_rankList)[std::to_string(type)] = std::move(list);
}

const Json* RankManager::getRankByType(int64_t type) const { return JsonField::find(*_rankList, std::to_string(type)); }

const Json* RankManager::getRole(int64_t type, int64_t id) const {
    const Json* list = getRankByType(type);
    if (!list) return nullptr;
    for (const Json& record : *list)
        if (JsonField::wholeOr(record, "ID", 0) == id) return &record;
    return nullptr;
}

void RankManager::setPraiseList(const Json& ids) { *_praiseList = ids.is_array() ? ids : Json(); }

const Json& RankManager::getPraiseList() const { return *_praiseList; }

bool RankManager::hasPraise(int64_t id) const {
    if (!_praiseList->is_array()) return false;
    for (const Json& praised : *_praiseList)
        if (JsonField::whole(praised) == id) return true;
    return false;
}

void RankManager::setLuckSeat(const Json& places) { *_luckSeat = places.is_array() ? places : Json::array(); }

const Json& RankManager::getLuckSeat() const { return *_luckSeat; }

bool RankManager::isLuckSeat(int64_t place) const {
    for (const Json& seat : *_luckSeat)
        if (JsonField::whole(seat) == place) return true;
    return false;
}
