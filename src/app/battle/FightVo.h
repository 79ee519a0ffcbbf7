#pragma once
// One fighter of a battle: its creature's row, its three skills, its attributes (held as
// protected numbers), the buff additions, its side, entrance style and grid positions. The
// battle flow builds one per unit of both sides; the soldier that fights with it reads it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/battle/SafeTable.h"
#include "data/PetAttr.h"
#include "platform/core/Json.h"

class SkillVo;

class FightVo {
public:
    // The named arguments: typeID, otherAttr, side (1 or -1), style, posindex, battlePos,
    // standbyPos, petId, attMul, potential, sikllStar.
    explicit FightVo(const platform::Json& args);
    ~FightVo();
    FightVo(const FightVo&) = delete;
    FightVo& operator=(const FightVo&) = delete;

    // A record of its own with the same row, skills, fields and attribute values: nothing
    // written to one reaches the other, and no speed spread is drawn again.
    std::unique_ptr<FightVo> clone() const;
    // The same fighter turned into the creature of another row: its skills are that row's,
    // its attributes, life and places stay.
    std::unique_ptr<FightVo> changeInto(int64_t typeID) const;
    // The blows one animation of a skill's attack type 1 to 3 deals (`numberhits1` to
    // `numberhits3` of the row); 1 when missing or 0.
    int getHitCount(int64_t atkType) const;

    double getAtk() const;
    double getHp() const;
    double getCurHp() const;
    void setCurHp(double value);
    double getNorDef() const;
    double getSpeDef() const;
    double getAtkSpeed() const { return _attr->get("_speed"); }
    double getInitAng() const { return _attr->get("_ang"); }
    double getSpeedAng() const { return _attr->get("_angAdd"); }
    double getExactPer() const { return _attr->get("_exact") + _attrAdd._exact; }
    double getDodgePer() const { return _attr->get("_dodge") + _attrAdd._dodge; }
    double getCritPer() const { return _attr->get("_crit") + _attrAdd._crit; }
    double getUnCritPer() const { return _attr->get("_uncrit") + _attrAdd._uncrit; }
    double getSubHurtPer() const { return _attr->get("_subhurt") + _attrAdd._subhurt; }
    double getAddHurtPer() const { return _attr->get("_addhurt") + _attrAdd._addhurt; }
    // The damage increase against a camp 1 to 3, given as a number or a numeric text; 0 for
    // any other camp.
    double getRaceAddHurtPer(const platform::Json& camp) const;
    double getBloodRate() const { return _attr->get("blood") / 10000.0; }
    double getIgnoreTargetDefRate() const { return _attr->get("ignoreTargetDefRate") / 10000.0; }
    double getNoReduceEnergy() const { return _attr->get("_noReduceEnergy"); }
    double geNoDizziness() const { return _attr->get("_noDizziness"); }
    double getNoPoisoning() const { return _attr->get("_noPoisoning"); }
    double getNoSilence() const { return _attr->get("_noSilence"); }
    double getNoStopAng() const { return _attr->get("_noStopAnger"); }

    // A skill-drawing resource of the row: its name and animation key; nothing when the
    // name is empty or missing.
    struct ResAndKey {
        std::string res;
        std::string key;
        bool operator==(const ResAndKey&) const = default;
    };
    // An {x, y} offset of the row; 0 and 0 when the pair is missing.
    struct Offset {
        double x = 0;
        double y = 0;
        bool operator==(const Offset&) const = default;
    };
    std::optional<ResAndKey> getNormalResAndKey() const;
    std::optional<ResAndKey> getSkillResAndKey() const;
    std::optional<ResAndKey> getComboResAndKey() const;
    Offset getNormalEftxy() const;
    Offset getSkillEftxy() const;
    Offset getComboEftxy() const;
    Offset getProcessNorBeginxy() const;
    Offset getProcessSklBeginxy() const;
    Offset getProcessComboBeginxy() const;
    // Kind 2 and 3 read the hit offsets of their own columns, any other kind the plain ones.
    Offset getTopHurtEftxy(int kind) const;
    Offset getBtmHurtEftxy(int kind) const;

    const platform::Json& getBase() const { return *_base; }
    int64_t getId() const;
    const SkillVo* getNorSkill() const { return _nSkill.get(); }
    const SkillVo* getBigSkill() const { return _bSkill.get(); }
    const SkillVo* getComboSkill() const { return _cSkill.get(); }
    double getPotential() const { return _potential; }
    bool isCloseNormal() const;
    bool isCloseSkill(bool isCombo) const;

    // The fields other parts of the battle read and write directly.
    std::optional<int64_t> petId;
    std::shared_ptr<SafeTable> _attr;  // shared with the battle flow; a soldier copies it
    PetAttr _attrAdd;                  // the buff pool's additions, rebuilt from its buffs
    double _attrMul = 1;
    double _potential = 1;
    int _style = 0;
    int _side = 1;
    int _posindex = 0;
    int _battlePos = 0;
    int _standbyPos = 0;

private:
    FightVo() = default;
    void loadRow(int64_t typeID, int64_t star);
    std::optional<ResAndKey> resAndKey(const char* resField, const char* keyField) const;
    Offset offset(const std::string& field) const;

    int _skillKind = 0;
    std::unique_ptr<platform::Json> _base;  // the row; an empty object when none
    std::unique_ptr<SkillVo> _nSkill, _bSkill, _cSkill;
};
