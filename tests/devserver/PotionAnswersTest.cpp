// The energy potions over a small role and the sample item table: each uses a bag item of
// its own kind, as many as asked, raises its energy by the item's effect, and refuses with
// its code, leaving the role as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/PotionAnswers.h"
#include "support/SourceTree.h"

namespace {

using devserver::PotionAnswers;
using platform::Json;

// Stamina 60, energy 1, orders 5; three of each potion, a stale draught that restores
// nothing and one other item.
Json role() {
    return {{"roleDB", {{"level", 20}, {"hp", 60}, {"mp", 1}, {"wp", 5}}},
            {"itemDB",
             {{"42005", 3}, {"42505", 3}, {"46501", 3}, {"41202", 3}, {"41204", 3}, {"41205", 3}, {"41203", 3},
              {"45505", 1}}}};
}

const PotionAnswers& potions() {
    static const PotionAnswers answers(platform::test::sourceFolder() + "res/config/");
    return answers;
}

struct Potion {
    const char* act;
    const char* energy;
    int64_t item;
    int64_t gain;
};
// The energies' own items, and a potion of each item type (4, 5, 13) by its effect.
const Potion kPotions[] = {{"useHP", "hp", 42005, 25}, {"useMP", "mp", 42505, 10}, {"useWP", "wp", 46501, 1},
                           {"useHP", "hp", 41202, 20}, {"useMP", "mp", 41204, 5},  {"useWP", "wp", 41205, 5}};

TEST(PotionAnswersTest, APotionRaisesItsEnergyAndLeavesTheBag) {
    for (const Potion& potion : kPotions) {
        SCOPED_TRACE(std::string(potion.act) + " " + std::to_string(potion.item));
        const std::string key = std::to_string(potion.item);
        Json state = role();
        const int64_t start = state["roleDB"][potion.energy];
        auto reply = potions().answer(potion.act, {{"itemID", potion.item}, {"itemCount", 2}}, state);
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->code, "success");
        const Json data = Json::parse(reply->dataText);
        EXPECT_EQ(data["roleDB"][potion.energy], start + 2 * potion.gain);
        EXPECT_EQ(data["roleDB"], state["roleDB"]) << "the reply's record is the stored one";
        EXPECT_EQ(data["itemID"], potion.item);
        EXPECT_EQ(data["itemCount"], 2);
        EXPECT_EQ(state["itemDB"][key], 1);
        // The signed envelope's own params, and one item without a count.
        reply = potions().answer(potion.act, {{"params", {{"itemID", potion.item}}}}, state);
        ASSERT_EQ(reply->code, "success") << "one item without a count";
        EXPECT_EQ(state["roleDB"][potion.energy], start + 3 * potion.gain);
        EXPECT_FALSE(state["itemDB"].contains(key)) << "the last one leaves the bag";
        for (const char* other : {"hp", "mp", "wp"})
            if (std::string(other) != potion.energy) EXPECT_EQ(state["roleDB"][other], role()["roleDB"][other]);
    }
}

TEST(PotionAnswersTest, APotionTheRoleCannotUseIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        Json params;
        const char* code;
    };
    for (const Potion& potion : kPotions) {
        const Case refusals[] = {
            {"more than held", {{"itemID", potion.item}, {"itemCount", 4}}, "item_not_enough"},
            {"another energy's potion", {{"itemID", std::string(potion.act) == "useHP" ? 41204 : 41202}, {"itemCount", 1}},
             "common_game_praram"},
            {"a potion that restores nothing", {{"itemID", 41203}, {"itemCount", 1}}, "common_game_praram"},
            {"another item", {{"itemID", 45505}, {"itemCount", 1}}, "common_game_praram"},
            {"no item", {{"itemCount", 1}}, "common_game_praram"},
            {"a count of 0", {{"itemID", potion.item}, {"itemCount", 0}}, "common_game_praram"},
            {"a negative count", {{"itemID", potion.item}, {"itemCount", -2}}, "common_game_praram"},
            {"a count past the bound", {{"itemID", potion.item}, {"itemCount", int64_t(1) << 40}}, "common_game_praram"},
            {"a count that is no number", {{"itemID", potion.item}, {"itemCount", "x"}}, "common_game_praram"},
        };
        for (const Case& c : refusals) {
            SCOPED_TRACE(std::string(potion.act) + ": " + c.what);
            Json kept = role();
            auto reply = potions().answer(potion.act, c.params, kept);
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->code, c.code);
            EXPECT_EQ(kept, role());
        }
    }
    Json noRole = {{"itemDB", {{"42005", 3}}}};
    EXPECT_FALSE(potions().answer("useHP", {{"itemID", 42005}}, noRole)) << "left to the world's reply";
    Json state = role();
    EXPECT_FALSE(potions().answer("getHolyDB", Json::object(), state));
}

}  // namespace
