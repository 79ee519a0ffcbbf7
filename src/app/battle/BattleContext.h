#pragma once
// What the battle engine reads of the battle it plays, and where it books its statistics and
// hands its outcome. The battle flow above the engine implements it; tests fake it. Late
// work of the engine never keeps one beyond the battle.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/Json.h"

class BattleContext {
public:
    virtual ~BattleContext() = default;

    virtual int getBattleType() const = 0;
    // Whether the battle is skipped: played without showing anything.
    virtual bool isSkip() const = 0;
    // Books one statistic of a battle position: fields 1 and 2 count normal attacks and big
    // skills, 3 and 4 life changes by normal and skill hits, 7 the round of death.
    virtual void setCheckInfo(int battlePos, int field, double value = 0) = 0;
    // The camp chosen for the pirate-boss battle, compared with a pet row's `camp`.
    virtual int64_t getSelectedCamp() const = 0;
    // The round the battle is in, booked as a soldier's round of death.
    virtual int getSoldierRound() const = 0;

    // ---- what the battle loop reads and reports; a flow that plays no loop keeps these ----
    // The fighter list of a side (1 own, -1 enemy) for a wave: an array of the construction
    // arguments of fighter records. The own side has a list for wave 1 only.
    virtual platform::Json getFightList(int side, int wave) const;
    virtual platform::Json getStandbyList(int side) const;
    // The battle pet of a side, as construction arguments; null without one.
    virtual platform::Json getBattlePet(int side) const;
    // The number of enemy waves.
    virtual int totalRound() const { return 1; }
    // Whether the own battle pet strikes before the enemy's.
    virtual bool isFirstFighter() const { return true; }
    // The tutorial battle's index (1 to 3), 0 in any other battle.
    virtual int getIndex() const { return 0; }
    // A guide talk at the battle's start (`talk1`) or a dialogue for this wave.
    virtual bool hasWaveTalk(int wave) const {
        (void)wave;
        return false;
    }
    // A talk of the battle by name (`talk1` to `talk4`): a guide id, null when none.
    virtual platform::Json getTalkId(const std::string& key) const;
    // The dialogue lists of a barrier not yet won: whether the battle holds them, and the
    // list of a wave (1 to 3) or of the end (4), empty when it has none.
    virtual bool hasDialogs() const { return false; }
    virtual platform::Json getWaveDialogs(int part) const;
    // A closing talk (`talk3`, or on a win the fourth dialogue list).
    virtual bool hasClosingTalk(bool win) const {
        (void)win;
        return false;
    }
    // Counted actions; the skip button shows after the third.
    virtual void addAtkCount() {}
    virtual int getAtkCount() const { return 0; }
    virtual void setSkipBattle(bool skip) { (void)skip; }
    virtual void onWin() {}
    virtual void onFailed() {}
    // The scale the effect sounds are played at; 0 is silent.
    virtual double getSoundScale() const { return 1; }
    // The pace and the sound volume handed to skill sounds; the controls set them.
    virtual void setTimeScale(double scale) { (void)scale; }
    virtual void setSoundScale(double scale) { (void)scale; }
    // The reward boxes the battle start gave the battle; 0 when it set none.
    virtual int getBoxNumForBattle() const { return 0; }
    // Prepares both sides' lists for a battle of this type; the idle battle starts its
    // fights through it and stays where it is.
    virtual void battleStart(int battleType, const platform::Json& enemyData) {
        (void)battleType;
        (void)enemyData;
    }

    // ---- what the battle types with rules of their own read and report ----
    // The pirate battle: the remaining life of the pirate's monsters, one entry per
    // occupied station (0 for a fallen one); the damage dealt to the monster at a position.
    virtual platform::Json getPirateHp() const;
    virtual void setMonsterHurts(int battlePos, double damage) {
        (void)battlePos;
        (void)damage;
    }
    // The pirate-boss battle: the boss monsters' life at the start, by enemy place 1 to 20.
    virtual platform::Json getSvrBossMonsterHp() const;
    // The expedition: the current group's condition text, and its type (1 deaths, 2 life
    // share, 3 rounds) and value; type 0 without one.
    virtual std::string getPassConditionDesc() const { return {}; }
    virtual std::pair<int, double> getPassCondition() const { return {0, 0}; }
    // The secret realm: the realm's maximum life of a monster; 0 when it has none.
    virtual double getMonsterHpValue(int64_t typeID) const {
        (void)typeID;
        return 0;
    }

    // ---- what the battle's presentation reads ----
    // The background row of a wave (`code` of the map, `music`); null without one.
    virtual platform::Json getBattleBGData(int wave) const;
    // A side's (1, -1) battle-pet formation effects: six entries, one per formation zone,
    // each with the lists `effectType` and `effectValue`; null without a battle pet.
    virtual platform::Json getBattlePetTeamEffects(int side) const;
    // The pirate battle's fight type: 0 the usual one, 1 the full attack.
    virtual int getPirateFightType() const { return 0; }
    // The grade of one of the player's pets by its server id; 0 for none.
    virtual int64_t getPetGrade(int64_t petId) const {
        (void)petId;
        return 0;
    }
};
