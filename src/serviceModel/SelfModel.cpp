#include "serviceModel/SelfModel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "engine/Context.h"
#include "managers/SdkManager.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/WholeNumber.h"
#include "serviceModel/EventNames.h"

using platform::Json;

std::unique_ptr<SelfModel> g_selfModel;

SelfModel::SelfModel()
    : _roleData(std::make_unique<Json>(Json::object())),
      _vipDB(std::make_unique<Json>(Json::object())),
      _loginData(std::make_unique<Json>(Json::object())) {
    if (g_clientDB) {
        g_clientDB->table("exp").forEachRow([&](const Json& row) {
            _maxRoleLevel = std::max(_maxRoleLevel, platform::JsonField::wholeOr(row, "LV", _maxRoleLevel));
        });
    }
}

SelfModel::~SelfModel() = default;

int64_t SelfModel::field(const char* name) const {
    // The server's values and the sums kept here read alike: `change` keeps a sum within
    // the range the field reader accepts, so it reads back exactly.
    return platform::JsonField::wholeOr(*_roleData, name, 0);
}

void SelfModel::change(const char* name, int64_t delta, bool floorAtZero) {
    // A sum past the largest amount stops there: stored beyond it, the whole amount would
    // read back as none.
    int64_t value = platform::WholeNumber::add(field(name), delta);
    if (floorAtZero) value = std::max<int64_t>(value, 0);
    (*_roleData)[name] = value;
}

void SelfModel::dispatchModify(bool anim) const {
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", MODIFY_MSG::MODIFY_MSG_}, {"isAnim", anim}});
}

bool SelfModel::isHaveBuyVipGift(int64_t id) const {
    auto it = _vipDB->find("package");
    if (it == _vipDB->end() || !it->is_array()) return false;
    for (const auto& entry : *it) {
        if (entry.is_number() && platform::JsonField::whole(entry) == id) return true;
        if (entry.is_string() && entry.get<std::string>() == std::to_string(id)) return true;
    }
    return false;
}

void SelfModel::recordCoinToSDK(int64_t delta, int typeId, const std::string& reason) const {
    if (delta == 0 || !g_sdkManager) return;
    int64_t balance = 0;
    switch (typeId) {
        case ITEM_GOLD: balance = getGold(); break;
        case ITEM_DIAMOND: balance = getDiamond(); break;
        case ITEM_STAR: balance = getStarCoin(); break;
        case ITEM_HONOR: balance = getHonor(); break;
        case ITEM_TITAN: balance = getTitan(); break;
        case ITEM_WARFEATS: balance = getPrestige(); break;
        case ITEM_SPIRIT: balance = getSpirit(); break;
        case ITEM_MEDAL: balance = getMedal(); break;
        default: break;
    }
    auto nameId = ITEM_NAMES.find(typeId);
    std::string name = nameId && g_clientDB ? g_clientDB->getTextByID(*nameId) : std::string();
    if (delta > 0) {
        g_sdkManager->SDK_DataEye_getCoinInLevel(delta, name, balance, reason);
    } else {
        g_sdkManager->SDK_DataEye_usedCoinInLevel(-delta, name, balance, reason);
    }
}

void SelfModel::addGold(int64_t delta, const std::string& reason, bool anim) {
    change("gold", delta, true);
    dispatchModify(anim);
    recordCoinToSDK(delta, ITEM_GOLD, reason);
    // Gold can make an awakening affordable: the team's red point is asked again once the
    // role has reached the awakening tab's level.
    if (g_systemModelManager) {
        if (auto state = g_systemModelManager->getSystemState("genius")) {
            const Json& entries = (*state)["entries"];
            if (entries.size() >= 5 && getLevel() >= platform::JsonField::wholeOr(entries[4], "level", 0))
                g_systemModelManager->dispathRedPoint(500);
        }
    }
}

void SelfModel::addDiamond(int64_t delta, const std::string& reason) {
    change("diamond", delta, true);
    dispatchModify(false);
    recordCoinToSDK(delta, ITEM_DIAMOND, reason);
}

void SelfModel::addStarCoin(int64_t delta) {
    change("starCoin", delta, false);
    dispatchModify(false);
    recordCoinToSDK(delta, ITEM_STAR, DEFAULT_REASON);
}

void SelfModel::addPrestige(int64_t delta, const std::string& reason) {
    change("prestige", delta, false);
    recordCoinToSDK(delta, ITEM_WARFEATS, reason);
}

void SelfModel::addSpirit(int64_t delta, const std::string& reason) {
    change("spirit", delta, false);
    recordCoinToSDK(delta, ITEM_SPIRIT, reason);
}

void SelfModel::addTitan(int64_t delta, const std::string& reason) {
    change("titan", delta, false);
    recordCoinToSDK(delta, ITEM_TITAN, reason);
}

void SelfModel::addHonor(int64_t delta, const std::string& reason) {
    change("honor", delta, false);
    recordCoinToSDK(delta, ITEM_HONOR, reason);
}

void SelfModel::addMedal(int64_t delta, const std::string& reason) {
    change("medal", delta, false);
    recordCoinToSDK(delta, ITEM_MEDAL, reason);
}

void SelfModel::addBattlePetCoin(int64_t delta) { change("battlepet_coin", delta, false); }

void SelfModel::setLoginData(Json reply) { *_loginData = reply.is_object() ? std::move(reply) : Json::object(); }

std::string SelfModel::getAccountUUID() const {
    const Json& login = *_loginData;
    auto data = login.find("data");
    if (data == login.end() || !data->is_object()) return {};
    auto account = data->find("accountDB");
    if (account == data->end() || !account->is_object()) return {};
    auto id = account->find("aUUID");
    if (id == account->end()) return {};
    if (id->is_string()) return id->get<std::string>();
    if (id->is_number()) return id->dump();
    return {};
}
