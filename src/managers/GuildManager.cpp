#include "managers/GuildManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "data/ModelRevision.h"
#include "platform/core/JsonField.h"

std::unique_ptr<GuildManager> g_guildManager;

GuildManager::GuildManager()
    : _selfInfo(std::make_unique<platform::Json>(platform::Json::object())),
      _cities(std::make_unique<platform::Json>(platform::Json::object())),
      _baseInfo(std::make_unique<platform::Json>(platform::Json::object())),
      _signal(std::make_unique<platform::Json>(platform::Json::object())),
      _values(std::make_unique<platform::Json>(platform::Json::object())),
      _fight(std::make_unique<platform::Json>(platform::Json::object())),
      _svrMonsterHp(std::make_unique<platform::Json>(nullptr)),
      _buildFight(std::make_unique<platform::Json>(nullptr)),
      _guildMonsterHp(std::make_unique<platform::Json>(platform::Json::array())) {}
GuildManager::~GuildManager() = default;

void GuildManager::setDataBeforeArrange(const platform::Json& data, int64_t index) {
    _dataBeforeArrange = std::make_unique<platform::Json>(data);
    _indexBeforeArrange = index;
}

const platform::Json& GuildManager::getDataBeforeArrange() const {
    static const platform::Json none;
    return _dataBeforeArrange ? *_dataBeforeArrange : none;
}

void GuildManager::setSelfInfo(const platform::Json& info) {
    *_selfInfo = info.is_object() ? info : platform::Json::object();
}

void GuildManager::setCityInfo(const platform::Json& cityDB) {
    ModelRevision::bump();
    *_cities = platform::Json::object();
    if (cityDB.is_object()) {
        for (auto it = cityDB.begin(); it != cityDB.end(); ++it)
            if (auto key = platform::JsonField::wholeFromText(it.key())) (*_cities)[std::to_string(*key)] = it.value();
    } else if (cityDB.is_array()) {
        for (size_t i = 0; i < cityDB.size(); ++i) (*_cities)[std::to_string(i + 1)] = cityDB[i];
    }
}

void GuildManager::setBaseInfo(const platform::Json& info) {
    *_baseInfo = info.is_object() ? info : platform::Json::object();
}

void GuildManager::setAllianceSignal(const platform::Json& signal) {
    *_signal = signal.is_object() ? signal : platform::Json::object();
}

void GuildManager::setGuildValue(const std::string& key, const platform::Json& value) { (*_values)[key] = value; }

platform::Json GuildManager::getGuildValue(const std::string& key) const {
    auto it = _values->find(key);
    return it == _values->end() ? platform::Json(nullptr) : *it;
}

void GuildManager::setFightData(const platform::Json& fight) { *_fight = fight; }

std::optional<platform::Json> GuildManager::getConfigMapDataById(int64_t id) const {
    if (!g_clientDB) return std::nullopt;
    return g_clientDB->getBaseVoById("guildMapData", id);
}

void GuildManager::setSvrMonsterHp(const platform::Json& monster) { *_svrMonsterHp = monster; }

void GuildManager::initFight() { _totalHp = _totalHpReader ? _totalHpReader(-1) : 0; }

int64_t GuildManager::getFightHurt() const {
    if (!_totalHp) return 0;
    const double now = _totalHpReader ? _totalHpReader(-1) : 0;
    return static_cast<int64_t>(std::floor(*_totalHp - now));
}

int64_t GuildManager::getGuideContribute(int64_t damage, bool killed) const {
    const auto row = getConfigMapDataById(platform::JsonField::wholeOr(*_fight, "fightId", 0));
    if (!row) return 0;
    using platform::JsonField;
    const double perHp = JsonField::numberOr(*row, "attRewardContriHp", 0);
    const double base = JsonField::numberOr(*row, "attRewardContriMin", 0) +
                        (perHp > 0 ? std::floor(static_cast<double>(damage) / perHp) : 0);
    const double capped = std::min(base, JsonField::numberOr(*row, "attRewardContriMax", base));
    return static_cast<int64_t>(capped + (killed ? JsonField::numberOr(*row, "killRewardContri", 0) : 0));
}

void GuildManager::setBuildFightData(const platform::Json& city) { *_buildFight = city; }

platform::Json GuildManager::getBuildFightData() const {
    using platform::JsonField;
    const int64_t key =
        JsonField::wholeOr(*_buildFight, "cityID", 0) * 1000 + JsonField::wholeOr(*_buildFight, "level", 0);
    const auto row = g_clientDB && key ? g_clientDB->getBaseVoById("guildBuildLv", key) : std::nullopt;
    platform::Json ids = platform::Json::array();
    for (int i = 1; i <= 20; ++i)
        ids.push_back(row ? JsonField::wholeOr(*row, "station" + std::to_string(i), 0) : 0);
    return ids;
}

void GuildManager::setGuildMonsterHp(const platform::Json& reply) {
    const platform::Json* db = platform::JsonField::find(reply, "enemyDB");
    const platform::Json* monster = db ? platform::JsonField::find(*db, "monster") : nullptr;
    if (!monster || !monster->is_object()) return;
    platform::Json list = platform::Json::array();
    for (int i = 1; i <= 20; ++i) {
        const platform::Json* hp = platform::JsonField::find(*monster, std::to_string(i));
        list.push_back(hp ? *hp : platform::Json(nullptr));
    }
    *_guildMonsterHp = list;
    setGuildValue("hplist", list);
}
