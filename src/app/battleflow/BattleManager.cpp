/*
 * Prepares a battle and then answers questions about it while it runs. A start clears what the
 * last battle left, builds the player's lineup from the team, lets the battle type's row set up
 * the enemy, gathers talks and first-attempt records, and finally changes the scene unless the
 * type is idle. Lineups, talks and results are kept as JSON, with waves counted from 1. Life,
 * damage and soldiers are read from the battle layer, which is held weakly, so these readers need
 * a fallback for when no layer is running.
 */
#include "app/battleflow/BattleManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/battle/BattleBaseLayer.h"
#include "app/battle/BattleConstants.h"
#include "app/battle/BattleHost.h"
#include "app/battle/Soldier.h"
#include "app/battleflow/BattleResultHandlers.h"
#include "app/battleflow/BattleTypes.h"
#include "app/utility/Local.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "data/Pet.h"
#include "launcher/ServerClock.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/DungeonManager.h"
#include "managers/HandUpManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/LevelManager.h"
#include "managers/MiJingManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/PirateBossManager.h"
#include "managers/PirateManager.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/SingletonRegistry.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "engine/Context.h"
#include "platform/scene/Node.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
namespace BT = G_BATTLE_TYPE_TAB;

std::unique_ptr<BattleManager> g_battleManager;

// The battle flow stands above the model, so its row joins the loader's table from here:
// at static start in every program that links this file, and again (a no-op) from the
// program's start, which names it so that the linker keeps it.
void BattleManager::addToRegistry() {
    // The entry carries the global's address with a function to create it and one to destroy it,
    // so the loader decides when the manager lives. The two hooks given to the idle battle below
    // are installed before the manager exists, which is why they test the global at the time of
    // the call.
    SingletonRegistry::addUpperEntry({"g_battleManager", SingletonRegistry::Stage::Models, &g_battleManager,
                                      [] { g_battleManager = std::make_unique<BattleManager>(); },
                                      [] { g_battleManager.reset(); }});
    // The campaign's next-barrier fight of the idle battle is a battle this manager starts.
    HandUpManager::setBarrierFightStarter([](const Json& barrier) {
        if (g_battleManager) g_battleManager->battleStart(BT::BattleLevel, barrier);
    });
    HandUpManager::setAutoBarrierStopper([] {
        if (g_battleManager) g_battleManager->setAutoBarrier(false);
    });
}

namespace {
const bool kRegistered = [] {
    BattleManager::addToRegistry();
    return true;
}();
}  // namespace

// The enemy lists start with one empty wave, so totalRound() is 1 and wave 1 can be read before an
// enemy has been set.
BattleManager::BattleManager()
    : _enemyData(std::make_unique<Json>(nullptr)),
      _enemy(std::make_unique<Json>(Json::object())),
      _petFightList(std::make_unique<Json>(Json::array())),
      _petStandbyList(std::make_unique<Json>(Json::array())),
      _enemyFightList(std::make_unique<Json>(Json::array({Json::object()}))),
      _enemyStandbyList(std::make_unique<Json>(Json::array({Json::array()}))),
      _myBattlePet(std::make_unique<Json>(nullptr)),
      _enemyBattlePet(std::make_unique<Json>(nullptr)),
      _talks(std::make_unique<Json>(Json::object())),
      _dialogs(std::make_unique<Json>(nullptr)),
      _checkList(std::make_unique<Json>(Json::object())),
      _cliResult(std::make_unique<Json>(Json::object())),
      _showResult(std::make_unique<Json>(Json::object())),
      _svrResult(std::make_unique<Json>(nullptr)),
      _resultViewData(std::make_unique<Json>(nullptr)),
      _idleHolds(platform::Registration::makeCore(
          [this](uint64_t id) {
              // The flag turns true again only with the last hold: with two holds open, releasing
              // one leaves it false. The second callback tells whether an id is still held.
              _idleHolders.erase(id);
              _paseFight = _idleHolders.empty();
          },
          [this](uint64_t id) { return _idleHolders.count(id) > 0; })) {
    readFightSpeeds();
    BattleResultHandlers::install();
    // The report lines are silent while a battle is skipped.
    if (g_battleReportManager)
        g_battleReportManager->setSkipReader([] { return g_battleManager && g_battleManager->IsSkipBattle(); });
    // The guild copy's damage is read from the life on the field of the running battle.
    if (g_guildManager)
        g_guildManager->setTotalHpReader([](int side) { return g_battleManager ? g_battleManager->getTotalHp(side) : 0; });
}

BattleManager::~BattleManager() = default;

// battleStart empties the client result, so a star set before the start is lost; it has to be set
// during or after it.
void BattleManager::setResultStar(int64_t star) { (*_cliResult)["star"] = star; }

// Score and damage add up over a chain of guild fights, so a start that continues the chain must
// leave them as they are.
void BattleManager::beginGuildChain() {
    if (_continuingChain) return;
    _GuildScore = 0;
    _GuildDamage = 0;
}

// _paseFight is false while at least one hold is open. Separate ids let several callers hold at
// once without one release ending another's hold.
platform::Registration BattleManager::holdIdleFight() {
    const uint64_t id = ++_nextIdleHold;
    _idleHolders.insert(id);
    _paseFight = false;
    return platform::Registration(_idleHolds, id);
}

// Keeps stored values apart by role: prefix "a" with role 42 gives "a42". Without a model or with
// role 0 the bare prefix is the key, so such values share one slot.
std::string BattleManager::roleKey(const std::string& prefix) {
    const int64_t roleID = g_selfModel ? g_selfModel->getRoleID() : 0;
    return prefix + (roleID ? std::to_string(roleID) : std::string());
}

int BattleManager::serverSecondsOfDay(int64_t serverTime) { return ServerClock::secondsOfDay(serverTime); }

// ---- starting a battle ----

void BattleManager::battleStart(int battleType, const Json& enemyData) {
    battleStart(battleType, enemyData, Json::object());
}

void BattleManager::battleStart(int battleType, const Json& enemyData, const Json& sceneParams) {
    // The order of the steps below matters: old state is cleared first, the own lineup is set
    // next, and the type's setup runs after both, so what it writes is not wiped again.
    _battleType = battleType;
    _isStart = true;
    _inBattleScene = true;
    *_checkList = Json::object();
    _checkFightPoint = g_petManager ? g_petManager->getTeamFightPoint(true) : 0;
    *_myBattlePet = nullptr;
    *_enemyBattlePet = nullptr;
    // The rest of _enemy stays; just the last enemy's battle pet must not carry over. Erasing by
    // key throws on JSON that is not an object, hence the test.
    if (_enemy->is_object()) _enemy->erase("battlePetData");
    *_enemyData = enemyData;
    _isSkipBattle = false;
    _atkCount = 0;
    // The star of the last battle belongs to it: the next result starts without one.
    *_cliResult = Json::object();
    _resultViewName.clear();

    Json entries = Json::array();
    if (g_petManager) {
        for (const auto& pet : g_petManager->getTeamPetList()) {
            if (!pet) continue;
            entries.push_back({{"id", pet->getID()},
                               {"posidx", pet->getTeamPos()},
                               {"battlePos", pet->getBattlePos()},
                               {"standbyPos", pet->getStandbyPos()}});
        }
    }
    // The team's battle pet fights once its system is open.
    std::shared_ptr<BattlePet> battlePet;
    // A system whose state is unknown counts as closed. The pet then stays null, and the lineup is
    // set without one.
    if (g_battlePetManager && g_systemModelManager && g_systemModelManager->isSystemOpen(5200).value_or(false))
        battlePet = g_battlePetManager->getPetByTeamPos(100);
    setFightList(entries, Json::array(), battlePet);

    // Each type sets up its enemy in its row; a type without one fights no enemy of its own.
    if (const auto& setup = BattleTypes::of(battleType).setup) setup(*this, enemyData);

    _index = static_cast<int>(JsonField::wholeOr(enemyData, "index", 0));
    *_talks = Json::object();
    // Absent talks get no key, so nothing of the last battle's talks remains and getTalk() finds
    // none for them.
    for (const char* talk : {"talk1", "talk2", "talk3", "talk4"})
        if (const Json* t = JsonField::find(enemyData, talk)) (*_talks)[talk] = *t;

    *_dialogs = nullptr;
    // isNewFight() also stores the attempt, so it must run once per start: a second call would
    // find its own id already recorded.
    if (const int64_t id = isNewFight(battleType); id > 0) *_dialogs = getDialogs(battleType, id);

    // A campaign barrier fought for the first time is the channel's mission.
    if (g_sdkManager) {
        // Cleared first, so a battle that is no mission does not keep the id of the one before.
        g_sdkManager->missionId = 0;
        const BattleTypes::Row* row = BattleTypes::find(battleType);
        if (row && row->channelMission && g_levelManager) {
            const int64_t barrier = g_levelManager->getBarrierIDBeforeFight();
            if (barrier > 0 && g_levelManager->getBarrierStar(barrier) == 0) {
                // This row is the barrier's map data and hides the type's row of the same name. If
                // it is missing, the mission is still logged, with an empty name.
                const auto row = g_clientDB ? g_clientDB->getBaseVoById("mapdata", barrier) : std::nullopt;
                g_sdkManager->missionId = barrier;
                g_sdkManager->missionName = row ? JsonField::textOr(*row, "name", "") : std::string();
                g_sdkManager->onLog("onMissionBegin", std::to_string(barrier), g_sdkManager->missionName, "");
            }
        }
    }

    // An id already set is kept; the guide manager is asked only when there is none.
    if (_guideId == 0 && g_guideManager) _guideId = g_guideManager->getFightGuideID();

    // Comes last, so that the lineups, talks and mission are complete before the scene change is
    // asked for. An idle battle stays in the current scene.
    if (!battleTraitsOf(battleType).idle && g_sceneManager) g_sceneManager->changeScene("BattleScene", sceneParams);
}

// ---- readers ----

platform::Json BattleManager::getFightList(int side, int wave) const {
    // Side 1 is the player and has a single wave; other values of side read the enemy. A wave out
    // of range gives an empty array.
    Json out = Json::array();
    auto append = [&out](const Json& list) {
        if (list.is_array()) {
            for (const Json& f : list) out.push_back(f);
        } else if (list.is_object()) {
            // A wave may also be an object keyed by station. Its keys are text, where "10" sorts
            // before "2", so they are turned into numbers before sorting. A key that is no whole
            // number counts as 0.
            std::vector<std::pair<int, const Json*>> byStation;
            for (auto it = list.begin(); it != list.end(); ++it)
                byStation.emplace_back(static_cast<int>(JsonField::wholeFromText(it.key()).value_or(0)), &it.value());
            std::sort(byStation.begin(), byStation.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            for (const auto& [station, f] : byStation) out.push_back(*f);
        }
    };
    if (side == 1) {
        if (wave == 1) append(*_petFightList);
    } else if (wave >= 1 && wave <= static_cast<int>(_enemyFightList->size())) {
        append((*_enemyFightList)[wave - 1]);
    }
    return out;
}

platform::Json BattleManager::getStandbyList(int side) const { return getStandbyList(side, 1); }

platform::Json BattleManager::getStandbyList(int side, int wave) const {
    if (side == 1) return wave == 1 ? *_petStandbyList : Json::array();
    // The range test must come before the index: a JSON array that is not const grows with nulls
    // when indexed past its end, so a mere read could add waves.
    if (wave >= 1 && wave <= static_cast<int>(_enemyStandbyList->size())) return (*_enemyStandbyList)[wave - 1];
    return Json::array();
}

platform::Json BattleManager::getBattlePet(int side) const { return side == 1 ? *_myBattlePet : *_enemyBattlePet; }

// Wave numbers run from 1 up to this value.
int BattleManager::totalRound() const { return static_cast<int>(_enemyFightList->size()); }

void BattleManager::setEnemyFightList(const Json& waves) {
    // Other JSON is ignored and the waves before it stay, because the readers index this value as
    // an array.
    if (waves.is_array()) *_enemyFightList = waves;
}

bool BattleManager::isPVE() const { return isPVEBattleType(_battleType); }
bool BattleManager::isLevelFight() const { return battleTraitsOf(_battleType).isMainCampaign(); }

int BattleManager::getSoldierRound() const {
    auto layer = getBattleLayer();
    return layer ? layer->getSoldierRound() : 0;
}

platform::Json BattleManager::getPirateHp() const {
    if (!g_pirateManager) return Json::array();
    const Json* hp = JsonField::find(g_pirateManager->getFightPirate(), "hp");
    return hp && hp->is_array() ? *hp : Json::array();
}

void BattleManager::setMonsterHurts(int battlePos, double damage) {
    if (g_pirateManager) g_pirateManager->addMonsterHurt(battlePos, damage);
}

std::string BattleManager::getPassConditionDesc() const { return {}; }
std::pair<int, double> BattleManager::getPassCondition() const { return {0, 0}; }

// ---- first attempts ----

int64_t BattleManager::storedRoleValue(const std::string& prefix) const {
    if (!g_localShare) return 0;
    // A missing or unreadable entry gives 0, which isNewFight() takes as no earlier attempt.
    return JsonField::whole(g_localShare->get(roleKey(prefix))).value_or(0);
}

// Asks the type's row for the attempt's id and compares it with the last one stored for this role.
// The id is returned whether or not it was stored before; _startId tells the cases apart.
int64_t BattleManager::isNewFight(int battleType) {
    BattleTypes::FirstAttempt attempt;
    const BattleTypes::Row* row = BattleTypes::find(battleType);
    if (row && row->firstAttempt) attempt = row->firstAttempt(*this);
    int64_t previous = 0;
    const int64_t id = attempt.id;
    if (id > 0) {
        // Read before the update below, which overwrites it; afterwards the two ids would be
        // equal.
        previous = storedRoleValue(attempt.startKey);
        if (g_localShare) g_localShare->update(roleKey(attempt.startKey), id);
    }
    // Kept for setNewFightWin(), which records the same id under the log key if the battle is won.
    _nf = id;
    _nfLogKey = id > 0 ? attempt.logKey : std::string();
    _startId = 0;
    // With id 5: nothing stored gives 5, a stored 4 gives 4, and a stored 5 gives 0, as the
    // attempt is not new.
    if (previous < id) _startId = previous != 0 ? previous : id;
    return id;
}

platform::Json BattleManager::getDialogs(int, int64_t) const {
    // No dialogue rows are supplied for first attempts: four empty lists, which the battle
    // layer and the in-battle tutorial read as "nothing to say".
    return Json::array({Json::array(), Json::array(), Json::array(), Json::array()});
}

void BattleManager::setNewFightWin() {
    // Relies on isNewFight() having run for this battle. An attempt without a log key leaves no
    // record of its win.
    if (_nf <= 0 || !g_localShare || _nfLogKey.empty()) return;
    g_localShare->update(roleKey(_nfLogKey), _nf);
}

// ---- the battle layer ----

void BattleManager::setBattleLayer(const std::shared_ptr<BattleBaseLayer>& layer) { _battleLayer = layer; }

// The manager does not keep the layer alive, so callers must expect null before the battle scene
// is up and after it has gone.
std::shared_ptr<BattleBaseLayer> BattleManager::getBattleLayer() const {
    auto layer = _battleLayer.lock();
    // A layer that has left the stage is over; nothing reads it any more.
    if (layer && !layer->isRunning()) return nullptr;
    return layer;
}

std::shared_ptr<Soldier> BattleManager::getSoldierByBattlePos(int pos) const {
    auto layer = getBattleLayer();
    return layer ? layer->soldierAt(pos) : nullptr;
}

// Joins the check list, keyed by battle position as text, with the soldiers now on the field.
// Entries with a key that is no number, no soldier at the position or fewer than six values are
// left out.
std::map<int, BattleManager::DamageInfo> BattleManager::getDamageInfo() const {
    std::map<int, DamageInfo> out;
    for (auto it = _checkList->begin(); it != _checkList->end(); ++it) {
        const auto pos = JsonField::wholeFromText(it.key());
        if (!pos) continue;
        auto soldier = getSoldierByBattlePos(static_cast<int>(*pos));
        if (!soldier) continue;
        const Json& record = it.value();
        if (!record.is_array() || record.size() < 6) continue;
        // The hurt is the sum of the fifth and sixth values: 30 and 12 give 42. A value that is no
        // whole number adds 0.
        const int64_t hurt = JsonField::whole(record[4]).value_or(0) + JsonField::whole(record[5]).value_or(0);
        out[static_cast<int>(*pos)] = DamageInfo{std::move(soldier), hurt};
    }
    return out;
}

// Camp 1 is the choice when there is no boss manager to ask.
int64_t BattleManager::getSelectedCamp() const {
    return g_pirateBossManager ? g_pirateBossManager->getSelectedCamp() : 1;
}

platform::Json BattleManager::getSvrBossMonsterHp() const {
    return g_pirateBossManager ? g_pirateBossManager->getSvrBossMonsterHp() : BattleContext::getSvrBossMonsterHp();
}

double BattleManager::getMonsterHpValue(int64_t typeID) const {
    return g_miJingManager ? g_miJingManager->getMonsterHpValue(typeID) : 0;
}

// The barrier's row may be the enemy data itself or nested under "base". A nested row wins, and
// ids beside it are then not looked at. Within the row "ID" goes before "id", and 0 means neither
// was found.
int64_t BattleManager::barrierRowID() const {
    const Json* base = JsonField::find(*_enemyData, "base");
    const Json& row = base && base->is_object() ? *base : *_enemyData;
    if (auto id = JsonField::wholeAt(row, "ID")) return *id;
    return JsonField::wholeOr(row, "id", 0);
}

void BattleManager::startIdleFight() {
    auto layer = getBattleLayer();
    if (!layer) return;
    if (auto holder = _skipMask.lock()) {
        if (auto button = holder->getChildByName("skipButton")) {
            // Stopped before it is hidden and moved, since an action still running could shift the
            // button away from the place set below.
            button->stopAllActions();
            button->setVisible(false);
            // Without a remembered place the button stays where it is.
            if (_skipRest) button->setPosition(_skipRest->first, _skipRest->second);
        }
    }
    if (const auto& host = layer->getHost()) {
        host->showAutoFightUI(true);
        host->updatePanelMsg();
    }
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", BATTLE_MSG::UPDATE_RED_POINT}});
}

void BattleManager::setSkipMask(const std::shared_ptr<platform::Node>& node) {
    // The remembered place belongs to the old mask's button, so a different node drops it, while
    // setting the same node again keeps it. The comparison has to come before the assignment.
    if (node != _skipMask.lock()) _skipRest.reset();
    _skipMask = node;
}

// Life below 0 counts as 0, so a fallen soldier does not lower the sum: 100, -30 and 50 give 150.
// Without a running layer the total is 0.
double BattleManager::getTotalHp(int side) const {
    auto layer = getBattleLayer();
    if (!layer) return 0;
    double total = 0;
    for (const auto& s : layer->fieldSoldiers())
        if (s && s->getSide() == side) total += std::max(0.0, s->getCurHp());
    return total;
}

// The pointer leads into _talks and is good only until the next battleStart() replaces them. A
// talk stored as null counts as absent.
const Json* BattleManager::getTalk(const char* key) const {
    const Json* talk = JsonField::find(*_talks, key);
    return talk && !talk->is_null() ? talk : nullptr;
}

// Gives a copy that may be kept, or null JSON when there is no such talk.
Json BattleManager::getTalkId(const std::string& key) const {
    const Json* talk = getTalk(key.c_str());
    return talk ? *talk : Json();
}

bool BattleManager::hasDialogs() const { return _dialogs->is_array(); }

Json BattleManager::getWaveDialogs(int part) const {
    // Parts count from 1. The test for values below 1 must precede the cast, which would turn a
    // negative part into a huge index.
    if (!_dialogs->is_array() || part < 1 || static_cast<size_t>(part) > _dialogs->size()) return Json::array();
    const Json& list = (*_dialogs)[static_cast<size_t>(part - 1)];
    return list.is_array() ? list : Json::array();
}

// "talk1" answers for whatever wave is asked; without it the wave's own dialogue list decides.
bool BattleManager::hasWaveTalk(int wave) const { return getTalk("talk1") || !getWaveDialogs(wave).empty(); }

// "talk3" closes the battle after a win or a loss, while the fourth dialogue list counts after a
// win alone.
bool BattleManager::hasClosingTalk(bool win) const { return getTalk("talk3") || (win && !getWaveDialogs(4).empty()); }
