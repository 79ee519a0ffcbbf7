#pragma once
// One pet: its `pet` row joined to the server's state of it. The pet manager builds one
// per server pet, the reward routing one per pet gained, opponent views from snapshots.
// The record answers its positions in team, formation, allies, standby and temple, its
// growth (level, grade, culture, potential, awakening, feeds), talents, fates and
// skills, caches its attribute sets, and carries the checks of the development screens.
#include <array>
#include <optional>
#include <vector>

#include "data/BaseData.h"
#include "data/PetAttr.h"

class SkillVo;

class Pet : public BaseData {
public:
    explicit Pet(int64_t configId);
    ~Pet() override;

    // Takes a server pet (evolve, grade, formation, formation_p, ally, wait_for_battle,
    // temple, power, level, exp, culture, potential, feeds, awake, skillLvl), then
    // recomputes both attribute sets.
    void setData(const platform::Json& serverPet);

    void setID(int64_t id);
    int64_t getID() const;
    // The configuration id (the row's `ID`); 0 without a row.
    int64_t getConfigID() const;
    int64_t getCamp() const;
    int64_t getDeviation() const;
    int64_t getQuality() const;

    int64_t getLevel() const { return intOf("level"); }
    void setLevel(int64_t level);
    int64_t getExp() const { return intOf("exp"); }
    void setExp(int64_t exp);
    int64_t getGrade() const { return intOf("grade"); }
    void setGrade(int64_t grade);
    int64_t getEvolve() const { return intOf("evolve"); }
    void setEvolve(int64_t evolve);
    int64_t getPower() const { return intOf("power"); }
    void setPower(int64_t power);

    // Positions; a missing value reads as 0.
    int64_t getTeamPos() const { return intOf("teamPos"); }
    int64_t getBattlePos() const { return intOf("battlePos"); }
    int64_t getAllyPos() const { return intOf("allyPos"); }
    int64_t getStandbyPos() const { return intOf("standbyPos"); }
    int64_t getTemplePos() const { return intOf("templePos"); }
    void setTeamPos(int64_t pos);
    void setBattlePos(int64_t pos);
    void setAllyPos(int64_t pos);
    void setStandbyPos(int64_t pos);
    void setTemplePos(int64_t pos);

    // {hp, atk, def, spe}: each a pair (the kept training value, a rolled value not kept).
    const platform::Json& getCulture() const;
    void setCulture(const platform::Json& culture);
    // {exp, level, time}; the exp reads 0 (and is cleared) once `time` lies on an earlier
    // calendar day than the last server time.
    const platform::Json& getPotential();
    void setPotential(const platform::Json& potential);
    // The potential level as a number (1 when unset).
    int64_t getPotentialLevel() const;
    const platform::Json& getFeeds() const;
    void setFeeds(const platform::Json& feeds);
    // {level, wear: four awake item ids}; an empty record when unset.
    const platform::Json& getAwake() const;
    void setAwake(const platform::Json& awake);
    int64_t getAwakeLevel() const;
    const platform::Json& getEquipList() const;

    // The rows of talent1 ... talent15, ids of 0 or without a row left out.
    const std::vector<platform::Json>& getTalentList() const { return _talentList; }
    // The first `grade` talents.
    std::vector<platform::Json> getActiveTalentList() const;
    SkillVo& getNorSkill() const { return *_nSkill; }
    SkillVo& getBigSkill() const { return *_bSkill; }
    void setSkillLevel(int64_t level);

    // The eight fate entries {group, des, isActive, eftType, eftValue}; the pet manager
    // writes `isActive`.
    const platform::Json& getAllGroup() const { return *_allGroupList; }
    // The fates, to be changed: what they give counts as changed from here on.
    platform::Json& editAllGroup();
    // The requirements groupNeed1 ... groupNeed8 that are not empty, in index order.
    const platform::Json& getAllBaseGroup() const { return *_allBaseGroupList; }
    int64_t getYfActiveCount() const;
    int64_t getPreActive() const { return _preActiveCount; }
    void setPreActive(int64_t count) { _preActiveCount = count; }
    int64_t getSelfValue() const { return _selfValue; }

    // This pet among every pet made in this run, and the count of its own changes: what is
    // worked out from the pet is kept by these.
    uint64_t serial() const { return _serial; }
    // An experience pet (its row names an experience item): food, never a fighter.
    bool isExpPet() const { return _isExpPet; }
    uint64_t revision() const { return _revision; }
    void setSelfValue(int64_t value) { _selfValue = value; }
    // The individual growth factor and the evolution count of the simple getters.
    double getPetIndividual() const { return _petIndividual; }
    int64_t getEvoNumber() const { return _evoNumber; }

    // The cached attribute sets: the base set from creation (or resetBaseAttr), the full
    // set after setData or updateAttInfo (all 0 before).
    const PetAttr& getBaseAttr() const { return _baseAttr; }
    void resetBaseAttr();
    const PetAttr& getSumAttr() const { return _sumAttr; }
    void updateAttInfo();

    bool isCultured() const;
    bool isTrained() const;
    // The culture cap of one attribute (1 hit points, 2 attack, 3 defence, 4 special
    // defence) at a level (the pet's own when not given).
    int64_t getMaxTrainValue(int attr, std::optional<int64_t> level = std::nullopt) const;
    // Whether all four kept culture values reach their caps at the highest pet level.
    bool isTrainMax() const;
    bool isGradeMax() const;
    // The experience this pet gives as food.
    int64_t getMaxSupportExp() const;
    bool isCanAutoRecycle() const;

    // Awakening. The next level's petwake row; nothing at the top.
    std::optional<platform::Json> getNextLevelVo() const;
    int64_t getWakeMaxLevel() const;
    bool canAwake() const;
    bool isAwakeNeedLevelOK() const;
    bool isAwakeItemNeedOK(bool fromBag = false) const;
    bool isAwakeMaterialNeedOK() const;
    bool isAwakeGoldNeedOK() const;
    bool isAwakeNeedOK(bool fromBag = false) const;

    // The simple values of the summoning cards: base, equipment, relics and masters of one
    // attribute, raised by their percentage in hundredths.
    int64_t getAtk(std::optional<int64_t> level = std::nullopt, std::optional<int64_t> grade = std::nullopt) const;
    int64_t getHp(std::optional<int64_t> level = std::nullopt, std::optional<int64_t> grade = std::nullopt) const;
    int64_t getDef(std::optional<int64_t> level = std::nullopt, std::optional<int64_t> grade = std::nullopt) const;
    int64_t getSpeDefence(std::optional<int64_t> level = std::nullopt,
                          std::optional<int64_t> grade = std::nullopt) const;
    int64_t getSpeed(std::optional<int64_t> level = std::nullopt, std::optional<int64_t> grade = std::nullopt) const;

    // The petwake key of a level: the configuration id followed by the level in three
    // digits (10025 at level 12: 10025012).
    static int64_t awakeKey(int64_t configId, int64_t level);

private:
    int64_t intOf(const char* field) const;
    void set(const char* field, const platform::Json& value);
    int64_t simpleValue(int type, int percentType, std::optional<int64_t> level, std::optional<int64_t> grade) const;

    std::vector<platform::Json> _talentList;
    std::unique_ptr<platform::Json> _allGroupList, _allBaseGroupList;
    std::unique_ptr<SkillVo> _nSkill, _bSkill;
    double _petIndividual = 1;
    int64_t _evoNumber = 0;
    int64_t _preActiveCount = 0;
    uint64_t _serial = 0;
    int64_t _configID = 0;
    int64_t _camp = 0;
    bool _isExpPet = false;
    uint64_t _revision = 0;
    // A change of this pet; one of a team pet (or of its place in the team) reaches its
    // team mates' figures too.
    void changed(bool wasInTeam);
    int64_t _selfValue = 0;
    PetAttr _baseAttr, _sumAttr;
};
