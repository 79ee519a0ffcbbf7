#pragma once
// One skill row with a level, for the battle's drawing and sound: kind 1 reads the pets'
// active skills ("skillnew"), kind 11 the battle pets' ("animalactiveskill"). A skill id of
// 0 (or any other kind) has no row; only the level may be used then.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/Json.h"

class SkillVo {
public:
    static constexpr int KIND_PET = 1;
    static constexpr int KIND_BATTLE_PET = 11;

    SkillVo(int kind, int64_t skillId, int64_t level = 1);
    ~SkillVo();
    SkillVo(const SkillVo&) = delete;
    SkillVo& operator=(const SkillVo&) = delete;

    const platform::Json* getBase() const { return _base.get(); }
    // The row's `id`; nothing without a row.
    std::optional<int64_t> getId() const;
    void setLevel(int64_t level) { _level = level; }
    int64_t getLevel() const { return _level; }

    int64_t getAtkType() const;  // `type`, 1 when absent
    int64_t getEftType() const;  // `efttype`, 0 when absent
    double getFlyTime() const;   // `fly`, 0 when absent
    // Whether the scene shakes: `shakeScene` present and neither 0, false nor empty.
    bool needShake() const;
    int getAtkCount() const { return 1; }

    // An effect's resource and key; nothing when the resource is empty or absent.
    struct EffectRes {
        std::string res;
        std::string key;
    };
    std::optional<EffectRes> getProcessEftResAndKey() const;
    std::optional<EffectRes> getTopHurtResAndKey() const;
    std::optional<EffectRes> getBtmHurtResAndKey() const;
    std::optional<EffectRes> getBoomResAndkey() const;
    std::optional<EffectRes> getFriendTopHurtResAndKey() const;
    std::optional<EffectRes> getFreindBtmHurtResAndKey() const;

    // Offsets (x, y) of the hit effects; a missing element is 0.
    std::pair<double, double> getReviseEnemyTopxy() const;
    std::pair<double, double> getReviseEnemyBtmxy() const;
    std::pair<double, double> getReviseFriendTopxy() const;
    std::pair<double, double> getReviseFriendBtmxy() const;

    // `startMusic` / `endMusic` with ".mp3"; nothing when the field is empty.
    std::optional<std::string> getStartSound() const;
    std::optional<std::string> getEndSound() const;

private:
    std::optional<EffectRes> resAndKey(const char* resField, const char* keyField) const;
    std::pair<double, double> offset(const char* field) const;
    std::optional<std::string> sound(const char* field) const;

    std::unique_ptr<platform::Json> _base;
    int64_t _level;
};
