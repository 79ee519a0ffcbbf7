#pragma once
// One battle pet: a copy of its `animal` row and the server's record of it. From them it
// computes what the battle-pet screens, the team arrangement and the battle use: the four
// base attributes, the team effects and team power of a refine level, the skills of a
// star grade, and the experience still needed for a level or refine level.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/BaseData.h"

class BattlePet : public BaseData {
public:
    explicit BattlePet(int64_t animalID);

    // Replaces the whole server record.
    void setData(const platform::Json& record);
    // `battle_pet_id`, the server's id.
    int64_t getID() const;
    void setID(int64_t id);
    // The server id of the pet that wears it as an ally (0: none).
    void setToPetID(int64_t petID);
    int64_t getToPetID() const;
    // Its place in the formation (100: the battle pet that fights; 0: none).
    int64_t getFormation() const;
    // The row id of its kind (`base_id`) and its fight power as the server gave them.
    int64_t getBaseID() const;
    int64_t getPower() const;
    int64_t getLevel() const;
    int64_t getStar() const;
    int64_t getRefineLevel() const;

    // Attack, hit points, defence and special defence at that level, star grade and
    // refine level (each the record's own when not given):
    // floor((stat x rate + (level - 1) x grow x growRate) x (1 + refine add)), the rates of
    // the star row and the addition of the refine row in ten-thousandths.
    std::array<int64_t, 4> getBaseAttr(std::optional<int64_t> level = std::nullopt,
                                       std::optional<int64_t> star = std::nullopt,
                                       std::optional<int64_t> refineLevel = std::nullopt) const;
    // The `animalteam` key of a refine level: the animal id modulo 10000 followed by the
    // refine level in two digits (animal 110005 at refine 3: 503).
    int64_t getTeamKey(std::optional<int64_t> refineLevel = std::nullopt) const;
    // The six team effects (type, value) of positions 1 to 6; empty without a team row.
    std::vector<std::pair<int64_t, double>> getTeamEffectValues(
        std::optional<int64_t> refineLevel = std::nullopt) const;
    // `teamPower` of the team row; 0 without one.
    double getTeamPower(std::optional<int64_t> refineLevel = std::nullopt) const;
    // {base: the row of `skill` (absent when 0), extra: [rows of `skill1`] (absent when
    // empty)}: every extra row with `all`, else the one at position star + 1.
    platform::Json getSkills(std::optional<int64_t> star = std::nullopt, bool all = false) const;
    // The experience still needed to reach a level or refine level: 0 above the highest
    // one, else the needs of the levels between, minus the experience held.
    int64_t getLevelUpNeedExp(int64_t targetLevel) const;
    int64_t getRefineUpNeedExp(int64_t targetRefineLevel) const;
    // The description of a skill row with its value tags filled, by the battle pet
    // manager's rule (the same for every battle pet).
    std::string getSkillDesc(const platform::Json& skillRow) const;
};
