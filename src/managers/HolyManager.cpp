#include "managers/HolyManager.h"
#include <nlohmann/json.hpp>

#include <algorithm>

#include "config/ClientDB.h"
#include "data/Holy.h"
#include "data/ModelRevision.h"
#include "data/Pet.h"
#include "managers/PickerOrder.h"
#include "data/HolyFragment.h"
#include "managers/MasterLevel.h"
#include "managers/SystemFuncsManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/core/WholeNumber.h"

std::unique_ptr<HolyManager> g_holyManager;

HolyManager::HolyManager() : _robFightData(std::make_unique<platform::Json>(nullptr)) {}
HolyManager::~HolyManager() = default;

void HolyManager::setHolyRobFightData(const platform::Json& data) { *_robFightData = data; }

std::shared_ptr<Holy> HolyManager::createHolyByID(int64_t typeID) const { return std::make_shared<Holy>(typeID); }

void HolyManager::addHoly(std::shared_ptr<Holy> holy) {
    ModelRevision::bump();
    if (!holy) return;
    _holys.push_back(std::move(holy));
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

void HolyManager::addHolyBySvrID(int64_t serverID, int64_t typeID) {
    ModelRevision::bump();
    auto holy = createHolyByID(typeID);
    holy->setID(serverID);
    addHoly(std::move(holy));
}

void HolyManager::delHoly(int64_t serverID) {
    ModelRevision::bump();
    auto it = std::find_if(_holys.begin(), _holys.end(), [&](const auto& h) { return h->getID() == serverID; });
    if (it != _holys.end()) _holys.erase(it);
    if (g_systemModelManager) g_systemModelManager->dispathRedPoint(500);
}

std::shared_ptr<Holy> HolyManager::getHoly(int64_t serverID) const {
    for (const auto& holy : _holys)
        if (holy->getID() == serverID) return holy;
    return nullptr;
}

std::shared_ptr<HolyFragment> HolyManager::getHolyFragmentByID(int64_t fragmentID) const {
    for (const auto& fragment : _fragments)
        if (fragment->getID() == fragmentID) return fragment;
    return std::make_shared<HolyFragment>(fragmentID, 0);
}

void HolyManager::updHolyFragment(int64_t fragmentID, int64_t delta) {
    auto it = std::find_if(_fragments.begin(), _fragments.end(),
                           [&](const auto& f) { return f->getID() == fragmentID; });
    int64_t held = it == _fragments.end() ? 0 : (*it)->getCount();
    if (held > 0) {
        int64_t count = platform::WholeNumber::add(held, delta);
        if (count > 0) {
            (*it)->setCount(count);
        } else {
            _fragments.erase(it);
        }
    } else if (held == 0) {
        // A loss of fragments that are not held leaves nothing behind: a record of a
        // negative count would block every later change of that kind.
        if (it != _fragments.end()) _fragments.erase(it);
        if (delta > 0) _fragments.push_back(std::make_shared<HolyFragment>(fragmentID, delta));
    } else {
        platform::Log::info(g_clientDB ? g_clientDB->getTextByID(103010) : std::string("relic fragment count below 0"));
    }
}

std::map<int64_t, std::shared_ptr<Holy>> HolyManager::getHolyByPetID(int64_t petID) const {
    std::map<int64_t, std::shared_ptr<Holy>> worn;
    if (petID <= 0) return worn;
    for (const auto& holy : _holys) {
        if (holy->getOwner() != petID) continue;
        worn.emplace(platform::JsonField::wholeOr(holy->getBase(), "type", 0), holy);
    }
    return worn;
}

std::shared_ptr<Holy> HolyManager::getHolyByPetID(int64_t petID, int64_t type) const {
    auto worn = getHolyByPetID(petID);
    auto it = worn.find(type);
    return it == worn.end() ? nullptr : it->second;
}

int64_t HolyManager::getHolyMasterLevelByHolyList(const std::map<int64_t, std::shared_ptr<Holy>>& list,
                                                   int kind) const {
    if (list.size() < 2 || !g_clientDB) return 0;
    std::vector<int64_t> levels;
    for (auto& [type, holy] : list) levels.push_back(kind == 1 ? holy->getEnhance() : holy->getRefine());
    return MasterLevel::reached(kind == 1 ? g_clientDB->getHolyUpgradeMasterConfig()
                                          : g_clientDB->getHolyRefineMasterConfig(),
                                levels);
}

const platform::Json* HolyManager::getHolyUpgradeMasterDataByLevel(int64_t level) const {
    return g_clientDB ? MasterLevel::rowOfLevel(g_clientDB->getHolyUpgradeMasterConfig(), level) : nullptr;
}

const platform::Json* HolyManager::getHolyRefineMasterDataByLevel(int64_t level) const {
    return g_clientDB ? MasterLevel::rowOfLevel(g_clientDB->getHolyRefineMasterConfig(), level) : nullptr;
}

void HolyManager::setHolyDB(const platform::Json& holyDB) {
    ModelRevision::bump();
    if (!holyDB.is_object()) {
        platform::Log::info("HolyManager has no relic");
        return;
    }
    _holys.clear();
    for (auto it = holyDB.begin(); it != holyDB.end(); ++it) {
        auto id = platform::JsonField::wholeFromText(it.key());
        if (!id) continue;
        auto holy = createHolyByID(platform::JsonField::wholeOr(it.value(), "id", 0));
        holy->setData(*id, it.value());
        _holys.push_back(std::move(holy));
    }
}

void HolyManager::setHolyFragmentDB(const platform::Json& fragmentDB) {
    if (!fragmentDB.is_object()) return;
    _fragments.clear();
    for (auto it = fragmentDB.begin(); it != fragmentDB.end(); ++it) {
        auto id = platform::JsonField::wholeFromText(it.key());
        if (!id) continue;
        _fragments.push_back(std::make_shared<HolyFragment>(*id, platform::JsonField::whole(it.value()).value_or(0)));
    }
}

std::string HolyManager::getHolyTypeName(int64_t type) {
    static constexpr int64_t kTexts[] = {103068, 103069, 103070};
    if (type < 0 || type > 2 || !g_clientDB) return {};
    return g_clientDB->getTextByID(kTexts[type]);
}

std::vector<std::shared_ptr<Holy>> HolyManager::getSelectHolyListByType(int64_t type, const std::shared_ptr<Holy>& current,
                                                                           const Pet* pet) const {
    return PickerOrder::candidates(_holys, type, current, pet);
}

namespace {
int64_t holyTypeOf(const Holy& relic) { return platform::JsonField::wholeOr(relic.getBase(), "type", 0); }
int64_t holyQualityOf(const Holy& relic) { return platform::JsonField::wholeOr(relic.getBase(), "quality", 0); }
}  // namespace

std::shared_ptr<Holy> HolyManager::getHolyByHolyType(int64_t type) const {
    for (const auto& relic : _holys)
        if (relic && relic->getOwner() <= 0 && holyTypeOf(*relic) == type) return relic;
    return nullptr;
}

bool HolyManager::isTypeHolyCanWear(int64_t petID, int64_t type) const {
    int64_t threshold = 10;
    if (auto worn = getHolyByPetID(petID, type)) threshold = holyQualityOf(*worn);
    for (const auto& relic : _holys)
        if (relic && relic->getOwner() <= 0 && holyTypeOf(*relic) == type && holyQualityOf(*relic) < threshold)
            return true;
    return false;
}
