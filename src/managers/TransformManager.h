#pragma once
// Pet transform, `g_transformManager`: the feature's limits from the control table,
// read when the loader makes it (every table is loaded by then), and the three answers
// the transform screens ask for: which owned pets may be offered as the source, which
// kinds a source may become, and what the change costs. The trailing digit of each field
// is the source quality the value serves. Nothing is kept between calls: each answer is
// worked out from the roster, the role level and the tables when it is asked.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "managers/BaseManager.h"
#include "platform/core/Json.h"

class Pet;

class TransformManager : public BaseManager {
public:
    using PetList = std::vector<std::shared_ptr<Pet>>;
    // The pet rows a source may become, one list per camp: camp c at [c - 1].
    using TargetLists = std::array<std::vector<platform::Json>, 3>;
    // Where the amounts of a cost stand.
    static constexpr size_t kCostDiamond = 0, kCostSpirit = 1, kCostEssence = 2;

    TransformManager();

    // Free pets (no team, ally or standby place) of quality 2 from `mirror_level_2`, and
    // of quality 1 too from `mirror_level_1`; never exp pets or quality 0. Best quality
    // first, then higher level, grade, potential level, awakening level, lower kind id.
    PetList getSourcePetList() const;
    // Every ordinary kind of the source's quality but its own, owned or not, by camp,
    // each list ascending by kind id. A row of no camp 1 to 3 is in none.
    TargetLists getTargetPetList(const Pet& source) const;
    // The configured cost of the source's quality times 1 + the pets fed into it + the
    // pets its awakening steps consumed: diamonds, spirit and, when configured, sprite
    // essence. Nothing when the configured value holds fewer than two numbers or a piece
    // that is no whole number: that quality cannot be transformed then.
    std::optional<std::vector<int64_t>> getTransformCost(const Pet& source) const;
    // The multiplier of that cost alone.
    int64_t costMultiplier(const Pet& source) const;
    // The role level from which a source of that quality may become a kind of another camp.
    double campLevelFor(int64_t quality) const { return quality == 1 ? mirror_camp_level_1 : mirror_camp_level_2; }

    // Role levels from which pets of that quality may be transformed, and from which a
    // source may become a pet of another camp; 0 when the control table lacks the row.
    double mirror_level_2 = 0;
    double mirror_level_1 = 0;
    double mirror_camp_level_2 = 0;
    double mirror_camp_level_1 = 0;
    // Costs: two or three numbers separated by ";" (diamonds, spirit, sprite essence).
    std::string mirror_cost_num_2;
    std::string mirror_cost_num_1;
    std::string mirror_cost_id_2;
    std::string mirror_cost_id_1;
};

extern std::unique_ptr<TransformManager> g_transformManager;
