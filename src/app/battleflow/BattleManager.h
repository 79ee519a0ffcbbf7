#pragma once
// The battle flow, `g_battleManager`: the one place a battle is prepared and left. A feature
// calls `battleStart` with its battle type and enemy data; the manager builds both sides'
// fighter lists (construction arguments of the engine's fighter records), enters the battle
// scene, hands itself to the battle layer as the battle it plays, books the layer's
// statistics, sends the result request of the type when the layer reports the end, asks for
// the win or failure view and returns to the feature's view.
//
// The battle type is handed to the engine and the attribute calculation as an argument; no
// lower code reads it from here.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/battle/BattleContext.h"
#include "platform/core/Json.h"
#include "platform/core/Registration.h"

namespace platform {
class Node;
}  // namespace platform

class BattleBaseLayer;
class BattlePet;
class Soldier;

class BattleManager : public BattleContext {
public:
    BattleManager();
    ~BattleManager() override;
    BattleManager(const BattleManager&) = delete;
    BattleManager& operator=(const BattleManager&) = delete;

    // ---- starting a battle ----
    void battleStart(int battleType, const platform::Json& enemyData) override;
    void battleStart(int battleType, const platform::Json& enemyData, const platform::Json& sceneParams);

    // Builders; `battleStart` calls them by type.
    void setFightList(const platform::Json& teamEntries, const platform::Json& standbyEntries);
    // With the team's battle pet: its team effects go to the fighting pets of its zones,
    // a fifth of every pet's attributes goes to it, and it fights at cell 51.
    void setFightList(const platform::Json& teamEntries, const platform::Json& standbyEntries,
                      const std::shared_ptr<BattlePet>& battlePet);
    void setEnemyData(const platform::Json& snapshot);
    void setGuildFightEnemyData(const platform::Json& reply);
    void setLevelEnemy(const platform::Json& barrierRecord);
    void setDailyCopyData(const platform::Json& row);
    void setDungeonData(const platform::Json& row);
    // The guild copy's map row: the stations of the monster group being fought.
    void setGuildEnemyData(const platform::Json& mapRow);
    void setEnemy(const platform::Json& monsterIds);
    void setGuildPlayers(int index);
    void setFL(const std::vector<int64_t>& ids, const std::vector<int64_t>& cells, int side,
               const std::vector<int>& styles);
    // Construction arguments of a monster fighter; null for id 0 or a monster without a row.
    // Adds the manager's row to the singleton table (once; a second call changes nothing).
    static void addToRegistry();
    static platform::Json createMonsterFighter(int64_t monsterID, int posindex, int side, int style = 2,
                                               int standbyPos = 0);
    static platform::Json createMonsterFighter(int64_t monsterID, int posindex, int side, int style,
                                               int standbyPos, int battlePos);
    static platform::Json createRobotFighter(int64_t typeID, int64_t topMonsterID, int64_t bottomMonsterID,
                                             double bottomRate, int posindex, int side, int style = 2);

    // ---- what the battle layer reads (the engine's battle interface) ----
    int getBattleType() const override { return _battleType; }
    bool isSkip() const override { return _isSkipBattle; }
    void setCheckInfo(int battlePos, int field, double value = 0) override;
    // The pirate boss battle's camp and the boss stations' starting life, from the
    // boss's manager; the secret realm's full life of a defender, from the realm's.
    int64_t getSelectedCamp() const override;
    platform::Json getSvrBossMonsterHp() const override;
    double getMonsterHpValue(int64_t typeID) const override;
    int getSoldierRound() const override;
    platform::Json getFightList(int side, int wave) const override;
    platform::Json getStandbyList(int side) const override;
    platform::Json getStandbyList(int side, int wave) const;
    platform::Json getBattlePet(int side) const override;
    int totalRound() const override;
    bool isFirstFighter() const override { return _firstFighter; }
    int getIndex() const override { return _index; }
    void addAtkCount() override;
    int getAtkCount() const override { return _atkCount; }
    void setSkipBattle(bool skip) override { _isSkipBattle = skip; }
    bool IsSkipBattle() const { return _isSkipBattle; }
    void onWin() override;
    void onFailed() override;
    double getSoundScale() const override;
    platform::Json getPirateHp() const override;
    void setMonsterHurts(int battlePos, double damage) override;
    std::string getPassConditionDesc() const override;
    std::pair<int, double> getPassCondition() const override;
    // The battle layer's displays: the formation effects of the team's and the enemy's
    // battle pets, the pirate fight type, the grade of a pet of the player.
    platform::Json getBattlePetTeamEffects(int side) const override;
    int getPirateFightType() const override;
    int64_t getPetGrade(int64_t petId) const override;

    // ---- other accessors ----
    const platform::Json& getEnemy() const { return *_enemy; }
    const platform::Json& getEnemyData() const { return *_enemyData; }
    void setEnemyFightList(const platform::Json& waves);
    bool isPVE() const;
    bool isLevelFight() const;
    void setBattleType(int type) { _battleType = type; }
    bool isBattleStart() const { return _isStart; }
    const platform::Json& getTalks() const { return *_talks; }
    // A talk of the battle (`talk1` to `talk4`), or null when the starter set none.
    const platform::Json* getTalk(const char* key) const;
    // The battle holds dialogue lists (a barrier not yet won); that of a wave (1 to 3)
    // or of the end (4), empty when it has none.
    bool hasDialogs() const override;
    platform::Json getWaveDialogs(int part) const override;
    platform::Json getTalkId(const std::string& key) const override;
    bool hasWaveTalk(int wave) const override;
    bool hasClosingTalk(bool win) const override;

    // ---- first attempts ----
    int64_t isNewFight(int battleType);
    platform::Json getDialogs(int battleType, int64_t barrierID) const;
    void setNewFightWin();
    int64_t getNewFight() const { return _nf; }
    // The value kept for the role under a key of its own (0 when none).
    int64_t storedRoleValue(const std::string& prefix) const;
    int64_t getStartId() const { return _startId; }
    const platform::Json& getDialogs() const { return *_dialogs; }
    // The fight tutorial step id handed on with the next request after a win.
    void setGuideId(int64_t id) { _guideId = id; }
    int64_t getGuideId() const { return _guideId; }

    // ---- results ----
    const platform::Json& getCheckList() const { return *_checkList; }
    int64_t getCheckFightPoint() const { return _checkFightPoint; }
    void battleResultCbk(const platform::Json& reply);
    platform::Json DealWinCbkData(const platform::Json& reply);
    const platform::Json& getBattleShowResult() const { return *_showResult; }
    int getBattleResult() const { return _battleResult; }
    double getTotalHp(int side) const;
    // What each position of the check record with a soldier on the field did: the
    // soldier and the sum of its life changes (slots 5 and 6), by battle position.
    struct DamageInfo {
        std::shared_ptr<Soldier> soldier;
        int64_t hurtValue = 0;
    };
    std::map<int, DamageInfo> getDamageInfo() const;
    // The guild war's totals of the chain being fought; a new chain starts them at 0.
    void setGuildScore(int64_t n) { _GuildScore += n; }
    void setGuildDamage(int64_t n) { _GuildDamage += n; }
    int64_t getGuildScore() const { return _GuildScore; }
    int64_t getGuildDamage() const { return _GuildDamage; }
    void onContinueFight();
    void onFightCallFunc(const platform::Json& reply);
    // A result request the server refused: its message has floated; the battle is left
    // through the failure view, so the player is not stranded on a finished battle.
    void onResultRefused();
    // A reply handler took the refusal's code itself (the pirate boss not open yet): the
    // failure route that follows leaves the battle to it.
    void setRefusalTaken() { _refusalTaken = true; }
    // The result view last asked for ("s_Battle.WinView" or "s_Battle.FailedView") and
    // the data it was opened with; the views themselves read the show result.
    const std::string& getResultViewName() const { return _resultViewName; }

    // ---- leaving the battle and settings ----
    void exitBattleScene();
    bool isInBattleScene() const { return _inBattleScene; }
    const std::vector<double>& getFightSpeeds() const { return _fightSpeed; }
    int64_t getFightSpeedNeedVip() const { return _fightSpeedNeedVip; }
    int64_t getFightSpeedMapData() const { return _fightSpeedMapData; }
    double timeScale = 1;
    double soundScale = 1;
    bool isAutoBarrier() const { return _isAutoBarrier.value_or(false); }
    void setAutoBarrier(bool flag, bool store = true);
    // Forgets the role's stored idle-fight choice and its "do not ask again": a new role,
    // a fresh login and a lost fight ask again before the next barrier fight. It keeps
    // nothing of a battle, so it needs no battle manager.
    static void clearStoredAutoBarrier();
    // The idle battle goes on to its next fight only while no screen holds it: a dialog
    // over the city holds it from its entry until its exit, and with two dialogs open the
    // fight waits until both are gone.
    [[nodiscard]] platform::Registration holdIdleFight();
    bool getPaseFight() const { return _paseFight; }
    // The interface asks for the tap-to-cast hint in the first campaign battles; nothing
    // shows it yet.
    bool needGuideShow = false;
    void setNeedGuideShow(bool shown) { needGuideShow = shown; }
    void setBoxNumForBattle(int n) { _boxNum = n; }
    int getBoxNumForBattle() const override { return _boxNum; }
    void setTimeScale(double scale) override { timeScale = scale; }
    void setSoundScale(double scale) override { soundScale = scale; }
    platform::Json getBattleBGData(int wave) const override;
    void setBattleLayer(const std::shared_ptr<BattleBaseLayer>& layer);
    std::shared_ptr<BattleBaseLayer> getBattleLayer() const;
    // The soldier on the registered layer's field at that battle position, or none.
    std::shared_ptr<Soldier> getSoldierByBattlePos(int pos) const;
    // The node whose child "skipButton" the skip reveal moves; held weakly like the layer.
    void setSkipMask(const std::shared_ptr<platform::Node>& node);
    std::shared_ptr<platform::Node> getSkipMask() const { return _skipMask.lock(); }

    // The hour (0 to 23) of a server time in the server's time zone: the setting
    // SERVER_UTC_OFFSET (hours east of UTC; environment PETCLIENT_SERVER_UTC_OFFSET, then
    // settings.json, then 8). The device's own zone plays no part.
    static int serverSecondsOfDay(int64_t serverTime);

    // ---- what the battle types' rows use (app/battleflow/BattleTypes) ----
    // An idle battle starts inside the city's battle view: the skip button goes, the
    // interface takes its idle form and the red points are asked to refresh.
    void startIdleFight();
    // The `ID` of the barrier row a campaign battle was started with (its record's
    // configuration row or the row itself); 0 without one.
    int64_t barrierRowID() const;
    // The guild copy's or war's enemy life by station, from the server's table or the
    // soldiers' current life.
    void fillGuildMonsterHp(bool fromCurHp);
    // The damage done to each enemy station (1 to 20): from the boss's starting life or
    // the guild's.
    platform::Json damageList(bool boss) const;
    // The star the client counted for the result; the show result starts from it.
    void setResultStar(int64_t star);
    // A guild-war start that does not continue the chain begins fresh totals.
    void beginGuildChain();

private:
    // The speed steps and their limits from the control table, read once.
    void readFightSpeeds();
    platform::Json buildOwnFighter(const platform::Json& entry, double pirateMul,
                                   const std::vector<std::pair<int64_t, double>>* teamEffects) const;
    // The battle-pet fighter: its base values and the share its side's pets gave it.
    static platform::Json battlePetFighter(const BattlePet& pet, const platform::Json& share, int side,
                                           int posindex, int battlePos);
    platform::Json snapshotAttr(const platform::Json& attr, bool pvp) const;
    void applyResultRequest(bool win);
    void openResultView(const std::string& name, const platform::Json& data);
    void revealSkipButton();
    static std::string roleKey(const std::string& prefix);

    int _battleType = 0;
    bool _isStart = false;
    bool _inBattleScene = false;
    bool _firstFighter = true;
    bool _isSkipBattle = false;
    bool _refusalTaken = false;
    // True while the guild war's chain starts its next battle; any other guild-war start
    // begins a new chain with fresh totals.
    bool _continuingChain = false;
    int _atkCount = 0;
    int _boxNum = 0;
    int _index = 0;
    int _battleResult = 0;
    int64_t _nf = 0;
    std::string _nfLogKey;  // where the first attempt under way is logged once it is won
    int64_t _startId = 0;
    int64_t _guideId = 0;
    int64_t _checkFightPoint = 0;
    int64_t _GuildScore = 0;
    int64_t _GuildDamage = 0;
    std::optional<bool> _isAutoBarrier;
    std::vector<double> _fightSpeed;
    int64_t _fightSpeedNeedVip = 0;
    int64_t _fightSpeedMapData = 0;
    std::vector<double> _guildMonsterhp;
    std::string _resultViewName;
    std::unique_ptr<platform::Json> _enemyData;
    std::unique_ptr<platform::Json> _enemy;
    std::unique_ptr<platform::Json> _petFightList;
    std::unique_ptr<platform::Json> _petStandbyList;
    std::unique_ptr<platform::Json> _enemyFightList;
    std::unique_ptr<platform::Json> _enemyStandbyList;
    std::unique_ptr<platform::Json> _myBattlePet;
    std::unique_ptr<platform::Json> _enemyBattlePet;
    std::unique_ptr<platform::Json> _talks;
    std::unique_ptr<platform::Json> _dialogs;
    std::unique_ptr<platform::Json> _checkList;
    std::unique_ptr<platform::Json> _cliResult;
    std::unique_ptr<platform::Json> _showResult;
    std::unique_ptr<platform::Json> _svrResult;
    std::unique_ptr<platform::Json> _resultViewData;
    std::weak_ptr<BattleBaseLayer> _battleLayer;
    std::weak_ptr<platform::Node> _skipMask;
    // Where the skip button rests between its reveal's slide and shakes; hiding it puts
    // it back there, so that an idle battle's next reveal starts from the same place.
    std::optional<std::pair<float, float>> _skipRest;
    // True while no holder of the idle fight is left; written only by the holds below.
    bool _paseFight = true;
    std::set<uint64_t> _idleHolders;
    uint64_t _nextIdleHold = 0;
    // Last, so that it goes first: holders that outlive the manager then do nothing.
    std::shared_ptr<platform::Registration::Core> _idleHolds;
};

extern std::unique_ptr<BattleManager> g_battleManager;
