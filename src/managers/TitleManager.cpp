#include "managers/TitleManager.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/ModelRevision.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

std::unique_ptr<TitleManager> g_titleManager;

TitleManager::TitleManager() : _titles(std::make_unique<Json>(Json::array())) {}
TitleManager::~TitleManager() = default;

void TitleManager::setTitleData(const Json& titleDB) {
    ModelRevision::bump();
    *_titles = Json::array();
    if (!titleDB.is_structured()) return;
    for (const auto& record : titleDB)
        if (record.is_object()) _titles->push_back(record);
}

std::vector<int64_t> TitleManager::getMyActiveTitleIDList() const {
    std::vector<int64_t> ids;
    for (const auto& record : *_titles) {
        if (JsonField::wholeAt(record, "effect") != 1) continue;
        if (auto id = JsonField::wholeAt(record, "title_id")) ids.push_back(*id);
    }
    return ids;
}

std::optional<int64_t> TitleManager::getMyTitleId() const {
    for (const auto& record : *_titles)
        if (JsonField::wholeAt(record, "state") == 1) return JsonField::wholeAt(record, "title_id");
    return std::nullopt;
}

std::optional<Json> TitleManager::getTitleInfoById(int64_t id) const {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById("callname", id);
}
