/*
 * Collects the state of one obtain jump through its setters and plays the trail of panels back in
 * showObtainLayer, which ends by resetting it. The panels are reached only through the installed
 * callbacks, shared by all managers. The origin has to be set before the layer names, since
 * setting it empties the trail.
 */
#include "managers/ObtainManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"

using platform::Json;

std::unique_ptr<ObtainManager> g_obtainManager;

namespace {

ObtainManager::ReopenRoad& reopenRoad() {
    static ObtainManager::ReopenRoad road;
    return road;
}

// The browser's kind of an origin, as its tab lists are named; empty for a kind that has
// no browser list to reopen (battle pets are left out, as the trail never names them).
std::string browserKind(int64_t typeID) {
    switch (UIHelper::getClientTypeByTypeID(typeID)) {
        case 1:
        case 2:
            return "pet";
        case 3:
        case 5:
            return "equip";
        case 6:
        case 7:
            return "holy";
        default:
            return {};
    }
}

}  // namespace

ObtainManager::ObtainManager()
    : _obtainJumpParam(std::make_unique<Json>(0)), _obtainViewInfo(std::make_unique<Json>()) {}
ObtainManager::~ObtainManager() = default;

void ObtainManager::setObtainOrgID(int64_t id) {
    _obtainOrgId = id;
    _obtainLayerName.clear();
}

void ObtainManager::setObtainLayerName(const std::string& name) {
    if (name == OBTAIN_WAY) {
        // Removing the old entry first moves the name to the end instead of doubling it: a page
        // followed by two obtain-way calls still leaves two entries.
        std::erase(_obtainLayerName, name);
        _obtainLayerName.push_back(name);
    } else {
        _obtainLayerName = {name};
    }
}

void ObtainManager::setObtainJumpParam(const Json& param) { *_obtainJumpParam = param; }

void ObtainManager::setObtainViewInfo(const Json& info) {
    if (!info.is_object()) {
        *_obtainViewInfo = Json();
        return;
    }
    Json record = Json::object();
    record["folder"] = info.value("folder", Json());
    record["view"] = info.value("view", Json());
    Json data = info.contains("data") && info["data"].is_object() ? info["data"] : Json::object();
    // Loose keys are merged over the given data and win on a clash: data {x: 1} with a loose x of
    // 2 and y of 3 becomes {x: 2, y: 3}.
    for (auto it = info.begin(); it != info.end(); ++it)
        if (it.key() != "folder" && it.key() != "view" && it.key() != "data") data[it.key()] = it.value();
    record["data"] = std::move(data);
    *_obtainViewInfo = std::move(record);
}

void ObtainManager::resetData() {
    _obtainLayerName.clear();
    _obtainID = 0;
    _obtainOrgId = 0;
    _isObtFight = false;
    *_obtainViewInfo = Json();
}

void ObtainManager::setReopenRoad(ReopenRoad road) { reopenRoad() = std::move(road); }

void ObtainManager::showObtainLayer() {
    if (!_obtainLayerName.empty() && _obtainID != 0 && _obtainOrgId != 0) {
        // Copies: a reopened panel may write the trail again.
        const ReopenRoad road = reopenRoad();
        const std::vector<std::string> trail = _obtainLayerName;
        const int64_t origin = _obtainOrgId, obtained = _obtainID;
        for (size_t i = 0; i < trail.size(); ++i) {
            if (trail[i] == OBTAIN_WAY) {
                // Only a trail that starts with the obtain-way panel opens it as the origin; after
                // a page it opens as a follow-up.
                if (road.obtainWay) road.obtainWay(obtained, i == 0);
                continue;
            }
            const std::string kind = browserKind(origin);
            if (kind.empty() || !road.tabs || !road.browser) continue;
            const auto tabs = road.tabs(kind);
            auto it = std::find(tabs.begin(), tabs.end(), trail[i]);
            // Pages count from 1, so the first tab is page 1. A name that is not among the tabs is
            // skipped and the trail goes on.
            if (it != tabs.end()) road.browser(origin, static_cast<int>(it - tabs.begin()) + 1);
        }
    }
    // Runs even when nothing was reopened, and last, so it also clears what the reopened panels
    // wrote to the trail.
    resetData();
}
