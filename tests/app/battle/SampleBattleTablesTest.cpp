// The shipped sample tables carry what a battle reads: full target groups on every skill,
// every lasting and once-only state laid by some skill, the pets' energy and combo columns,
// a big skill per battle-pet star, the control rows and the buff icons with their files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "config/GlobalConstants.h"
#include "platform/core/Json.h"

namespace {

using platform::Json;
namespace fs = std::filesystem;

// PETCLIENT_SOURCE_DIR wins when it is set; without it the test has to run from the source root,
// because the table and icon paths are built below this directory.
fs::path root() {
    const char* source = std::getenv("PETCLIENT_SOURCE_DIR");
    return source ? fs::path(source) : fs::current_path();
}

Json table(const std::string& file) {
    // Exceptions are switched off in the parse, so a missing or broken file comes back as a
    // discarded value. It is not an array, which the first test asserts before it reads a row.
    std::ifstream in(root() / "res/config" / file);
    return Json::parse(in, nullptr, false);
}

TEST(SampleBattleTables, SkillGroupsAreWholeAndLayEveryState) {
    std::set<int> laid;
    bool heal = false, physical = false, special = false, perLevel = false;
    for (const char* file : {"activeSkill.json", "animalActiveSkill.json"}) {
        const Json rows = table(file);
        ASSERT_TRUE(rows.is_array()) << file;
        for (const Json& row : rows) {
            for (const char* side : {"enemy", "ally"}) {
                // A missing count reads as -1 and fails the assertion, so a forgotten column
                // cannot pass for a side without groups. An explicit 0 is valid and skips the
                // loop.
                const int count = row.value(std::string(side) + "LogicCount", -1);
                ASSERT_GE(count, 0) << file << " " << row["id"];
                // Groups are numbered from 1 and the number is part of the column name: the first
                // enemy group has enemy1TargetOrder, enemy1Rate and so on.
                for (int g = 1; g <= count; ++g) {
                    const std::string p = side + std::to_string(g);
                    for (const char* c : {"TargetOrder", "TargetCount", "ForceSelf", "AttType", "Force", "ForcePerLevel"}) {
                        EXPECT_TRUE(row.contains(p + c)) << row["id"] << " " << p << c;
                    }
                    // The effect columns are parallel arrays, one entry per effect, and the Round
                    // column sets the length the others are held to. The loop below reads
                    // EffectType and RoundReduce at the same index.
                    const size_t effects = row[p + "Round"].size();
                    for (const char* c : {"Rate", "EffectType", "RoundReduce", "EffectValue", "Res"}) {
                        EXPECT_EQ(row[p + c].size(), effects) << row["id"] << " " << p << c;
                    }
                    for (size_t e = 0; e < effects; ++e) {
                        const int type = row[p + "EffectType"][e];
                        // A stun is stored with its RoundReduce as a last digit, so that both
                        // variants can be demanded separately: 301 with 1 becomes 3011, with 2 it
                        // becomes 3012. Other types go in as they are.
                        laid.insert(type == TYP_DIZZ ? type * 10 + row[p + "RoundReduce"][e].get<int>() : type);
                    }
                    const int att = row[p + "AttType"];
                    // The flags only ever turn on, so one matching group in either file is enough.
                    // Physical and special need a row of type 1, the per-level force a row of type
                    // 2.
                    heal |= att == 3;
                    physical |= att == 1 && row["type"] == 1;
                    special |= att == 2 && row["type"] == 1;
                    perLevel |= row["type"] == 2 && row[p + "ForcePerLevel"][0].get<double>() > 0;
                }
            }
        }
    }
    EXPECT_TRUE(heal && physical && special && perLevel);
    // 3011 and 3012: the stun counted down at either moment.
    for (int state : {3011, 3012, 302, 303, 306, 307, 308, 309, 310, 314, 315, 316, 317, 167, 6, 311, 312, 313, 126}) {
        EXPECT_TRUE(laid.count(state)) << state;
    }
    EXPECT_TRUE(laid.count(TYP_ATK) && laid.count(TYP_ATKPER));  // an attribute up and one down
}

TEST(SampleBattleTables, PetsBattlePetsControlRowsAndIcons) {
    const Json skills = table("activeSkill.json");
    // An id that no row carries gives 0, so a pet whose skill2 points nowhere fails the comparison
    // with 3 below.
    auto skillType = [&skills](int64_t id) {
        for (const Json& r : skills) {
            if (r["id"] == id) return r["type"].get<int>();
        }
        return 0;
    };
    int combos = 0;
    for (const Json& pet : table("pet.json")) {
        EXPECT_GT(pet.value("energyMax", 0), 0) << pet["ID"];
        EXPECT_TRUE(pet.contains("camp")) << pet["ID"];
        if (pet.value("skill2", 0) > 0) {
            ++combos;
            EXPECT_EQ(skillType(pet["skill2"]), 3);
            EXPECT_TRUE(pet.contains("skill2Ally"));
        }
    }
    // Without this minimum the checks inside the loop would also pass on a table where no pet has
    // a combo skill.
    EXPECT_GE(combos, 2);
    for (const Json& animal : table("animal.json")) EXPECT_GE(animal["skill1"].size(), 3u) << animal["ID"];

    std::set<std::string> control;
    for (const Json& row : table("Control.json")) control.insert(row["name"].get<std::string>());
    for (const char* name : {"battle_speed_change", "pirate_boss_fight_damage_rate", "pirate_boss_fight_damage_camp"}) {
        EXPECT_TRUE(control.count(name)) << name;
    }

    for (const Json& row : table("battleRes.json")) {
        for (const char* column : {"topEftRes", "topEftBeginRes"}) {
            // A missing column reads as empty and is skipped like an empty one. A name stands for
            // a folder and for the file inside it, as in buff/x/x.json.
            const std::string res = row.value(column, "");
            if (res.empty()) continue;
            EXPECT_TRUE(fs::exists(root() / "res/animation/buff" / res / (res + ".json"))) << res;
        }
    }
}

}  // namespace
